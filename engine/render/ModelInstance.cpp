#include "engine/render/ModelInstance.h"

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Model.h"

namespace engine {

void ModelInstance::Describe(Fields<ModelInstance>& fields) { fields.Required("Model", &ModelInstance::ModelAsset); }

void ModelInstance::OnCreate() {
  if (!ModelAsset) return;
  // A clone arrives with the tree already under it: every top node is there by name.
  bool built = true;
  bool anyTop = false;
  for (const Model::Node& node : ModelAsset->nodes) {
    if (node.parent >= 0) continue;
    anyTop = true;
    bool found = false;
    for (size_t i = 0; i < GetObject().ChildCount() && !found; ++i) found = GetObject().Child(i)->Name() == node.name;
    built = built && found;
  }
  if (anyTop && built) return;
  BuildModelTree(World::Current(), ModelAsset, GetObject());
}

}  // namespace engine
