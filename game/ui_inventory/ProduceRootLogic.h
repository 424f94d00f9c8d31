#pragma once
// The production window: a list view of a workshop, one row per recipe with an amount to raise and lower, one row
// per running order of the building, and a button that starts the chosen recipe row as an order. It is shown with
// ShowUI and filled with Reset from the opened callback; the game runs on while it is open.

#include "engine/object/Ref.h"
#include "game/core/GameEnums.h"
#include "game/ui/UIBase.h"

#include <memory>
#include <vector>

namespace engine {
class Grid;
}
class ProduceLine;
class Recipeline;
class SceneItemGameData;

class ProduceRootLogic : public UIBase<ProduceRootLogic> {
 public:
  static void Describe(engine::Fields<ProduceRootLogic>& fields);

  /// Lists the recipes and the orders of the building of a scene record; the chosen rows stay chosen.
  void Reset(std::shared_ptr<SceneItemGameData> curData);
  void OnClickRecipeLine(Recipeline* curLine);
  void OnClickProduceLine(ProduceLine* curLine);
  /// Starts the chosen recipe row's amount as an order.
  void OnClickProduceBtn();
  /// Collects what is done of the chosen order row.
  void OnClickCollectBtn();
  void OnClickCloseBtn();

  std::vector<engine::Ref<Recipeline>> RecipeLineList;  // element 0 is the row that is cloned
  std::vector<engine::Ref<ProduceLine>> ProduceLineList;
  engine::Ref<engine::Grid> RecipeGride;
  engine::Ref<engine::Grid> ProduceGride;
  engine::Ref<Recipeline> CurRecipeLine;
  engine::Ref<ProduceLine> CurProduceLine;

 private:
  /// The window shows a building with a scene row.
  bool HasBuilding() const;
  /// The building type its orders are kept under.
  BUILDING_TYPE OrderKey() const;

  std::shared_ptr<SceneItemGameData> mCurSceneItemGameData;
};
