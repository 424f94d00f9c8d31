/*
 * Checks how an event's answer picks between two weighted outcomes and how amounts are written, by
 * calling static functions without a game.
 */
#include "game/ui/EventTipRootLogic.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every draw of an answer's range gives the outcome its weights promise.
TEST(EventOutcomeTest, EachOutcomeTakesExactlyItsShareOfTheDraws) {
  struct Case {
    int first, second, wantFirst;
  };
  const Case cases[] = {{70, 30, 70}, {0, 50, 0}, {50, 0, 50}, {1, 99, 1}};
  for (const Case& c : cases) {
    int firsts = 0;
    // Goes through each draw from 0 to the total less one, so the count is exact: with 70 and 30,
    // draws 0 to 69 pick the first outcome.
    for (int draw = 0; draw < c.first + c.second; ++draw)
      firsts += EventTipRootLogic::PickOutcome(draw, c.first, c.first + c.second) == 0;
    EXPECT_EQ(firsts, c.wantFirst) << c.first << "/" << c.second;
  }
  EXPECT_EQ(EventTipRootLogic::PickOutcome(69, 70, 100), 0);
  EXPECT_EQ(EventTipRootLogic::PickOutcome(70, 70, 100), 1);
  // A first weight of 0 normally never wins, but a total of 0 still has to give an outcome.
  EXPECT_EQ(EventTipRootLogic::PickOutcome(0, 0, 0), 0) << "weights of nothing: the first outcome";
}

TEST(EventOutcomeTest, AmountsBelowOneStandPlainAndTheRestCarryAPlus) {
  const std::pair<int, std::string> cases[] = {{-2, "-2"}, {0, "0"}, {1, "+1"}, {15, "+15"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(EventTipRootLogic::AmountText(value), text);
}

}  // namespace
