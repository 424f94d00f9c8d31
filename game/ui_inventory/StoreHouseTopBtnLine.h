#pragma once
// One strip of the storehouse's page tabs. The window shows the strip of the page shown; in it each other tab
// shows its caption once its page is bought and the lock until then.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class StoreHouseTopBtnLine : public engine::Component {
 public:
  static void Describe(engine::Fields<StoreHouseTopBtnLine>& fields);

  std::vector<engine::Ref<engine::Label>> BtnLabel;  // one caption per tab
  std::vector<engine::Ref<engine::Sprite>> BtnPic;   // one lock per tab
};
