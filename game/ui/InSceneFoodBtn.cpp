/*
 * Ties one scene button to the player's food or water production, whose counts and times live in
 * PlayerFoodData. Reset binds the button; after that each frame places it again, while the slower
 * redraw goes through UpdatePic. A tap starts a walk, and the collecting happens in the walk's
 * arrival callback, followed by a redraw.
 */
#include "game/ui/InSceneFoodBtn.h"

#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ItemData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/PlayerFoodData.h"
#include "game/ui/InSceneIcon.h"
#include "game/ui/UIManager.h"

#include <string>

void InSceneFoodBtn::Describe(engine::Fields<InSceneFoodBtn>& fields) {
  fields.Optional("IconPic", &InSceneFoodBtn::IconPic);
  fields.Optional("TargetObj", &InSceneFoodBtn::TargetObj);
  fields.Optional("DeltaPos", &InSceneFoodBtn::DeltaPos);
  fields.Optional("NumLabel", &InSceneFoodBtn::NumLabel);
  fields.Optional("ProgressPic", &InSceneFoodBtn::ProgressPic);
  fields.Optional("MaxLabel", &InSceneFoodBtn::MaxLabel);
}

void InSceneFoodBtn::OnCreate() {
  if (engine::Camera* camera = engine::Camera::Main()) mCameraTransform = &camera->GetObject();
}

// A camera that was missing at creation is looked for again on each call. Without a camera or a
// target the button stays where it is.
void InSceneFoodBtn::Place() {
  if (!mCameraTransform) OnCreate();
  if (mCameraTransform && TargetObj) InSceneIcon::PlaceFacing(GetObject(), *mCameraTransform, *TargetObj, DeltaPos);
}

void InSceneFoodBtn::Reset(engine::Object* target, engine::Vec3 deltaPos, bool isFood, engine::Object* playerPos,
                           engine::Object* camPos, int width, int height) {
  // The bindings are stored first because Place and UpdatePic below read them. A width of 0 or
  // less keeps the sprite's present size, and the height is then ignored too.
  TargetObj = target;
  DeltaPos = deltaPos;
  mIsFood = isFood;
  mPlayerPos = playerPos;
  mCamPos = camPos;
  if (IconPic && GameManager::Instance()) {
    PlayerFoodData& food = GameManager::Instance()->PlayerData().FoodData();
    auto item = DataManager::GetItemDataById(isFood ? food.CurFoodId() : food.CurWaterId());
    if (item) IconPic->SetSpriteName(item->BackPackIcon);
    if (width > 0) IconPic->SetSize(width, height);
  }
  Place();
  UpdatePic();
}

void InSceneFoodBtn::OnFrame() {
  Place();
  timeCount += engine::Time::DeltaTime();
  if (timeCount <= kTick) return;
  // Subtracting the tick instead of clearing the count keeps the remainder: 0.99 s plus a frame of
  // 0.03 s gives 1.02, so it redraws and carries 0.02 on.
  timeCount -= kTick;
  UpdatePic();
}

void InSceneFoodBtn::UpdatePic() {
  if (!GameManager::Instance()) return;
  PlayerFoodData& food = GameManager::Instance()->PlayerData().FoodData();
  // Production catches up with the clock once its current unit is due.
  if ((mIsFood ? food.GetFoodRemainTime() : food.GetWaterRemainTime()) <= 0) food.UpdateFoodInfo();
  // Read after the catch-up above, so a unit that has just come due is already counted.
  int ready = mIsFood ? food.CurFoodNum() : food.CurWaterNum();
  int full = mIsFood ? PlayerFoodData::CurFoodMaxNum : PlayerFoodData::CurWaterMaxNum;
  if (ProgressPic) ProgressPic->SetFillAmount(mIsFood ? food.GetFoodProducePercent() : food.GetWaterProducePercent());
  if (NumLabel) NumLabel->SetText("X" + std::to_string(ready));
  if (MaxLabel) MaxLabel->SetActive(ready == full);
}

void InSceneFoodBtn::OnClickIcon() {
  engine::Ref<MainPlayerCtl> player = ObjManager::MainPlayer();
  if (!player || !mPlayerPos) return;
  // The walk takes time, so the callback holds references and checks the button, the player and
  // the standing point again on arrival.
  engine::Ref<InSceneFoodBtn> self(this);
  player->MoveTo(mPlayerPos->Position(), kStopMetres, [self, player] {
    if (!self || !player || !self->mPlayerPos) return;
    player->GetObject().SetForward(self->mPlayerPos->Forward());
    // Held still a tenth of a second after arriving.
    self->After(kStopDelay, [player] {
      if (player) player->ForceSetSpeed(engine::Vec3(0.0f), engine::Vec3(0.0f));
    });
    player->GetItem();
    // Goods are taken here and not at the tap, so a walk whose callback does not run takes
    // nothing. The redraw at the end shows the new count at once instead of at the next tick.
    PlayerFoodData& food = GameManager::Instance()->PlayerData().FoodData();
    if (self->mIsFood)
      food.CollectFood();
    else
      food.CollectWater();
    UIManager::UpdateBackPackUI();
    self->UpdatePic();
  });
}
