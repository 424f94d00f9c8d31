/*
 * Checks that the store pages open the links given in the service settings, and that text is read
 * strictly as whole numbers. Settings are written to the content folder and loaded before a
 * routine starts, and the host records each opened link for comparison.
 */
#include "engine/time/Routine.h"
#include "game/services/ServiceSettings.h"
#include "game/services/StoreView.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class StoreViewTest : public testing_support::EngineFixture {
 protected:
  // Load replaces the current settings, so a test can call this again to change them midway.
  void Settings(const std::string& text) {
    WriteContent("Data/ServiceSettings.json", text);
    ServiceSettings::Load();
  }
};

// The rate page is the details link with the app id after it; each start opens it again, within the start call.
TEST_F(StoreViewTest, ThePagesOpenTheirLinksInTheStartingCall) {
  Settings(R"({"store": {"appId": "com.example.game", "detailsLink": "https://store.example/details?id=",
               "developerLink": "https://store.example/dev/7"}})");
  engine::Routine rate = StoreView::RateGame();
  rate.Resume();
  EXPECT_TRUE(rate.Done());
  engine::Routine again = StoreView::RateGame();
  again.Resume();
  engine::Routine more = StoreView::MoreGame();
  more.Resume();
  EXPECT_EQ(mHost->OpenedLinks(), (std::vector<std::string>{"https://store.example/details?id=com.example.game",
                                                            "https://store.example/details?id=com.example.game",
                                                            "https://store.example/dev/7"}));
}

// The shipped settings leave the links empty: nothing opens. A broken file keeps the defaults.
TEST_F(StoreViewTest, EmptyLinksOpenNothing) {
  // The details link is filled in here, but without an app id the rate page must still stay
  // closed.
  Settings(R"({"store": {"appId": "", "detailsLink": "https://store.example/details?id=", "developerLink": ""}})");
  StoreView::RateGame().Resume();
  StoreView::MoreGame().Resume();
  EXPECT_TRUE(mHost->OpenedLinks().empty());
  Settings(R"({"advertProvider": "elsewhere"})");
  EXPECT_EQ(ServiceSettings::Current().advertProvider, ServiceSettings::AdProvider::BuiltIn);
}

TEST(StoreViewText, StringToIntReadsOnlyWholeNumbers) {
  // Outer spaces are trimmed while an inner one spoils the number. Since -1 marks failure, a text
  // of "-1" could not be told apart from it.
  const std::string cases[] = {"", "abc", " 42 ", "4 2", "-7"};
  const int expected[] = {-1, -1, 42, -1, -7};
  EXPECT_EQ(StoreView::StringToInt(nullptr), -1);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(StoreView::StringToInt(&cases[i]), expected[i]) << cases[i];
}

}  // namespace
