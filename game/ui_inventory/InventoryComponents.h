#pragma once
// Registers the components of the container, crafting and shop windows for loading.

void RegisterInventoryComponents();
