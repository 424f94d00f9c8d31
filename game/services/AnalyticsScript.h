#pragma once
// The analytics component of a product page; it holds the product's id and does nothing itself.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

#include <string>

class AnalyticsScript : public engine::Component {
 public:
  static void Describe(engine::Fields<AnalyticsScript>& fields) {
    fields.Optional("productId", &AnalyticsScript::productId);
  }
  std::string productId;
};
