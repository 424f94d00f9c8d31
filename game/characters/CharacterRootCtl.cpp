/*
 * Holds behaviour shared by characters: stun timing, damage and its floating numbers, and the
 * rim-light effects on the skin. StunBegin() only records a start and a length, and CheckStun()
 * has to be called repeatedly to end the stun. The three skin effects work on one list of
 * materials, filled on first use by CollectMeshMats(). Delayed steps hold a Ref to the character
 * and check it when they run.
 */
#include "game/characters/CharacterRootCtl.h"

#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Random.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/characters/combat/DamageBoardManager.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/state/AttributeGameData.h"
#include "game/state/SkillGameData.h"
#include "game/ui/ReduceHpUILogic.h"
#include "game/world/SceneManager.h"

namespace {
constexpr const char* kRimColor = "_RimColor";
constexpr const char* kRimPower = "_RimPower";
const engine::Color kRimOff{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

// A call during a stun restarts it from now with the new duration, even if that ends it sooner.
void CharacterRootCtl::StunBegin(float duration) {
  mIsStun = true;
  mStunStartTime = static_cast<float>(engine::Time::TimeSinceStart());
  mStunDuration = duration;
}

// Returns the first match and skips null entries; an unknown ID gives nullptr, which callers must
// expect.
std::shared_ptr<SkillGameData> CharacterRootCtl::GetSkillGameDataByID(int skillID) const {
  for (const auto& skill : SkillGameDataList())
    if (skill && skill->ID == skillID) return skill;
  return nullptr;
}

std::string CharacterRootCtl::GetActionName(const std::string& actname) const { return IndexName + "_" + actname; }

// A stun of 2 seconds begun at 10 ends at the first call made after 12.
void CharacterRootCtl::CheckStun() {
  // Strictly more than the duration, so a stun never ends while the game stands at time scale 0.
  if (mIsStun && engine::Time::TimeSinceStart() - mStunStartTime > mStunDuration) StunFinish();
}

void CharacterRootCtl::UpdateHpBoard(int hp) {
  if (!ReduceHpUILogic::IsActive()) return;
  // The random offsets to the side and in depth spread numbers shown in quick succession.
  engine::Vec3 at = Position() + engine::axis::Up * kHpBoardHeight +
                    engine::axis::Right * engine::Random::Range(-kHpBoardScatter, kHpBoardScatter) +
                    engine::axis::Forward * engine::Random::Range(-kHpBoardScatter, kHpBoardScatter);
  ReduceHpUILogic::Instance()->ShowReduceHp(at, hp);
}

void CharacterRootCtl::UpdateDamgeBoard(int type, long cHP) {
  std::string text = DamageBoardManager::BoardText(static_cast<DAMAGEBOARD_TYPE>(type), cHP);
  GameManager* game = GameManager::Instance();
  // Any missing link, from the game to its scene manager to the boards, ends up as null and is
  // handled by the one check below.
  DamageBoardManager* boards = game && game->CurSceneManager() ? game->CurSceneManager()->DamageBoardManger() : nullptr;
  if (!boards) {
    engine::Log::Warn("sceneManger.DamageBoardManger==null");
    return;
  }
  engine::Vec3 at = Position() + engine::axis::Right * engine::Random::Range(-kHpBoardScatter, kHpBoardScatter) +
                    engine::axis::Forward * engine::Random::Range(-kHpBoardScatter, kHpBoardScatter);
  boards->ShowDamgaeBoard(type, text, at);
}

// ChangeHP() is given the new total, not the loss: 100 HP and 30 damage pass 70. The total is not
// limited here, so a heavy hit passes a negative number.
void CharacterRootCtl::ApplyDamage(int atk, int param) {
  const auto& attributes = GetAttributeGameData();
  if (!attributes) return;
  int damage = GameDefine::GetAtkVal(atk, attributes->CurDef());
  ChangeHP(attributes->CurHp() - damage, DAMAGE_TYPE::NPC, param);
}

void CharacterRootCtl::SetPosition(const engine::Vec3& position) { GetObject().SetPosition(position); }

bool CharacterRootCtl::CollectMeshMats() {
  // A filled list is kept as it is, so renderers added later are not picked up. An empty result is
  // looked for again at the next call.
  if (!meshMats.empty()) return true;
  std::vector<engine::SkinnedMeshRenderer*> renderers;
  GetObject().GetComponentsInChildren(renderers, true);
  for (engine::SkinnedMeshRenderer* renderer : renderers)
    if (auto material = renderer->GetMaterial(0)) meshMats.push_back(std::move(material));
  return !meshMats.empty();
}

void CharacterRootCtl::FlashSkin() {
  if (!CollectMeshMats()) return;
  // The timer and the tweens can outlive the character, so the callbacks capture this reference
  // instead of the bare pointer.
  engine::Ref<CharacterRootCtl> self = this;
  engine::Scheduler::Instance().AddTimer(kFlashDelay, [self] {
    CharacterRootCtl* character = self.Get();
    if (!character || !engine::Tweens::Exists()) return;
    auto& tweens = engine::Tweens::Current();
    const engine::Color grey{kFlashGrey, kFlashGrey, kFlashGrey, 1.0f};
    for (const auto& material : character->meshMats) {
      // Both values are set at once so that the material starts from the same state as the tweens
      // below.
      material->SetColor(kRimColor, kRimOff);
      material->SetFloat(kRimPower, kFlashStartPower);
      // The setter captures the material, not the character, so it needs no check of the character
      // while it runs.
      tweens.Colour(kRimOff, grey, kFlashInTime,
                    [material](const engine::Color& c) { material->SetColor(kRimColor, c); });
      engine::TweenOptions options;
      options.onComplete = [self] {
        CharacterRootCtl* owner = self.Get();
        if (!owner || !engine::Tweens::Exists()) return;
        // Each material's closing starts the fade-out on all of them; the end state is the same.
        for (const auto& each : owner->meshMats) {
          // Starting from what the material shows now lets the fade-out continue without a jump.
          // It ends at power 1 and kRimOff, the state ResetSkinColor() sets.
          float from = each->GetFloat(kRimPower);
          engine::Color colour = each->GetColor(kRimColor);
          engine::Tweens::Current().Float(from, 1.0f, kFlashOutTime, [each](float v) { each->SetFloat(kRimPower, v); });
          engine::Tweens::Current().Colour(colour, kRimOff, kFlashOutTime,
                                           [each](const engine::Color& c) { each->SetColor(kRimColor, c); });
        }
      };
      // The completion is attached to the power tween alone, so it runs once per material. The
      // colour tween has the same length.
      tweens.Float(
          kFlashStartPower, 0.0f, kFlashInTime, [material](float v) { material->SetFloat(kRimPower, v); }, options);
    }
  });
}

void CharacterRootCtl::InvincibleFlashSkin() {
  if (!CollectMeshMats()) return;
  const engine::Color grey{kFlashGrey, kFlashGrey, kFlashGrey, 1.0f};
  // The percentage drives colour and power in opposite directions: 0 gives kRimOff at power 1, 0.5
  // gives half the grey at power 0.5, and 1 gives full grey at power 0. Nothing is animated here,
  // so the caller has to change the percentage and call again.
  engine::Color colour = engine::Lerp(kRimOff, grey, invincibleFlashSkinPercent);
  float power = engine::Lerp(1.0f, 0.0f, invincibleFlashSkinPercent);
  for (const auto& material : meshMats) {
    material->SetColor(kRimColor, colour);
    material->SetFloat(kRimPower, power);
  }
}

// Writes the resting look directly, without a tween; it equals InvincibleFlashSkin() at a
// percentage of 0.
void CharacterRootCtl::ResetSkinColor() {
  if (!CollectMeshMats()) return;
  for (const auto& material : meshMats) {
    material->SetColor(kRimColor, kRimOff);
    material->SetFloat(kRimPower, 1.0f);
  }
}
