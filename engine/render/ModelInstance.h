#pragma once
// A model placed from a template: when it is made, the model's node tree is built under its object as
// InstantiateModel builds it (skinned parts bound to the bone objects), so an Animator on the same object poses it.
// A copy of an object that carries one keeps the copied tree and builds nothing more.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

#include <memory>

namespace engine {

class Model;

class ModelInstance : public Component {
 public:
  static void Describe(Fields<ModelInstance>& fields);
  void OnCreate() override;

  std::shared_ptr<Model> ModelAsset;
};

}  // namespace engine
