#pragma once
// Registers the components of the game core, so templates and scenes can name them.

void RegisterCoreComponents();
