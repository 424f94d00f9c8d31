/*
 * Checks call order and lifetime rules for the state machine, the object pool and three kinds of
 * singleton. Steps append to one shared log, gCalls, so a test compares a whole sequence of calls
 * with an expected list. The fixture empties that log and makes a new Brain before each of its
 * tests. The pool test needs no engine world, so it is a plain TEST that counts what its callbacks
 * make and destroy.
 */
#include "game/core/SimplePool.h"
#include "game/core/SingletonDontDestoryVireo.h"
#include "game/core/SingletonVireo.h"
#include "game/core/StateMachine.h"
#include "tests/game/core/LogCapture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> gCalls;

/// The owner of a machine, as an NPC's brain is.
class Brain : public engine::Component {};

/// A state that records its calls and, when told to, switches on from inside its own entry.
class Step : public FSMState<Brain> {
 public:
  explicit Step(std::string name = "s") : mName(std::move(name)) {}
  void Enter(Brain*, int previous) override {
    gCalls.push_back(mName + ".enter(" + std::to_string(previous) + ")");
    if (mThenGoTo >= 0) {
      int next = mThenGoTo;
      // Cleared before the switch, so the jump happens once: a later entry into this state stays
      // there.
      mThenGoTo = -1;
      GetStateMachine()->SetState(next);
    }
  }
  void Exit(Brain*, int next) override { gCalls.push_back(mName + ".exit(" + std::to_string(next) + ")"); }
  void Update(Brain*) override { gCalls.push_back(mName + ".update"); }
  // Id of the state to switch to on the next entry; negative means stay.
  int mThenGoTo = -1;

 private:
  std::string mName;
};

class BasesTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    gCalls.clear();
    mBrain = World().CreateObject("Npc")->AddComponent<Brain>();
  }
  Brain* mBrain = nullptr;
};

TEST_F(BasesTest, StateSwitchesExitBeforeEnterAndMayNestInsideEnter) {
  StateMachine<Brain> machine(mBrain, 3);
  auto patrol = std::make_shared<Step>("patrol");
  auto decide = std::make_shared<Step>("decide");
  auto attack = std::make_shared<Step>("attack");
  machine.AddState(patrol, 0);
  machine.AddState(decide, 1);
  machine.AddState(attack, 2);

  // With no state before it, the first entry gets -1 as the previous id and nothing is exited.
  machine.SetState(0);
  machine.SetState(1);
  EXPECT_EQ(machine.PreStateId(), 0);
  EXPECT_EQ(machine.CurrentStateId(), 1);
  // Reverting is an ordinary switch back to PreStateId: decide (1) exits towards 0, then patrol
  // enters with 1 as its previous id.
  machine.RevertToPreviousState();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"patrol.enter(-1)", "patrol.exit(1)", "decide.enter(0)", "decide.exit(0)",
                                              "patrol.enter(1)"}));

  gCalls.clear();
  decide->mThenGoTo = 2;  // the decision is made within the entry
  machine.SetState(1);
  EXPECT_EQ(gCalls,
            (std::vector<std::string>{"patrol.exit(1)", "decide.enter(0)", "decide.exit(2)", "attack.enter(1)"}));
  // The outer SetState(1) returns after the nested SetState(2). If it recorded its own id after
  // calling Enter, this would read 1, so the machine's ids must be settled before Enter runs.
  EXPECT_EQ(machine.CurrentStateId(), 2);
  EXPECT_EQ(machine.CurrentState(), attack.get());
  EXPECT_EQ(machine.PreStateId(), 1);
  EXPECT_EQ(machine.PreState(), decide.get());

  gCalls.clear();
  machine.Update();
  machine.Stop();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"attack.update", "attack.exit(-1)"}));
  // Stop exits towards -1 and leaves no current state, but still remembers attack (2) as the
  // previous one.
  EXPECT_EQ(machine.CurrentStateId(), -1);
  EXPECT_EQ(machine.PreStateId(), 2);
}

TEST_F(BasesTest, ASharedStateBelongsToTheLastMachineAndForgetsOneThatIsGone) {
  auto shared = Singleton<Step>::Instance();
  EXPECT_EQ(Singleton<Step>::Instance(), shared) << "one state object per process";
  auto first = std::make_unique<StateMachine<Brain>>(mBrain, 1);
  StateMachine<Brain> second(mBrain, 1);
  first->AddState(shared, 0);
  second.AddState(shared, 0);
  // A state holds one pointer back to its machine, and each AddState overwrites it, so the second
  // machine wins.
  EXPECT_EQ(shared->GetStateMachine(), &second);
  // The end of the first machine must not clear a pointer that by now names the second.
  first.reset();
  EXPECT_EQ(shared->GetStateMachine(), &second);
  Singleton<Step>::ClearInstace();
  // The local pointer keeps the old object alive, so its address cannot be reused and the
  // comparison really shows a new object.
  EXPECT_NE(Singleton<Step>::Instance(), shared);
}

TEST(SimplePool, HandsOutCreatesBelowCapacityAndForcesTheOldest) {
  int made = 0;
  std::vector<int> destroyed;
  SimplePool<std::shared_ptr<int>> pool;
  // Objects are numbered as they are made, so a is 1 and b is 2, and the destroyed list shows
  // which went and in what order. The last argument is the capacity.
  pool.Reset([&](const std::any&) { return std::make_shared<int>(++made); },
             [&](const std::shared_ptr<int>& t) { destroyed.push_back(*t); }, 2);
  auto a = pool.Get(false);
  auto b = pool.Get(false);
  EXPECT_EQ(pool.Get(false), nullptr);
  EXPECT_EQ(pool.Get(true), a) << "the oldest in use is handed out anew";
  // The forced object moves to the back of the in-use list, which therefore runs from longest in
  // use to newest.
  EXPECT_EQ(pool.EnableObjList(), (std::list<std::shared_ptr<int>>{b, a}));

  pool.Recycle(b);
  pool.Recycle(b);
  EXPECT_EQ(pool.DisableObjList().size(), 1u) << "recycled twice, free once";
  EXPECT_EQ(pool.Get(false), b) << "a free object comes before a new one";
  EXPECT_EQ(made, 2);

  // The local pointers a and b keep both objects alive through the Reset, so they can be handed
  // back to the pool below.
  pool.Reset(
      nullptr, [&](const std::shared_ptr<int>& t) { destroyed.push_back(*t); }, 1);
  EXPECT_TRUE(pool.EnableObjList().empty()) << "Reset forgets without destroying";
  EXPECT_TRUE(destroyed.empty());
  auto c = std::make_shared<int>(3);
  pool.Recycle(a);
  pool.Recycle(b);
  pool.Recycle(c);
  EXPECT_EQ(destroyed, (std::vector<int>{3})) << "beyond a lowered capacity a recycled object is destroyed";
  EXPECT_EQ(pool.Get(false), a);
  pool.Clear();
  // Clear destroys objects in use as well as free ones: a (1), handed out just above, goes first,
  // then b (2), which was still free.
  EXPECT_EQ(destroyed, (std::vector<int>{3, 1, 2}));
}

/// A window-like scene singleton.
class Panel : public SingletonVireo<Panel> {};
/// A manager-like persistent singleton.
class Keeper : public SingletonDontDestoryVireo<Keeper> {};

TEST_F(BasesTest, ANewerSceneSingletonReplacesTheOlderOne) {
  LogCapture log;
  auto* first = World().CreateObject("First")->AddComponent<Panel>();
  auto* second = World().CreateObject("Second")->AddComponent<Panel>();
  EXPECT_TRUE(log.Contains("Two InstancePanel :: Second"));
  EXPECT_EQ(Panel::Instance(), second);
  // Destruction is only marked here; the object goes in the next step, so the pointer may still be
  // read.
  EXPECT_TRUE(first->IsMarkedForDestruction());
  Steps(1);
  EXPECT_TRUE(Panel::Exists()) << "the older one's end leaves its successor registered";
  second->GetObject().SetActive(false);
  EXPECT_FALSE(Panel::IsActive());
  World().Destroy(&second->GetObject());
  Steps(1);
  EXPECT_FALSE(Panel::Exists());
  EXPECT_EQ(Panel::Instance(), nullptr);
}

// The opposite rule to the scene singleton: the first one stays, and the newcomer marks its whole
// object and is never initialised.
TEST_F(BasesTest, APersistentSingletonsCopyDestroysItself) {
  auto* first = World().CreateObject("GameManager")->AddComponent<Keeper>();
  engine::Object* copyObject = World().CreateObject("GameManager");
  auto* copy = copyObject->AddComponent<Keeper>();
  EXPECT_TRUE(first->IsInit());
  EXPECT_FALSE(copy->IsInit());
  EXPECT_TRUE(copyObject->IsMarkedForDestruction());
  Steps(1);
  EXPECT_EQ(Keeper::Instance(), first);
  EXPECT_EQ(first->GetObject().GetScene(), &World().PersistentScene());
}

}  // namespace
