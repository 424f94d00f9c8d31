#pragma once
// Showing and hiding the parts of a window by pointer or handle: a null pointer or an empty handle is passed over.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

inline void Show(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}
inline void Show(const engine::Ref<engine::Object>& object, bool shown) { Show(object.Get(), shown); }
/// A component's handle shows or hides the component's object.
template <class C>
void Show(const engine::Ref<C>& component, bool shown) {
  if (component) component->GetObject().SetActive(shown);
}
