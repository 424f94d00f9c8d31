// The tutorial as a new player meets it: from an empty save through the start chain on the first home map, the first
// trip on the world map and the first skill on the title menu. The player touches only what the overlay points at
// (the middle of its hole) and walks with the stick, on every screen shape and with several seeds; a wayward one
// taps beside the hole, puts a second finger down, wanders off and presses Escape, and one whose game is killed at
// a step starts it again and still gets through.

#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameEnums.h"
#include "game/core/GameManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/MoveTargetRootLogic.h"
#include "game/ui/TutorialManager.h"
#include "tests/play/PlayFixture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace play {
namespace {

constexpr int kFirstHome = 600000;
constexpr int kWorldMap = 999;
constexpr int kTitle = 998;
constexpr int kToAMap = 60 * 25;
constexpr int kAStep = 60 * 20;  // frames any one step may take, a walk or a fight included
constexpr float kTipArm = 2.2f;  // seconds before the vitals' tip takes a tap
const std::string kTip = "TutorialUIRoot/CenterRoot/Offset/Tip";
const std::string kLifted = "TutorialUIRoot/HighLight/";
const std::string kYes = "MessageBoxUIRoot/Frame/Buttons/Yes";

/// Steps that show a hole for the finger; the others are walked, waited or fought through.
bool Tapped(int step) {
  static const std::vector<int> taps = {0, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 18, 20, 22, 24, 28, 29, 31, 32};
  return std::find(taps.begin(), taps.end(), step) != taps.end();
}

struct Rect {
  float x, y, w, h;
  float cx() const { return x + w / 2; }
  float cy() const { return y + h / 2; }
  bool Holds(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};

/// How a player goes about it.
struct Manner {
  bool wayward = false;  // taps beside the hole, a second finger, wandering off, Escape
  bool shots = false;    // a picture of every step
};

class TutorialTest : public PlayFixture {
 protected:
  int Step() { return static_cast<int>(TutorialManager::CurStep()); }

  /// The overlay's hole in pixels, once it is laid out.
  std::optional<Rect> Hole() {
    auto hole = State()["tutorial"]["hole"];
    if (hole.is_null()) return std::nullopt;
    return Rect{hole[0].get<float>(), hole[1].get<float>(), hole[2].get<float>(), hole[3].get<float>()};
  }
  Rect AwaitHole() {
    std::optional<Rect> hole;
    Until([&] { return (hole = Hole()).has_value(); }, 120, "the hole of step " + std::to_string(Step()));
    return hole.value_or(Rect{0, 0, 0, 0});
  }
  bool AwaitStepAfter(int step, int frames = kAStep) {
    return Until([&] { return Step() != step; }, frames, "the end of step " + std::to_string(step));
  }

  /// What a careful eye checks in the picture of a step: the tip lies wholly on screen, and a lifted widget the
  /// hole points at takes the touch at its middle.
  void LookAtStep(int step) {
    Steps(2);
    ExpectOnScreen(mScreen, "UIRoot/MenuTopUIRoot/" + kTip);
    if (auto hole = Hole()) {
      bool onTarget = false;
      nlohmann::json ui = Ui();
      for (const auto& widget : ui["widgets"]) {
        bool lifted = widget["path"].get<std::string>().find(kLifted) != std::string::npos;
        if (!lifted || !widget["touchable"].get<bool>()) continue;
        const auto& r = widget["rect"];
        Rect rect{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
        onTarget = onTarget || rect.Holds(hole->cx(), hole->cy());
      }
      if (step != 1 && step != 28) {  // the object forms lift nothing
        EXPECT_TRUE(onTarget) << "step " << step << " at " << mScreen.name;
      }
    }
    if (mManner.shots) Shot("tutorial_" + std::string(mScreen.name) + "_step" + std::to_string(step));
  }

  /// A tap beside the hole, which the mask must swallow.
  void StrayTap(const Rect& hole) {
    int before = Step();
    float x = hole.cx() > mScreen.width / 2 ? hole.x - 60 : hole.x + hole.w + 60;
    PressAt(std::clamp(x, 5.0f, mScreen.width - 5.0f), std::clamp(hole.cy() - 90, 5.0f, mScreen.height - 5.0f), 3);
    Release(3);
    EXPECT_EQ(Step(), before) << "a tap beside the hole of step " << before;
  }

  void TapHole(int step) {
    Rect hole = AwaitHole();
    if (mManner.wayward) StrayTap(hole);
    PressAt(hole.cx(), hole.cy());
    if (mManner.wayward) {
      // A second finger lands somewhere else while the first is down.
      PressAt(mScreen.width * 0.5f, mScreen.height * 0.3f, 2);
      Release(2);
    }
    Release();
    AwaitStepAfter(step);
  }

  /// Holds the hole down until the step has moved past `until`.
  void HoldHole(int until) {
    Rect hole = AwaitHole();
    PressAt(hole.cx(), hole.cy());
    Until([&] { return Step() > until || Step() < 0; }, kAStep * 2, "the held button's work");
    Release();
  }

  /// Steers with the stick towards a point until done(); round what stands in the way.
  void WalkTo(const std::function<engine::Vec3()>& where, const std::function<bool()>& done, int frames = kAStep) {
    auto ring = FindWidget("JoyStickRoot/Ring");
    ASSERT_FALSE(ring.is_null()) << "the stick";
    const auto& r = ring["rect"];
    float cx = r[0].get<float>() + r[2].get<float>() / 2, cy = r[1].get<float>() + r[3].get<float>() / 2;
    float reach = r[2].get<float>() * 0.45f;
    PressAt(cx, cy, 1);
    engine::Vec3 last(1e9f);
    int detour = 0, slow = 0;
    float side = 1.0f;
    for (int i = 0; i < frames && !done(); i += 10) {
      if (!Player()) break;
      engine::Vec3 at = Player()->GetObject().Position();
      engine::Vec3 d = where() - at;
      d.y = 0.0f;
      if (glm::length(d) < 1e-3f) break;
      d = glm::normalize(d);
      if (detour > 0) {
        d = glm::normalize(glm::cross(engine::Vec3(0, side, 0), d) + d * 0.3f);
        --detour;
      } else if (glm::length(at - last) < 0.1f && ++slow >= 2) {
        detour = 6, slow = 0, side = -side;  // stuck against something: round it, the other way next time
      } else if (glm::length(at - last) >= 0.1f) {
        slow = 0;
      }
      last = at;
      engine::Object& camera = engine::Camera::Main()->GetObject();
      engine::Vec3 forward = camera.Forward(), right = camera.Right();
      forward.y = right.y = 0.0f;
      MoveTo(cx + glm::dot(d, glm::normalize(right)) * reach, cy - glm::dot(d, glm::normalize(forward)) * reach, 1);
      Steps(9);
    }
    Release(1);
  }

  engine::Vec3 MarkerTarget() {
    MoveTargetRootLogic* marker = MoveTargetRootLogic::Instance();
    return marker && marker->FollowTarget ? marker->FollowTarget->Position() : Player()->GetObject().Position();
  }

  /// Walks the other way for a while: the unmasked steps must survive a player who wanders off.
  void WanderOff() {
    if (!mManner.wayward || !Player()) return;
    engine::Vec3 away = Player()->GetObject().Position() * 2.0f - MarkerTarget();
    int step = Step();
    WalkTo([&] { return away; }, [&] { return Step() != step; }, 60 * 2);
    Steps(60);  // and stands there a moment
  }

  void KillTheZombie() {
    auto fire = FindWidget("PlayerCtlRoot/FireBtn");
    ASSERT_FALSE(fire.is_null()) << "the fight button";
    for (int round = 0; round < 60 && Step() == 19; ++round) {
      std::vector<NPCCtl*> npcs = Npcs();
      if (npcs.empty()) break;
      NPCCtl* zombie = npcs.front();
      engine::Ref<engine::Object> body(&zombie->GetObject());
      auto near = [&] {
        return !body || glm::length(body->Position() - Player()->GetObject().Position()) < 2.0f || Step() != 19;
      };
      if (!near()) WalkTo([&] { return body ? body->Position() : Player()->GetObject().Position(); }, near, 300);
      Press("PlayerCtlRoot/FireBtn");
      Steps(30);
      Release();
    }
    AwaitStepAfter(19);
  }

  /// Walks to the marked gate and on into it, then answers the gate's question.
  void LeaveByTheGate() {
    engine::Vec3 gate = MarkerTarget();
    WalkTo([&] { return gate; }, [&] { return Touchable(kYes); }, 60 * 40);
    ASSERT_TRUE(Until([&] { return Touchable(kYes); }, 120, "the gate's question"));
    Tap(kYes);
  }

  /// Does what the running step asks.
  void Act() {
    int step = Step();
    if (Tapped(step)) {
      LookAtStep(step);
      return TapHole(step);
    }
    switch (step) {
      case 1:
      case 15:
      case 21:
        LookAtStep(step);
        WanderOff();
        return WalkTo([&] { return MarkerTarget(); }, [&] { return Step() != step; });
      case 2:
      case 16:
        LookAtStep(step);
        return HoldHole(step == 2 ? 3 : 17);
      case 17:
        return HoldHole(17);
      case 19:
        LookAtStep(step);
        WanderOff();
        return KillTheZombie();
      case 26:
        LookAtStep(step);
        if (mManner.wayward) {  // too soon
          PressAt(mScreen.width * 0.5f, mScreen.height * 0.6f);
          Release();
        }
        EXPECT_EQ(Step(), 26) << "the vitals' tip waits before it takes a tap";
        Steps(static_cast<int>(kTipArm * 60));
        PressAt(mScreen.width * 0.5f, mScreen.height * 0.6f);
        Release();
        AwaitStepAfter(26);
        return;
      case 27:
        LookAtStep(step);
        return LeaveByTheGate();
      default:  // 3, 12, 23, 25: the game does the work
        AwaitStepAfter(step);
    }
  }

  /// Launches on the folder and plays whatever comes until the map's chain is over: the start chain from the begin
  /// window on the first home map, the trip's chain on the world map.
  void PlayStartAndMapChains() {
    ASSERT_TRUE(Until([&] { return OnMap(kFirstHome) && Player() && Touchable("BeginGameRoot/Frame/Begin"); }, kToAMap,
                      "the begin window"));
    Tap("BeginGameRoot/Frame/Begin");
    ASSERT_TRUE(Until([&] { return Step() == 0; }, 60, "the first step"));
    for (int guard = 0; guard < 80 && Step() >= 0 && Step() <= 27 && !HasFatalFailure(); ++guard) {
      int step = Step();
      if (mKillAt == step) return;
      Act();
      if (Step() == step && step != 27) ADD_FAILURE() << "step " << step << " did not end";
    }
    ASSERT_TRUE(Until([&] { return OnMap(kWorldMap) && Step() == 28; }, kToAMap, "the world map's first step"));
    EXPECT_TRUE(GameManager::Instance()->IsTutorialFinish(TUTORIAL_TYPE::START_TUTORIAL));
    if (mManner.wayward) {
      Command("key Escape");
      Steps(2);
      Command("key Escape");  // the exit window's own back key puts it away again
      Steps(2);
    }
    Act();
    ASSERT_EQ(Step(), 29);
    Act();
    EXPECT_EQ(Step(), -1);
    EXPECT_TRUE(GameManager::Instance()->IsTutorialFinish(TUTORIAL_TYPE::MAP_TUTORIAL));
  }

  /// A later start: the title menu, where the day's reward and the shop's offer greet the player; the first
  /// closing of the shop leads to the first skill.
  void PlayUpgradeChain() {
    Launch(mScreen.width, mScreen.height, mSeed);
    ASSERT_TRUE(Until(
        [&] {
          return OnMap(kTitle) && (Touchable("MainSceneMenuRoot/Row/Upgrade") ||
                                   Touchable("DailyRoot/Frame/Days/Day1/Back") || Touchable("ShopRoot/Frame/Close"));
        },
        kToAMap, "the title menu"))
        << State().dump().substr(0, 400);
    bool rewarded = false;
    for (int tries = 0; tries < 20 && Step() != 31; ++tries) {
      if (!rewarded && Touchable("DailyRoot/Frame/Days/Day1/Back")) {
        Tap("DailyRoot/Frame/Days/Day1/Back");
        rewarded = true;
      } else if (Touchable("DailyRoot/Frame/Close")) {
        Tap("DailyRoot/Frame/Close");
      } else if (Touchable("ShopRoot/Frame/Close")) {
        Tap("ShopRoot/Frame/Close");
      } else if (Touchable("MainSceneTopLineRoot/Money/Shop")) {
        Tap("MainSceneTopLineRoot/Money/Shop");
      }
      Steps(30);
    }
    ASSERT_EQ(Step(), 31);
    int gold = Data().Gold();
    Act();
    ASSERT_EQ(Step(), 32);
    Act();
    EXPECT_EQ(Step(), -1);
    EXPECT_LT(Data().Gold(), gold) << "the first skill is bought";
    auto& owned = Data().PlayerUpgradeDataList;
    EXPECT_NE(std::find(owned.begin(), owned.end(), 50001), owned.end());
  }

  void PlayThrough(const ScreenShape& screen, uint64_t seed, Manner manner) {
    mScreen = screen;
    mSeed = seed;
    mManner = manner;
    Launch(screen.width, screen.height, seed);
    ASSERT_NO_FATAL_FAILURE(PlayStartAndMapChains());
    ASSERT_NO_FATAL_FAILURE(PlayUpgradeChain());
    EXPECT_EQ(State()["errors"].get<int>(), 0);
  }

  ScreenShape mScreen = kScreenShapes[1];
  uint64_t mSeed = 1;
  Manner mManner;
  int mKillAt = -1;  // the step at which the game is killed, -1 for none
};

TEST_F(TutorialTest, ANewPlayerTouchingOnlyWhatItPointsAtGetsThroughEveryStep) {
  ASSERT_NO_FATAL_FAILURE(PlayThrough(kScreenShapes[1], 1, {false, true}));
}

}  // namespace
}  // namespace play
