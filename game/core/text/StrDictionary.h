#pragma once
// Turns the game's text references into display text. A reference that starts with "#" is a key written "#{key}"
// whose localised text is formatted with the arguments, "#r" in it standing for a line break; any other reference is
// itself the format.

#include "game/core/text/TextArg.h"

#include <optional>
#include <string>
#include <vector>

class StrDictionary {
 public:
  static constexpr const char* kEmptyKeyError = "Empty ---key erro!";
  static constexpr const char* kShortKeyError = " -- ServerDictionaryFormat ERROR2 Length < 3";
  static constexpr const char* kFormatError = "formate erro!";

  /// "" for an empty reference; the key form for one starting with "#"; otherwise the reference formatted.
  static std::string GetDictionaryString(const std::string& keystr, const TextArgs& args);
  /// The "#{key}" form.
  static std::string GetClientDictionaryString(const std::string& key, const TextArgs& args);
  /// The "#{key}*arg*arg" form, whose arguments may be keys themselves.
  static std::string GetServerDictionaryString(const std::string& keystr);
  /// Resolves the elements that are keys; the others stay.
  static std::optional<std::vector<std::string>> ParseArgs(const std::optional<std::vector<std::string>>& all);
};
