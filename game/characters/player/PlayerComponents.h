#pragma once
// Registers the player character's components.

void RegisterPlayerComponents();
