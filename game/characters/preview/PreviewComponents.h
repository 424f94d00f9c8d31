#pragma once
// Registers the character preview's components: the stage and the character panel that shows it.

void RegisterPreviewComponents();
