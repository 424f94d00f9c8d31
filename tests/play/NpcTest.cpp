// The map's NPCs in a fight by touch on the first home map: each kind walks, runs and strikes in its own clips,
// bleeds and cries out when the fists land, falls and stays down; a corpse's loot is searched with the collect
// button; and the voices of a fight are each kind's own, one at a time.

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/object/Object.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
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
constexpr int kGroundLayer = 9;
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
    if (mOnStep) mOnStep();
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

  /// Puts the player a few metres from the NPC, turned to it, as if they had walked up to it.
  void WalkUpTo(NPCCtl* npc, float metres) {
    engine::Vec3 away = Player()->Position() - npc->Position();
    away.y = 0.0f;
    away = glm::length(away) > 0.1f ? glm::normalize(away) : engine::Vec3(0, 0, -1);
    engine::Vec3 spot = npc->Position() + away * metres;
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::PhysicsWorld::Current()->Raycast({spot.x, 100.0f, spot.z}, {0, -1, 0}, 200.0f,
                                                         1u << kGroundLayer, hit));
    spot.y = hit.point.y + 0.05f;
    Player()->GetObject().GetComponent<engine::Rigidbody>()->Teleport(spot, engine::LookRotation(-away));
  }

  Ears mEars;
  std::function<void()> mOnStep;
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
  float highestFloat = 0.0f;  // metres the feet were seen above the ground
};

class NpcKindTest : public NpcTest, public ::testing::WithParamInterface<int> {
 protected:
  /// One step of the fight: the player kept on their feet, the NPC's motion, clip and actions noted.
  void Watched(NPCCtl* npc, Watch& w) {
    Step();
    Note(npc, w);
  }
  void Note(NPCCtl* npc, Watch& w) {
    engine::RaycastHit ground;
    engine::Vec3 at = npc->Position();
    if (w.started && !npc->IsDie &&
        engine::PhysicsWorld::Current()->Raycast({at.x, 100.0f, at.z}, {0, -1, 0}, 200.0f, 1u << kGroundLayer, ground))
      w.highestFloat = std::max(w.highestFloat, npc->GetObject().Child(0)->Position().y - ground.point.y);
    auto& vitals = *Player()->GetAttributeGameData();
    vitals.SetCurHp(vitals.MaxHp());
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
  bool zombie = kind.Type == 1;
  bool attacker = !kind.SkillGroup.empty();
  bool provoked = kind.AIID == 8;  // the boar only fights back
  Watch w;
  // The NPC wanders, notices the player and closes in; the player stands.
  for (int frame = 0; frame < kFps * 25 && !(w.attacks >= 2 && (w.walkFrames > 0 || w.runFrames > 0)); ++frame)
    Watched(npc, w);
  // The camera swung round, so that the fight is seen from the side.
  engine::IVec2 screen = mGame->Host().DrawableSize();
  Drag(screen.x * 0.3f, screen.y * 0.3f, screen.x * 0.7f, screen.y * 0.3f, 8);
  for (int i = 0; i < kFps / 4; ++i) Watched(npc, w);  // into the blow
  Shot("npc_" + kind.ActionIndex + "_fight");
  EXPECT_GT(w.walkFrames + w.runFrames, kFps / 2) << "it walks or runs in its own clips";
  if (attacker && !provoked) {
    EXPECT_GE(w.attacks, 1) << "it strikes at the player";
  }
  mOnStep = [&] { Note(npc, w); };

  // The fists: a first blow that it survives, seen and heard.
  // A wandering animal may walk off again before the fists choose it: the player follows it up.
  for (int tries = 0; tries < 5 && Player()->PreSelectTarget() != npc; ++tries) {
    WalkUpTo(npc, 2.5f);
    for (int i = 0; i < kFps && Player()->PreSelectTarget() != npc; ++i) Step();
  }
  ASSERT_EQ(Player()->PreSelectTarget(), npc) << "the NPC chosen for the fists";
  int hp = npc->GetAttributeGameData()->CurHp();
  bool bled = false;
  auto hurt = [&] {
    for (auto* blood : mGame->GetEngine().GetWorld().FindComponents<engine::ParticleSystem>()) {
      engine::Vec3 d = blood->GetObject().Position() - (npc->Position() + engine::Vec3(0, NPCCtl::kBloodHeight, 0));
      if (blood->GetObject().ActiveInHierarchy() && blood->IsPlaying() && glm::length(d) < 1.0f) bled = true;
    }
    return npc->GetAttributeGameData()->CurHp() < hp;
  };
  ASSERT_TRUE(PunchUntil([&] { return hurt(); }, 8)) << "a blow lands";
  for (int i = 0; i < 20; ++i) {
    Step();
    hurt();
  }
  EXPECT_TRUE(bled) << "blood sprays from the blow";
  int hitVoice = zombie ? kSoundZombieHit : npc->ActionSound("stun");
  EXPECT_GE(hitVoice, 0) << "every kind has a voice when hit";
  EXPECT_GE(mEars.Count(hitVoice), 1) << "it cries out";
  Shot("npc_" + kind.ActionIndex + "_hit");

  if (provoked) {
    for (int i = 0; i < kFps * 6 && w.attacks == 0; ++i) Step();
    EXPECT_GE(w.attacks, 1) << "struck, it fights back";
  }

  // Then a blow that fells it; it stays down, in its death pose, where it fell.
  if (glm::length(npc->Position() - Player()->Position()) > 6.0f) WalkUpTo(npc, 3.0f);
  Weaken(npc, 1);
  ASSERT_TRUE(PunchUntil([&] { return npc->IsDie; }, 12)) << "the fists fell it";
  for (int i = 0; i < kFps * 2; ++i) Step();
  engine::Vec3 fell = npc->Position();
  for (int i = 0; i < kFps * 4; ++i) {
    Step();
    ASSERT_EQ(Clip(npc), "die") << "frame " << i << ": a corpse never gets up";
  }
  EXPECT_LT(glm::length(npc->Position() - fell), 0.01f) << "a corpse does not slide";
  EXPECT_FALSE(npc->NavMeshAgent()->Enabled());
  engine::ClipPlayer::State* pose = ClipState(npc);
  ASSERT_NE(pose, nullptr);
  EXPECT_GE(pose->NormalizedTime(), 0.99f) << "it lies in the clip's last pose";
  Shot("npc_" + kind.ActionIndex + "_dead");

  EXPECT_LE(w.longestSlide, kFps / 4) << "it never glides over the ground in its standing pose";
  EXPECT_LE(w.longestStill, kFps / 2) << "alive, it never stands frozen in one pose";
  EXPECT_LT(w.highestFloat, 0.06f) << "its feet stay on the ground";

  int deathVoice = npc->ActionSound("die") >= 0 ? npc->ActionSound("die") : kSoundDie;
  EXPECT_EQ(mEars.Count(deathVoice), 1) << "one death cry";
  if (!zombie) {
    EXPECT_EQ(mEars.Count(kSoundDie), 0) << "an animal does not moan like the dead";
  }
  if (attacker) {
    int own = npc->ActionSound("attack");
    int voice = own >= 0 ? own : kSoundAttack;
    if (voice == hitVoice) {
      EXPECT_GE(mEars.Count(voice), w.attacks) << "a voice with every blow";  // the same grunt when struck
    } else {
      EXPECT_EQ(mEars.Count(voice), w.attacks) << "one voice a blow, never doubled";
    }
    if (own >= 0) {
      EXPECT_EQ(mEars.Count(kSoundAttack), 0) << "the kind's own voice, not the common snarl";
    }
  }
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, NpcKindTest, ::testing::Range(1, 10));
}  // namespace
}  // namespace play
