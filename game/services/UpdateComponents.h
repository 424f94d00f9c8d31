#pragma once
// Registers the resource updater's components, so the first scene can name them.

void RegisterUpdateComponents();
