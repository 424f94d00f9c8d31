#pragma once
// A new player going through the tutorial by touch: from an empty save through the start chain on the first home
// map, the first trip on the world map and the first skill on the title menu, touching only what the overlay points
// at (the middle of its hole) and walking with the stick. The tutorial scenarios and the whole-game player both
// play through it.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/widget/UISpace.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameEnums.h"
#include "game/core/GameManager.h"
#include "game/state/ItemContainer.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/JoyStickLogic.h"
#include "game/ui/MoveTargetRootLogic.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIManager.h"
#include "game/world/ChooseMapSceneManager.h"
#include "game/world/MapItemObj.h"
#include "game/world/TeleportController.h"
#include "tests/play/PlayFixture.h"

namespace play {

inline constexpr int kFirstHome = 600000;
inline constexpr int kWorldMap = 999;
inline constexpr int kTitle = 998;
inline constexpr int kToAMap = 60 * 25;
inline constexpr int kAStep = 60 * 20;  // frames any one step may take, a walk or a fight included
inline constexpr float kTipArm = 2.2f;  // seconds before the vitals' tip takes a tap
inline const std::string kTip = "TutorialUIRoot/CenterRoot/Offset/Tip";
inline const std::string kLifted = "TutorialUIRoot/HighLight/";
inline const std::string kYes = "MessageBoxUIRoot/Frame/Buttons/Yes";
inline constexpr int kFirstTrip = 9;  // the world-map place the first trip goes to

/// Steps that show a hole for the finger; the others are walked, waited or fought through.
inline bool Tapped(int step) {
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
  bool wayward = false;   // taps beside the hole, a second finger, wandering off, Escape
  bool shots = false;     // a picture of every step
  bool reshapes = false;  // the window changes shape before every step that lifts a widget
};

class TutorialPlayer : public PlayFixture {
 protected:
  int Step() { return static_cast<int>(TutorialManager::CurStep()); }
  /// Whether the game is to be killed at the running step.
  bool KillDue() { return !mKills.empty() && mKills.front() == Step(); }
  /// Writes down the running step when it is a new one.
  void Note() {
    if (Step() >= 0 && (mSeen.empty() || mSeen.back() != Step())) mSeen.push_back(Step());
  }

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

  /// The tip hides no line of text nor any button of the window whose widget the step lifts, where a narrower wrap
  /// in the tip's own place can keep clear (the steps left out stand their tips where no wrap is clear: the step
  /// table fixes each tip's side and gap); a ring round a place on the world map takes in the place's name.
  void ExpectNothingHidden(int step) {
    static const std::map<int, std::string> windows = {
        {4, "BoxRoot"}, {7, "BackPackRoot"}, {8, "BackPackRoot"}, {9, "BackPackRoot"}, {31, "MainSceneMenuRoot"}};
    auto tip = FindWidget(kTip);
    auto ring = FindWidget("TutorialUIRoot/CenterRoot/Offset/Ring");
    nlohmann::json ui = Ui();
    auto rectOf = [](const nlohmann::json& widget) {
      const auto& r = widget["rect"];
      return Rect{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    };
    auto window = windows.find(step);
    for (const auto& widget : ui["widgets"]) {
      std::string path = widget["path"].get<std::string>();
      bool text = !widget["text"].get<std::string>().empty();
      if (window != windows.end() && !tip.is_null() && path.find("/" + window->second + "/") != std::string::npos &&
          (text || widget["sprite"].get<std::string>().rfind("Button", 0) == 0)) {
        Rect a = rectOf(tip), b = rectOf(widget);
        EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h)
            << "the tip of step " << step << " hides " << path << " at " << mScreen.name;
      }
      // (The place buttons keep the screen width they were made on, so after a change of shape the names stand
      // off their places; the ring is looked at on the shape the map was made on.)
      if (step == 28 && !mManner.reshapes && text && !ring.is_null() &&
          path.find("/Btn" + std::to_string(kFirstTrip) + "/") != std::string::npos) {
        // Inside the ring's band, which reaches 10 units in from its edge.
        float band = 10.0f * static_cast<float>(mScreen.height) / 480.0f;
        Rect r = rectOf(ring), name = rectOf(widget);
        EXPECT_TRUE(name.x > r.x + band && name.y > r.y + band && name.x + name.w < r.x + r.w - band &&
                    name.y + name.h < r.y + r.h - band)
            << "the ring crosses " << path << " at " << mScreen.name << ": " << ring["rect"].dump() << " "
            << widget["rect"].dump();
      }
    }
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
      // On a long button the label sits in the middle, and the hand must leave it readable.
      auto hand = FindWidget("TutorialUIRoot/CenterRoot/Offset/Hand");
      if (step != 1 && step != 28 && hole->w > hole->h * 1.5f && !hand.is_null()) {
        const auto& r = hand["rect"];
        Rect rect{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
        EXPECT_FALSE(rect.Holds(hole->cx(), hole->cy()))
            << "the hand over the label of step " << step << " at " << mScreen.name;
      }
    }
    ExpectNothingHidden(step);
    if (mManner.shots) Shot("tutorial_" + std::string(mScreen.name) + "_step" + std::to_string(step));
  }

  /// The window takes the next of the screen shapes, as a player turning a tablet or resizing a window would.
  void Reshape() {
    size_t next = 0;
    for (size_t i = 0; i < std::size(kScreenShapes); ++i)
      if (kScreenShapes[i].width == mScreen.width && kScreenShapes[i].height == mScreen.height)
        next = (i + 1) % std::size(kScreenShapes);
    mScreen = kScreenShapes[next];
    mGame->Host().SetSize({mScreen.width, mScreen.height});
    Steps(2);
  }

  /// A tap beside the hole, which the mask must swallow.
  void StrayTap(const Rect& hole) {
    int before = Step();
    float x = hole.cx() > mScreen.width / 2.0f ? hole.x - 60 : hole.x + hole.w + 60;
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
    Until(
        [&] {
          Note();
          return Step() > until || Step() < 0 || KillDue();
        },
        kAStep * 2, "the held button's work");
    Release();
  }

  /// Steers with the stick towards a point until done(); round what stands in the way.
  void WalkTo(const std::function<engine::Vec3()>& where, const std::function<bool()>& done, int frames = kAStep) {
    auto ring = FindWidget("JoyStickRoot/Ring");
    ASSERT_FALSE(ring.is_null()) << "the stick";
    const auto& r = ring["rect"];
    float cx = r[0].get<float>() + r[2].get<float>() / 2, cy = r[1].get<float>() + r[3].get<float>() / 2;
    // Most of the knob's travel: a brisk walk rather than a full run.
    JoyStickLogic* stick = JoyStickLogic::Instance();
    ASSERT_NE(stick, nullptr);
    float reach = stick->MaxRadius * engine::UISpace::PixelScale() * 0.72f;
    PressAt(cx, cy, 1);
    engine::Vec3 last(1e9f);
    int detour = 0, slow = 0, stuck = 0;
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
        // Stuck against something: round it, further each time, trying one way twice before the other, so that
        // a long wall is walked round rather than paced along.
        ++stuck;
        detour = 6 + 4 * stuck, slow = 0, side = ((stuck - 1) / 2) % 2 == 0 ? 1.0f : -1.0f;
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

  /// The back key: on the world map it asks whether to quit and puts the pop-ups away, the tutorial's overlay too,
  /// which comes back once the player stays.
  void PressEscapeAndStay() {
    Command("key Escape");
    Steps(3);
    const std::string stay = "ExitRoot/Frame/Body/Buttons/No";
    if (Touchable(stay)) Tap(stay);
    Steps(3);
  }

  /// Does what the running step asks.
  void Act() {
    int step = Step();
    SCOPED_TRACE("step " + std::to_string(step) + " at " + mScreen.name);
    if (mManner.wayward && (step == 4 || step == 28 || step == 31)) {
      PressEscapeAndStay();
      if (step != 4) {
        EXPECT_TRUE(Until([&] { return Hole().has_value(); }, 120, "the hint after the back key"));
        EXPECT_EQ(Step(), step) << "the back key moves the tutorial neither on nor back";
      }
      if (step == 28) {
        // The hole must still lie on the place of the first trip.
        auto [x, y] = PlaceOnScreen(kFirstTrip);
        if (auto hole = Hole()) {
          EXPECT_TRUE(hole->Holds(x, y)) << "the hole after the back key at " << mScreen.name;
        }
      }
    }
    if (Tapped(step)) {
      if (mManner.reshapes) Reshape();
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

  bool Finished(TUTORIAL_TYPE mark) { return GameManager::Instance()->IsTutorialFinish(mark); }

  /// The game killed at this moment and started again on what it had saved.
  void KillAndRelaunch() {
    mGame.reset();
    // A new process would start with no step running and the clock at its normal pace; this one keeps both in
    // memory, and a window that paused the game was killed before it could set the pace back.
    TutorialManager::CurStep() = TUTORIAL_STEP::INVALID;
    engine::Time::SetTimeScale(1.0f);
    Launch(mScreen.width, mScreen.height, mSeed);
    mSeen.push_back(-2);  // marks the restart in the steps seen
  }

  /// On the title menu: the day's reward and the shop's offer greet the player, and closing the shop the first
  /// time leads to the skills; once the trip's chain is done, CONTINUE leads back to the run.
  void OnTitle() {
    if (!Finished(TUTORIAL_TYPE::MAP_TUTORIAL)) {
      if (Touchable("UpgradeRoot/Frame/Close")) return Tap("UpgradeRoot/Frame/Close");
      if (Touchable("DailyRoot/Frame/Close")) return Tap("DailyRoot/Frame/Close");
      if (Touchable("ShopRoot/Frame/Close")) return Tap("ShopRoot/Frame/Close");
      if (Touchable("Main")) return Tap("Main");
      return Steps(10);
    }
    if (!mRewarded && Touchable("DailyRoot/Frame/Days/Day1/Back")) {
      mRewarded = true;
      return Tap("DailyRoot/Frame/Days/Day1/Back");
    }
    if (Touchable("DailyRoot/Frame/Close")) return Tap("DailyRoot/Frame/Close");
    if (Touchable("ShopRoot/Frame/Close")) return Tap("ShopRoot/Frame/Close");
    if (Touchable("MainSceneTopLineRoot/Money/Shop")) return Tap("MainSceneTopLineRoot/Money/Shop");
    Steps(10);
  }

  /// On the first home map with no step running: the begin window, or, the start chain done, the way out.
  void OnHome() {
    if (Touchable("BeginGameRoot/Frame/Begin")) {
      Tap("BeginGameRoot/Frame/Begin");
      return Steps(2);
    }
    if (!Finished(TUTORIAL_TYPE::START_TUTORIAL) || !Touchable("JoyStickRoot/Ring")) return Steps(10);
    if (Touchable(kYes)) return Tap(kYes);
    engine::Vec3 gate = TeleportController::Instance()->TeleportList.front()->Position();
    WalkTo([&] { return gate; }, [&] { return Touchable(kYes); }, 60 * 60);
  }

  /// Anywhere else with no step running (the first trip's place, a loading screen): waits by default.
  virtual void OnOtherMap() { Steps(10); }

  /// Plays on from wherever the game stands until every chain is done, killing the game at the steps asked.
  void Finish() {
    for (int guard = 0; guard < 400 && !HasFatalFailure(); ++guard) {
      int step = Step();
      bool done = Finished(TUTORIAL_TYPE::START_TUTORIAL) && Finished(TUTORIAL_TYPE::MAP_TUTORIAL) &&
                  Finished(TUTORIAL_TYPE::UPGRADE) && step < 0;
      if (done) return;
      if (step >= 0) {
        Note();
        if (!mKills.empty() && mKills.front() == step) {
          mKills.erase(mKills.begin());
          Steps(5);  // the step has laid itself out, and its marks are saved
          KillAndRelaunch();
          continue;
        }
        Act();
        continue;
      }
      State();
      if (OnMap(kTitle)) {
        OnTitle();
      } else if (OnMap(kFirstHome) && Player()) {
        OnHome();
      } else if (OnMap(kWorldMap) && Finished(TUTORIAL_TYPE::MAP_TUTORIAL)) {
        KillAndRelaunch();  // the title menu comes on the next start
      } else {
        OnOtherMap();
      }
    }
    std::string seen;
    for (int step : mSeen) seen += std::to_string(step) + " ";
    ADD_FAILURE() << "the tutorial never ended; at step " << Step() << " after " << seen << " in "
                  << State().dump().substr(0, 600);
  }

  void PlayThrough(const ScreenShape& screen, uint64_t seed, Manner manner, std::vector<int> kills = {}) {
    mScreen = screen;
    mSeed = seed;
    mManner = manner;
    mKills = std::move(kills);
    Launch(screen.width, screen.height, seed);
    ASSERT_NO_FATAL_FAILURE(Finish());
    EXPECT_TRUE(mKills.empty()) << "every step asked to be killed at came";
    EXPECT_EQ(State()["errors"].get<int>(), 0);
    // A game killed in the skill's chain does not see it again: its mark was set as it began.
    auto& owned = Data().PlayerUpgradeDataList;
    bool skillChainKilled = std::find(mSeen.begin(), mSeen.end(), 31) != mSeen.end() &&
                            std::find(mSeen.begin(), mSeen.end(), 32) == mSeen.end();
    skillChainKilled = skillChainKilled || (!mSeen.empty() && mSeen.back() == -2 && mSeen.end()[-2] == 32);
    if (!skillChainKilled) {
      EXPECT_NE(std::find(owned.begin(), owned.end(), 50001), owned.end()) << "the first skill is bought";
    }
  }

  ScreenShape mScreen = kScreenShapes[1];
  uint64_t mSeed = 1;
  Manner mManner;
  std::vector<int> mKills;  // the steps at which the game is killed, in order
  std::vector<int> mSeen;   // the steps as they came, -2 for a restart
  bool mRewarded = false;
};

}  // namespace play
