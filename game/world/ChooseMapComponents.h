#pragma once
// Registers the world map's components by name: the camera mover, the fog of war, the token and its route, and
// the world map's windows and markers.

void RegisterChooseMapComponents();
