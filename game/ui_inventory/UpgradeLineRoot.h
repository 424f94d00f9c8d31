#pragma once
// One row of the skill upgrade window: a skill class at its next level to buy, locked with its condition, or
// finished.

#include "engine/math/Math.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

class PlayerUpgradeTempData;
class UpgradeData;
namespace engine {
class Label;
class Object;
class Sprite;
class WidgetTween;
}  // namespace engine

class UpgradeLineRoot : public engine::Component {
 public:
  static constexpr int kBuySound = 206;

  static void Describe(engine::Fields<UpgradeLineRoot>& fields);

  /// Draws the row.
  void Reset(std::shared_ptr<PlayerUpgradeTempData> data);
  /// Buys the shown level for gold.
  void OnClickUpgradeBtn();
  /// The end of the bought effect.
  void OnEffectFinish();
  const std::shared_ptr<UpgradeData>& CurData() const { return mCurData; }

  engine::Ref<engine::Sprite> IconPic;
  engine::Ref<engine::Label> NameLabel;
  engine::Ref<engine::Label> LvLabel;
  engine::Ref<engine::Label> InfoLabel;
  engine::Ref<engine::Label> BtnLabel;
  engine::Ref<engine::Object> BtnRoot;
  engine::Ref<engine::Object> FinishRoot;
  engine::Ref<engine::Object> LockRoot;
  engine::Ref<engine::Label> LockLabel;
  engine::Ref<engine::Object> EffectRoot;
  engine::Ref<engine::Sprite> EffectPic;
  engine::Ref<engine::WidgetTween> EffectTw;
  std::vector<engine::Color> ColorArray;  // by level number

 private:
  engine::Color LevelColour(int level) const;

  std::shared_ptr<UpgradeData> mCurData;
  std::shared_ptr<PlayerUpgradeTempData> mTempData;
};
