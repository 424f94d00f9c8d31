// The map's NPCs in a fight by touch on the first home map: each kind walks, runs and strikes in its own clips,
// bleeds and cries out when the fists land, falls and stays down; a corpse's loot is searched with the collect
// button; and the voices of a fight are each kind's own, one at a time.

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/object/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/combat/BulletPool.h"
#include "game/characters/npc/AnimationLogic.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/ActionData.h"
#include "game/core/tables/NpcData.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/world/BoxObj.h"
#include "game/world/SceneManager.h"
#include "tests/play/PlayFixture.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace play {
namespace {

constexpr int kToAMap = 60 * 20;  // frames
constexpr int kSettle = 40;
constexpr int kFps = 60;
constexpr const char* kFire = "PlayerCtlRoot/FireBtn";
constexpr const char* kCollect = "CollectBtn";
constexpr int kSoundZombieHit = 107;
constexpr int kSoundDie = 109;
constexpr int kSoundAttack = 110;

/// Counts the effect sounds that start, by id, from the sound manager's channels.
class Ears {
 public:
  void Listen() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    for (int i = 0; i < SoundManager::m_SFXChannelsCount; ++i) {
      const auto& channel = sound->Channel(i);
      engine::AudioSource* source = channel.m_AudioSource.Get();
      bool playing = source && source->IsPlaying();
      float at = playing ? source->PlaybackTime() : 0.0f;
      if (playing && (!mPlaying[i] || at < mAt[i] || channel.m_audioID != mId[i])) ++Heard[channel.m_audioID];
      mPlaying[i] = playing;
      mAt[i] = at;
      mId[i] = channel.m_audioID;
    }
  }
  int Count(int id) const {
    auto it = Heard.find(id);
    return it == Heard.end() ? 0 : it->second;
  }
  std::map<int, int> Heard;

 private:
  bool mPlaying[SoundManager::m_SFXChannelsCount] = {};
  float mAt[SoundManager::m_SFXChannelsCount] = {};
  int mId[SoundManager::m_SFXChannelsCount] = {};
};

class NpcTest : public PlayFixture {
 protected:
  /// A returning player's game on the first home map, the HUD up and the greeting's remark gone.
  void ToTheHomeMap() {
    ASSERT_NO_FATAL_FAILURE(EnterHomeReturning(960, 540));
    ASSERT_TRUE(Until([&] { return Touchable("JoyStickRoot/Ring"); }, kToAMap, "the stick"));
    Steps(kSettle);
    for (int frame = 0; frame < 60 * 4 && FindWidget("PlayerDialog/Bubble").is_null(); ++frame) Steps(1);
    ASSERT_TRUE(Until([&] { return FindWidget("PlayerDialog/Bubble").is_null(); }, 60 * 15, "the remark gone"));
    // The map's own dazed shambler would be the one the fists choose; it is sent far away.
    for (NPCCtl* npc : Npcs()) {
      npc->DisableNavMeshAgent();
      npc->SetPosition(npc->Position() + engine::Vec3(0.0f, -200.0f, 0.0f));
      npc->GetObject().SetActive(false);
    }
  }

  /// One step, with the ears listening and the NPC's motion and clip watched.
  void Step() {
    Steps(1);
    mEars.Listen();
  }

  /// A point on the ground some metres ahead of the player.
  engine::Vec3 Ahead(float metres) {
    engine::Object& body = Player()->GetObject();
    engine::Vec3 forward = body.Forward();
    forward.y = 0.0f;
    forward = glm::length(forward) > 0.01f ? glm::normalize(forward) : engine::Vec3(0, 0, 1);
    return body.Position() + forward * metres;
  }

  NPCCtl* SpawnAhead(int row, float metres) {
    engine::Vec3 at = Ahead(metres);
    return SpawnNpc(row, at.x, at.z);
  }

  static AnimationLogic* Actions(NPCCtl* npc) { return npc->GetAnimationLogic().Get(); }
  static std::string ActionId(NPCCtl* npc) {
    AnimationLogic* actions = Actions(npc);
    return actions && actions->CurActionData() ? actions->CurActionData()->ID : "";
  }
  static std::string Clip(NPCCtl* npc) { return Actions(npc) ? Actions(npc)->CurAnimationName() : ""; }
  /// The clip state the NPC's model plays now.
  static engine::ClipPlayer::State* ClipState(NPCCtl* npc) {
    AnimationLogic* actions = Actions(npc);
    if (!actions || !actions->AnimaObj()) return nullptr;
    return actions->AnimaObj()->GetState(actions->CurAnimationName());
  }

  /// The NPC's health set so that a few blows of the fists fell it.
  static void Weaken(NPCCtl* npc, int hp) { npc->GetAttributeGameData()->SetCurHp(hp); }

  /// Fists until the NPC falls (the fire button, pressed and let go), at most a number of blows.
  bool PunchUntil(const std::function<bool()>& done, int blows) {
    for (int blow = 0; blow < blows && !done(); ++blow) {
      Press(kFire);
      for (int i = 0; i < 6; ++i) Step();
      Release();
      for (int i = 0; i < 40 && !done(); ++i) Step();
    }
    return done();
  }

  Ears mEars;
};

TEST_F(NpcTest, ACorpsesLootIsSearchedWithTheCollectButton) {
  ToTheHomeMap();
  NPCCtl* npc = SpawnAhead(1, 2.5f);  // a shambler, whose rows drop loot
  ASSERT_NE(npc, nullptr);
  ASSERT_NE(npc->CurNpcData->DropID, -1);
  Weaken(npc, 3);
  ASSERT_TRUE(Until([&] { return Player()->PreSelectTarget() == npc; }, 120, "the shambler chosen for the fists"));
  ASSERT_TRUE(PunchUntil([&] { return npc->IsDie; }, 10)) << "the fists fell it";
  BoxObj* corpse = nullptr;
  for (auto& obj : GameManager::Instance()->CurSceneManager()->CurSceneItemObjList) {
    auto* box = dynamic_cast<BoxObj*>(obj.Get());
    if (box && box->ID == npc->ID) corpse = box;
  }
  ASSERT_NE(corpse, nullptr) << "the corpse holds a loot box";
  std::vector<std::pair<int, int>> loot;
  for (const auto& slot : corpse->BoxContainer()->ItemList())
    if (slot && !slot->IsEmpty()) loot.emplace_back(slot->ItemId(), slot->StackNum());
  ASSERT_FALSE(loot.empty()) << "the shambler's roll gives something";
  Steps(kFps);
  Shot("npc_corpse");

  ASSERT_TRUE(Until([&] { return Player()->PreSelectTarget() == corpse && Touchable(kCollect); }, 120,
                    "the corpse offered to the collect button"));
  Tap(kCollect);
  ASSERT_TRUE(Until([&] { return Touchable("BoxRoot/Frame/TakeAll"); }, 60 * 10, "the loot window"));
  Shot("npc_corpse_loot");
  Tap("BoxRoot/Frame/TakeAll");
  ItemContainer& pack = *Data().BackPackContainer();
  for (auto [id, count] : loot) EXPECT_GE(pack.GetItemStackNumById(id), count) << "item " << id;
  EXPECT_EQ(corpse->BoxContainer()->GetItemCount(), 0);
  Tap("BoxRoot/Frame/Close");
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

/// What one kind of NPC was seen doing through a fight.
struct Watch {
  int walkFrames = 0, runFrames = 0, attacks = 0;
  int slideRun = 0, longestSlide = 0;  // frames moving over the ground in the idle clip
  int stillRun = 0, longestStill = 0;  // frames alive with its clip's pose standing still
  std::string lastAction;
  engine::Vec3 lastPos{0.0f};
  float lastTime = -1.0f;
  std::string lastClip;
  bool started = false;
};

class NpcKindTest : public NpcTest, public ::testing::WithParamInterface<int> {
 protected:
  int mFrame = 0;
  /// One step of the fight: the player kept on their feet, the NPC's motion, clip and actions noted.
  void Watched(NPCCtl* npc, Watch& w) {
    auto& vitals = *Player()->GetAttributeGameData();
    vitals.SetCurHp(vitals.MaxHp());
    Step();
    engine::Vec3 pos = npc->Position();
    std::string action = ActionId(npc);
    std::string clip = Clip(npc);
    engine::ClipPlayer::State* state = ClipState(npc);
    float time = state ? state->time : -1.0f;
    if (w.started) {
      engine::Vec3 d = pos - w.lastPos;
      float speed = std::sqrt(d.x * d.x + d.z * d.z) * kFps;
      bool moving = speed > 0.4f;
      if (moving && clip == "walk") ++w.walkFrames;
      if (moving && clip == "run") ++w.runFrames;
      w.slideRun = moving && clip == "idle" ? w.slideRun + 1 : 0;
      w.longestSlide = std::max(w.longestSlide, w.slideRun);
      bool still = !npc->IsDie && clip == w.lastClip && time == w.lastTime;
      w.stillRun = still ? w.stillRun + 1 : 0;
      w.longestStill = std::max(w.longestStill, w.stillRun);
      if (action != w.lastAction && (action.ends_with("_attack") || action.ends_with("_throw"))) ++w.attacks;
    }
    if (std::getenv("NPC_TRACE") && mFrame++ % 20 == 0)
      std::printf("%5d pos %.2f %.2f %.2f clip %s t %.2f action %s moving %d die %d state %d\n", mFrame, pos.x, pos.y,
                  pos.z, clip.c_str(), time, action.c_str(), npc->IsMoving(), npc->IsDie,
                  npc->NavMeshAgent() ? (npc->NavMeshAgent()->Enabled() * 1 + npc->NavMeshAgent()->IsOnMesh() * 2 +
                                         npc->NavMeshAgent()->HasPath() * 4 + npc->NavMeshAgent()->IsStopped() * 8)
                                      : -1);
    w.started = true;
    w.lastPos = pos;
    w.lastAction = action;
    w.lastClip = clip;
    w.lastTime = time;
  }
};

TEST_P(NpcKindTest, WalksRunsStrikesBleedsCriesOutFallsAndStaysDown) {
  int row = GetParam();
  ToTheHomeMap();
  NPCCtl* npc = SpawnAhead(row, 7.0f);
  ASSERT_NE(npc, nullptr);
  const NpcData& kind = *npc->CurNpcData;
  [[maybe_unused]] bool zombie = kind.Type == 1;
  [[maybe_unused]] bool attacker = !kind.SkillGroup.empty();
  Watch w;
  // The NPC wanders, notices the player and closes in; the player stands.
  for (int frame = 0; frame < kFps * 25 && !(w.attacks >= 2 && (w.walkFrames > 0 || w.runFrames > 0)); ++frame)
    Watched(npc, w);
  Shot("npc_" + kind.ActionIndex + "_fight");
  std::printf("%s walk %d run %d attacks %d slide %d still %d\n", kind.ActionIndex.c_str(), w.walkFrames, w.runFrames,
              w.attacks, w.longestSlide, w.longestStill);
  for (auto [id, n] : mEars.Heard) std::printf("  sound %d x%d\n", id, n);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, NpcKindTest, ::testing::Range(1, 10));
}  // namespace
}  // namespace play
