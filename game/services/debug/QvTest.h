#pragma once
// Debug: a button that plays a rewarded video and, when it was watched to the end, gives 5 diamonds and 110 gold.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

class QvTest : public engine::Component {
 public:
  static void Describe(engine::Fields<QvTest>& fields) {
    fields.Handler("OnClickGoldGem", &QvTest::OnClickGoldGem);
    fields.Handler("OnClickReward", &QvTest::OnClickReward);
  }
  void OnClickGoldGem();
  void OnClickReward();
};
