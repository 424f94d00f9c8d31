#pragma once
// Registers the camera rig's components: the rig, its look target, the follow camera and the height guard.

void RegisterCameraComponents();
