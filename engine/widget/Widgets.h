#pragma once
// The widget toolkit's components, registered under the names templates use.

namespace engine {

/// Registers every widget component type by name.
void RegisterWidgetComponents();

}  // namespace engine
