#pragma once
// Numbered placeholders in the game's texts: "{0}" takes the first argument, "{1:D2}" the second written with at
// least two digits (-5 gives "-05"), "{0,6}" pads to six characters on the left ("{0,-6}" on the right), "{0:F1}"
// writes one decimal. "{{" and "}}" stand for single braces. A placeholder without an argument, or one that is
// malformed, makes the whole format fail, so callers can show their own error text.

#include "game/core/text/TextArg.h"

#include <string>
#include <string_view>

class TextFormat {
 public:
  /// Fills the placeholders of format; false (out unspecified) when the format or an argument is wrong.
  static bool TryFormat(std::string_view format, const TextArgs& args, std::string& out);
  /// The same, giving the format itself unchanged when it fails.
  static std::string Format(std::string_view format, const TextArgs& args);
  /// Replaces every occurrence of from by to.
  static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
};
