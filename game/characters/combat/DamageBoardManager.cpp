/*
 * Shows floating combat texts and recycles their labels. A request enters at ShowDamgaeBoard,
 * which takes a free label of the type, loads a new one, or reuses the oldest in use; the label
 * then restarts its tweens and turns to the camera by itself. UpdateDamageBoard runs on the
 * physics step and moves expired labels to the free table. Both tables are static and so shared by
 * all managers, which is why OnCreate empties them.
 */
#include "game/characters/combat/DamageBoardManager.h"

#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "engine/widget/WidgetTween.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DamageBoardTypeData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/text/StrDictionary.h"
#include "game/core/text/TextFormat.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/world/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDefaultRow = 1;

std::shared_ptr<DamageBoardTypeData> RowOf(int type) {
  // An unknown type falls back to row 1. The result can still be null when that row is missing
  // too, and the label then gets a show time of zero.
  auto row = DataManager::GetDamageBoardTypeDataById(type);
  return row ? row : DataManager::GetDamageBoardTypeDataById(kDefaultRow);
}

const UIPathData& TemplateOf(int type) {
  switch (static_cast<DAMAGEBOARD_TYPE>(type)) {
    case DAMAGEBOARD_TYPE::TARGET_HPDOWN_PLAYER:
      return UIInfo::DamgaeBoardUI2;
    case DAMAGEBOARD_TYPE::PLAYER_ATTACK_MISS:
      return UIInfo::DamgaeBoardUI3;
    case DAMAGEBOARD_TYPE::TARGET_ATTACK_MISS:
      return UIInfo::DamgaeBoardUI4;
    case DAMAGEBOARD_TYPE::PLAYER_ATTACK_CRITICAL:
      return UIInfo::DamgaeBoardUI5;
    case DAMAGEBOARD_TYPE::TARGET_ATTACK_CRITICAL:
      return UIInfo::DamgaeBoardUI6;
    case DAMAGEBOARD_TYPE::PLAYER_HP_UP:
      return UIInfo::DamgaeBoardUI7;
    default:
      return UIInfo::DamgaeBoardUI;  // the health loss look serves the other kinds too
  }
}

}  // namespace

// ---- label ----

void DamageBoard::Describe(engine::Fields<DamageBoard>& fields) {
  fields.Optional("mDamageBoardLabel", &DamageBoard::mDamageBoardLabel);
  fields.Optional("TweenArray", &DamageBoard::TweenArray);
}

void DamageBoard::Init() {
  mDamageBoadTransform = &GetObject();
  if (!mDamageBoardLabel) {
    mDamageBoardLabel = GetObject().GetComponent<engine::Label>();
    if (!mDamageBoardLabel) mDamageBoardLabel = GetObject().AddComponent<engine::Label>();
  }
  // Looked up again on each show, so a reused label follows the current main camera; with no
  // camera found yet, FaceCamera does nothing.
  if (engine::Camera* camera = engine::Camera::Main()) mCameraTransform = &camera->GetObject();
}

void DamageBoard::ShowDamageBoard_01(int type, const std::string& /*text*/, const engine::Vec3& /*pos*/) {
  mType = type;
  RowOf(type);
}

void DamageBoard::ShowDamgeBoard(int type, const std::string& text, const engine::Vec3& pos) {
  mType = type;
  std::shared_ptr<DamageBoardTypeData> row = RowOf(type);
  Init();
  // Tweens are gathered once per label, and a list already filled in by the template is kept
  // instead of searching the children.
  if (!mTweensGathered) {
    if (TweenArray.empty()) {
      std::vector<engine::WidgetTween*> found;
      GetObject().GetComponentsInChildren(found, true);
      for (auto* tween : found) TweenArray.emplace_back(tween);
    }
    mTweensGathered = true;
  }
  // The holder is made on the first show and kept for later ones. It carries place, facing and
  // size, which leaves the label's own local pose free for its tweens to move.
  if (!parent) {
    engine::Object* holder = engine::World::Current().CreateObject("DamageBoardHolder", GetObject().Parent());
    holder->SetLocalScale(engine::Vec3(1.0f));
    holder->SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    holder->SetLocalPosition(engine::Vec3(0.0f));
    GetObject().SetParent(holder);
    GetObject().SetLocalPosition(engine::Vec3(0.0f));
    GetObject().SetLocalScale(engine::Vec3(1.0f));
    GetObject().SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    parent = holder;
  }
  parent->SetPosition(pos + engine::axis::Up * kLift);
  for (auto& tween : TweenArray) {
    if (!tween) continue;
    tween->ResetToBeginning();
    tween->SetEnabled(true);
    tween->PlayForward();
  }
  // Only the facing is set here; the size by distance follows in OnLateFrame.
  FaceCamera(false);
  if (mDamageBoardLabel) {
    mDamageBoardLabel->SetText(text);
    // A reused label may have faded out in its last show. Full alpha makes it visible again and
    // lets OnLateFrame, which passes over labels at 0.1 or less, keep turning it.
    mDamageBoardLabel->SetAlpha(1.0f);
  }
  mShowTime = static_cast<float>(engine::Time::TimeSinceStart()) + (row ? row->ShowTime : 0.0f);
}

void DamageBoard::FaceCamera(bool scaleByDistance) {
  if (!parent || !mCameraTransform) return;
  engine::Quat camera = mCameraTransform->Rotation();
  // The label hangs under the holder, so its position read below depends on the holder's rotation.
  // Clearing that first keeps the previous frame's facing out of the result.
  parent->SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  parent->LookAt(GetObject().Position() + camera * -engine::axis::Forward, camera * engine::axis::Up);
  // The look-at aims against the camera's view direction; this half turn about the holder's own
  // vertical axis brings the readable side round to the viewer.
  parent->SetRotation(parent->Rotation() * engine::EulerToQuat(engine::Vec3(0.0f, 180.0f, 0.0f)));
  if (!scaleByDistance) return;
  float share =
      std::clamp(glm::length(GetObject().Position() - mCameraTransform->Position()) / kFullSizeAt, 0.0f, 1.0f);
  // Labels shrink close to the camera so that they do not fill the screen: at 5 m the share is 0.5
  // and the scale 0.2 + 0.8 * 0.5 = 0.6, and from 10 m on it is 1.
  parent->SetLocalScale(engine::Vec3(kNearScale + (1.0f - kNearScale) * share));
}

void DamageBoard::OnLateFrame() {
  if (!parent || !mDamageBoardLabel || mDamageBoardLabel->Alpha() <= kFacingAlpha) return;
  FaceCamera(true);
}

// ---- manager ----

std::string DamageBoardManager::BoardText(DAMAGEBOARD_TYPE type, long cHP) {
  switch (type) {
    case DAMAGEBOARD_TYPE::PLAYER_ATTACK_MISS:
    case DAMAGEBOARD_TYPE::TARGET_ATTACK_MISS:
      return StrDictionary::GetDictionaryString("#{100140}", {});
    case DAMAGEBOARD_TYPE::PLAYER_ATTACK_CRITICAL:
    case DAMAGEBOARD_TYPE::TARGET_ATTACK_CRITICAL:
      return TextFormat::Format("{0}-{1}",
                                {StrDictionary::GetDictionaryString("#{100141}", {}), static_cast<int64_t>(cHP)});
    case DAMAGEBOARD_TYPE::PLAYER_HP_UP:
      return TextFormat::Format("+{0}", {static_cast<int64_t>(cHP)});
    default:
      // The sign belongs to the format, so cHP is expected as a positive amount: 35 reads -35 here
      // and +35 for a gain.
      return TextFormat::Format("-{0}", {static_cast<int64_t>(cHP)});
  }
}

void DamageBoardManager::OnCreate() {
  // Labels of an earlier map are gone with it.
  ClearDamgeDict();
}

void DamageBoardManager::ClearDamgeDict() {
  // Only the references are dropped; no label object is destroyed here.
  mEnableDict.clear();
  mDisableDict.clear();
}

void DamageBoardManager::AddDict(BoardTable& table, int type, DamageBoard* board) { table[type].emplace_back(board); }

void DamageBoardManager::ShowDamgaeBoard(int type, const std::string& text, const engine::Vec3& pos) {
  BoardList& free = mDisableDict[type];
  // Labels destroyed elsewhere leave empty references behind, which must go before the list is
  // tested or its front is used.
  free.erase(std::remove_if(free.begin(), free.end(), [](auto& b) { return !b; }), free.end());
  if (!free.empty()) {
    // Copied rather than bound by reference, because the erase below would invalidate a reference
    // into the list.
    engine::Ref<DamageBoard> board = free.front();
    free.erase(free.begin());
    AddDict(mEnableDict, type, board.Get());
    board->ShowDamgeBoard(type, text, pos);
    return;
  }
  BoardList& used = mEnableDict[type];
  used.erase(std::remove_if(used.begin(), used.end(), [](auto& b) { return !b; }), used.end());
  if (used.size() < kMaxInUse) {
    if (!UIManager::Exists()) return;
    DamageBoardLoadInfo info{type, text, pos};
    // The request travels along as the parameter, and the label joins the in-use table only in
    // LoadDamgeBoard, once its template is there.
    UIManager::Instance()->LoadUIItem(
        TemplateOf(type), [this](const engine::Template& tmpl, const std::any& param) { LoadDamgeBoard(tmpl, param); },
        info);
    return;
  }
  // New labels are appended, so the front is the oldest. Moving it to the back keeps that order
  // true for the next request.
  engine::Ref<DamageBoard> oldest = used.front();
  used.erase(used.begin());
  used.push_back(oldest);
  oldest->ShowDamgeBoard(type, text, pos);
}

void DamageBoardManager::LoadDamgeBoard(const engine::Template& tmpl, const std::any& param) {
  const auto* info = std::any_cast<DamageBoardLoadInfo>(&param);
  if (!info) return;
  engine::Object* root = &GetObject();
  // The scene's text root is preferred as parent; the manager's own object serves when there is no
  // game, scene or root.
  if (GameManager* game = GameManager::Instance(); game && game->CurSceneManager())
    if (engine::Object* textRoot = game->CurSceneManager()->DamageBoardRoot()) root = textRoot;
  engine::Object* made = engine::World::Current().Instantiate(tmpl, root);
  if (!made) return;
  auto* board = made->GetComponent<DamageBoard>();
  if (!board) {
    // A template without the component cannot be tracked or retired, so its instance is removed at
    // once.
    engine::World::Current().Destroy(made);
    return;
  }
  board->Init();
  AddDict(mEnableDict, info->mType, board);
  board->ShowDamgeBoard(info->mType, info->valueStr, info->mPos);
}

void DamageBoardManager::UpdateDamageBoard() {
  float now = static_cast<float>(engine::Time::TimeSinceStart());
  for (int type = static_cast<int>(DAMAGEBOARD_TYPE::PLAYER_HP_DOWN);
       type <= static_cast<int>(DAMAGEBOARD_TYPE::SKILL_NAME_NPC); ++type) {
    auto found = mEnableDict.find(type);
    if (found == mEnableDict.end()) continue;
    BoardList& used = found->second;
    // Walking backwards lets entries be erased without shifting those still to be visited.
    for (size_t i = used.size(); i-- > 0;) {
      engine::Ref<DamageBoard> board = used[i];
      if (!board) {
        used.erase(used.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      // A label shown at 20 s with a show time of 1 s has its mark at 21 s and is freed on the
      // first step after 21.5 s. Freeing only moves the reference; the object is not switched off.
      if (now - board->ShowTime() > kRetireGrace) {
        used.erase(used.begin() + static_cast<std::ptrdiff_t>(i));
        AddDict(mDisableDict, type, board.Get());
      }
    }
  }
}
