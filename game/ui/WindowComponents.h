#pragma once
// Registers the window framework's components (window manager, message boxes, notices, helpers) for loading.

void RegisterWindowComponents();
