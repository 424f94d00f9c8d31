#pragma once
// The advert folder's components.

namespace engine {
void RegisterAdvertComponents();
}
