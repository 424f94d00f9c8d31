#pragma once
// Registers the components of the title menu, the loading screens and the play maps' HUD.

void RegisterHudComponents();
