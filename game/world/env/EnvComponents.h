#pragma once
// Registers the scenery's dressing components: water, gulls, scrolling textures, curves, paused particles and the
// drawing board.

void RegisterEnvComponents();
