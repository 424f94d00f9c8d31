/*
 * Checks how a comma-separated text table becomes looked-up strings. The fixture writes a small
 * table of awkward rows, each test loads it through LocalizationManager, and StrDictionary then
 * resolves references against whatever language is selected. The loaded table and the selected
 * language are reached through static calls, so a load has to come before any lookup that expects
 * text.
 */
#include "game/core/text/LocalizationManager.h"
#include "game/core/text/StrDictionary.h"
#include "tests/game/core/LogCapture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class LocalizationTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    WriteContent("Data/Localization.csv",
                 "whatever,English,Chinese\n"
                 "100140,Missed {0}!#rTry again,\n"
                 "100141,Critical,Baoji\n"
                 "200,{1} and {0}\n"
                 "300,\"a, \"\"quoted\"\" text\"\n"
                 "lonely\n"
                 "100141,Second copy\n");
  }
};

TEST_F(LocalizationTest, LoadsTheHeaderAsKeyAndSelectsByExactName) {
  // The capture has to exist before the load, because the duplicate key 100141 is reported while
  // the table is being read.
  LogCapture log;
  ASSERT_TRUE(LocalizationManager::BundleLoadDictionary());
  EXPECT_EQ(LocalizationManager::Language(), "English");
  // The first header cell, "whatever", is not used as a key: the header row is stored under KEY,
  // so looking that up returns the column's own name.
  EXPECT_EQ(LocalizationManager::Get("KEY"), "English");
  EXPECT_EQ(LocalizationManager::Get("100141"), "Critical") << "of two rows with one key the first stays";
  EXPECT_TRUE(log.Contains("100141"));
  EXPECT_EQ(LocalizationManager::Get("300"), "a, \"quoted\" text");
  EXPECT_EQ(LocalizationManager::Get("lonely"), "lonely") << "a row of one cell is ignored";
  EXPECT_FALSE(LocalizationManager::Exists("lonely"));

  EXPECT_TRUE(LocalizationManager::SelectLanguage("Chinese"));
  EXPECT_EQ(LocalizationManager::Get("100141"), "Baoji");
  EXPECT_EQ(LocalizationManager::Get("200"), "200") << "no text in that column falls back to the key";
  // Names match by case. A failed selection also drops the previous language instead of keeping
  // Chinese, which the next two checks rely on.
  EXPECT_FALSE(LocalizationManager::SelectLanguage("english"));
  EXPECT_EQ(LocalizationManager::Get("100141"), "100141") << "with no language every key shows as itself";
  EXPECT_FALSE(LocalizationManager::Exists("100141"));
}

TEST_F(LocalizationTest, ResolvesReferences) {
  ASSERT_TRUE(LocalizationManager::BundleLoadDictionary());
  struct Case {
    const char* reference;
    TextArgs args;
    const char* expected;
  };
  // Arguments fill placeholders by index, not by order of appearance: row 200 is "{1} and {0}", so
  // x and y give "y and x". With x alone, {1} has no value and the whole result is the format
  // error.
  const Case cases[] = {
      {"#{100140}", {3}, "Missed 3!\nTry again"},
      {"#{100141}", {}, "Critical"},
      {"#{200}", {"x"}, StrDictionary::kFormatError},
      {"#{200}", {"x", "y"}, "y and x"},
      {"#{999}", {}, "999"},
      {"#a", {}, "#a -- ServerDictionaryFormat ERROR2 Length < 3"},
      {"Refresh Time : {0}", {3}, "Refresh Time : 3"},
      {"", {}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StrDictionary::GetDictionaryString(c.reference, c.args), c.expected) << c.reference;
  EXPECT_EQ(StrDictionary::GetClientDictionaryString("", {}), StrDictionary::kEmptyKeyError);
  // The parts are split at each star: the first is the template and the rest are its arguments,
  // themselves resolved when they are references. Here {0} becomes Critical and {1} becomes 7.
  EXPECT_EQ(StrDictionary::GetServerDictionaryString("#{200}*#{100141}*7"), "7 and Critical");
  EXPECT_EQ(StrDictionary::GetServerDictionaryString("#{100140}"), "Missed {0}!\nTry again");
  EXPECT_EQ(StrDictionary::GetServerDictionaryString("plain"), "plain");
}

TEST_F(LocalizationTest, AMissingTableLeavesKeysAsThemselves) {
  WriteContent("Data/Localization.csv", "only one cell\n");
  EXPECT_FALSE(LocalizationManager::BundleLoadDictionary());
  EXPECT_EQ(StrDictionary::GetDictionaryString("#{100141}", {}), "100141");
}

}  // namespace
