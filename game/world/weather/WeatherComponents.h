#pragma once
// Names the weather's and the shadow's components for scenes and templates.
void RegisterWeatherComponents();
