#pragma once
// The services' components: the advert side, the text bubble and the debug tools; and the advert provider that the
// settings choose.

void RegisterServiceComponents();
/// Reads the service settings and puts their advert provider in place.
void InstallServices();
