#pragma once
// Registers the components of the combat pieces: the effect pools and what they hand out, and the weapon models.

void RegisterCombatComponents();
