#pragma once
// Registers the NPC's components by name for the templates.

void RegisterNpcComponents();
