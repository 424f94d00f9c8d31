#include "game/core/text/TextFormat.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
  const char* format;
  TextArgs args;
  bool ok;
  const char* expected;
};

TEST(TextFormat, FillsPlaceholdersAndReportsBadItems) {
  const FormatCase cases[] = {
      {"{0}", {7}, true, "7"},
      {"Refresh Time : {0}", {"03:10"}, true, "Refresh Time : 03:10"},
      {"{1}-{0}", {1, 2}, true, "2-1"},
      {"{0:D2}:{1:D2}", {int64_t{62}, int64_t{5}}, true, "62:05"},
      {"{0:D2}", {-5}, true, "-05"},
      {"{0:D3}", {7}, true, "007"},
      {"{0:D2}", {123}, true, "123"},
      {"{0}", {0.1f}, true, "0.1"},
      {"{0}", {2.0f}, true, "2"},
      {"{0}", {-3.25f}, true, "-3.25"},
      {"{0:F1}", {2.0f}, true, "2.0"},
      {"{0,4}|{1,-3}|", {7, "a"}, true, "   7|a  |"},
      {"{{{0}}}", {1}, true, "{1}"},
      {"no items", {}, true, "no items"},
      {"{1}", {1}, false, ""},              // no second argument
      {"{0}", {}, false, ""},               // no argument at all
      {"{0", {1}, false, ""},               // unclosed item
      {"}", {}, false, ""},                 // lone closing brace
      {"{x}", {1}, false, ""},              // not an index
      {"{0:D2}", {1.5f}, false, ""},        // digit counts are for whole numbers
      {"{0:Q}", {1}, false, ""},            // unknown format
      {"{0,-1000}", {1}, false, ""},        // padded beyond the widest item
      {"{0,-2147483648}", {1}, false, ""},  // the smallest int, which has no absolute value
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_EQ(TextFormat::TryFormat(c.format, c.args, out), c.ok) << c.format;
    if (c.ok) {
      EXPECT_EQ(out, c.expected) << c.format;
    }
  }
}

}  // namespace
