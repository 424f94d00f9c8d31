#pragma once
// The skill upgrade window of the title menu: permanent skills bought with gold, on two pages, Strength and Genius,
// one row per skill class: the next level to buy, a locked one with what unlocks it, or the finished class.

#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

#include <map>
#include <memory>
#include <vector>

class PlayerUpgradeTempData;
class UpgradeData;
class UpgradeLineRoot;
namespace engine {
class Grid;
class ScrollView;
class Toggle;
}  // namespace engine

class UpgradeRootLogic : public UIBase<UpgradeRootLogic> {
 public:
  static constexpr const char* kName = "UpgradeRoot";
  static constexpr int kStrengthType = 1;
  static constexpr int kGeniusType = 2;
  static constexpr float kRefreshDelay = 1.0f;  // unscaled seconds after a purchase before the page re-sorts

  using Rows = std::vector<std::shared_ptr<UpgradeData>>;
  using ShowList = std::vector<std::shared_ptr<PlayerUpgradeTempData>>;

  static void Describe(engine::Fields<UpgradeRootLogic>& fields);

  /// Fills both pages and opens the Strength page.
  void Init();
  /// The row of a class at a level; type 1 looks among the Strength rows, any other among the Genius rows.
  std::shared_ptr<UpgradeData> GetTargetUpgradeData(int skillType, int skillClass, int subClass);
  void FlashStrengthShowData();
  void FlashGeniusShowData();
  /// Redraw a page where it is scrolled to.
  void FlashStrengthPage();
  void FlashGeniusPage();
  void FlashPage(const ShowList& list, bool reposition);
  /// The page refresh after a purchase: at once during the upgrade tutorial step, else a second later.
  void RefreshAfterPurchase(int skillType);

  void OnClickStrengthBtn();
  void OnClickGeniusBtn();
  void OnClickCloseBtn();

  void OnEnable() override;
  void OnDisable() override;

  const ShowList& StrengthShowList() const { return mStrengthShowList; }
  const ShowList& GeniusShowList() const { return mGeniusShowList; }

  std::vector<engine::Ref<UpgradeLineRoot>> UpgradeLineList;
  engine::Ref<engine::Grid> LineGrid;
  engine::Ref<engine::ScrollView> ScrollView;
  engine::Ref<engine::Toggle> StrengthTog;
  engine::Ref<engine::Toggle> GeniusTog;

 private:
  void Group();
  void FlashShowData(const std::map<int, Rows>& classes, ShowList& list);
  void RefreshPage(int skillType);

  std::map<int, Rows> mCurStrengthDic;
  std::map<int, Rows> mCurGeniusDic;
  ShowList mStrengthShowList;
  ShowList mGeniusShowList;
};
