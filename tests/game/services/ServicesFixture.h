#pragma once
// An engine with the widget and service components registered, for the services' tests.

#include "engine/widget/Widgets.h"
#include "game/services/ServiceComponents.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

class ServicesFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    static const bool registered = [] {
      engine::RegisterWidgetComponents();
      RegisterServiceComponents();
      return true;
    }();
    (void)registered;
  }
};

}  // namespace testing_support
