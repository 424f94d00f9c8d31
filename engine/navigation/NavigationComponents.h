#pragma once
// Registration of the navigation components, so that templates and scenes can name them.

namespace engine {

/// Registers NavAgent.
void RegisterNavigationComponents();

}  // namespace engine
