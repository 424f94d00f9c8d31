#pragma once
// One order row of the production window: the item, how many of the order are done and the time left. It counts
// itself on game time, once a second, so it stands still while the game is paused.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class ProduceDataGameData;

class ProduceLine : public engine::Component {
 public:
  using ClickLineDelegate = std::function<void(ProduceLine* line)>;

  static void Describe(engine::Fields<ProduceLine>& fields);

  void OnFrame() override;

  /// Draws an order and keeps the window's row handler.
  void Reset(std::shared_ptr<ProduceDataGameData> data, ClickLineDelegate onClick);
  /// The done count and the time left, by the wall clock.
  void UpdateState();
  void OnClickLine();
  void SelectLine();
  void UnSelectLine();

  const std::shared_ptr<ProduceDataGameData>& CurData() const { return mCurData; }

  engine::Ref<engine::Sprite> IconPic;
  engine::Ref<engine::Label> RestTimeLabel;
  engine::Ref<engine::Label> ProduceNumLabel;
  engine::Ref<engine::Sprite> BottomPic;
  ClickLineDelegate onClickLine;
  float timeCount = 0.0f;  // seconds gathered toward the next redraw

 private:
  std::shared_ptr<ProduceDataGameData> mCurData;
};
