/*
 * Resolves text references in three forms: a plain format, a single key, and a key followed by
 * arguments separated by "*". Key forms drop the wrapping characters, fetch the text from
 * LocalizationManager, fill its placeholders through TextFormat and then turn break marks into
 * newlines. Failures come back as visible text instead of an exception or an empty label.
 */
#include "game/core/text/StrDictionary.h"

#include "engine/core/Log.h"
#include "game/core/tables/ListParse.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/text/TextFormat.h"

namespace {
constexpr size_t kMinKeyLength = 3;  // "#{" and "}" around at least nothing
constexpr const char* kLineBreakMark = "#r";

// "#{100140}" gives "100140": the first two characters and the last are dropped, whatever they are.
std::string InnerKey(const std::string& key) { return key.substr(2, key.size() - kMinKeyLength); }
}  // namespace

std::string StrDictionary::GetDictionaryString(const std::string& keystr, const TextArgs& args) {
  if (keystr.empty()) return "";
  if (keystr.front() == '#') return GetClientDictionaryString(keystr, args);
  std::string text;
  if (TextFormat::TryFormat(keystr, args, text)) return text;
  // A plain reference is the game's own format; a broken one shows as written rather than not at all.
  engine::Log::Error(engine::Str("Bad text format: ", keystr));
  return keystr;
}

std::string StrDictionary::GetClientDictionaryString(const std::string& key, const TextArgs& args) {
  if (key.empty()) return kEmptyKeyError;
  // InnerKey relies on this check: on a one-character key its substr would start past the end and
  // throw.
  if (key.size() < kMinKeyLength) return key + kShortKeyError;
  std::string text;
  // An unknown key comes back from Get as itself, so "#{100140}" without a row shows "100140" and
  // not the format error.
  if (!TextFormat::TryFormat(LocalizationManager::Get(InnerKey(key)), args, text)) return kFormatError;
  // Breaks are replaced after formatting, so a mark inside an argument becomes a newline too.
  return TextFormat::ReplaceAll(std::move(text), kLineBreakMark, "\n");
}

std::string StrDictionary::GetServerDictionaryString(const std::string& keystr) {
  if (keystr.empty()) return kEmptyKeyError;
  if (keystr.front() != '#') return keystr;
  size_t star = keystr.find('*', 1);
  if (star == std::string::npos) {
    if (keystr.size() < kMinKeyLength) return keystr + kShortKeyError;
    // Without a "*" the text is not formatted, so placeholders and doubled braces in it show as
    // written.
    return TextFormat::ReplaceAll(LocalizationManager::Get(InnerKey(keystr)), kLineBreakMark, "\n");
  }
  // "#{100140}*5*#{200}" splits into the head "#{100140}" and the pieces "5" and "#{200}", the
  // second of which is localised before it is filled in.
  std::string head = keystr.substr(0, star);
  std::vector<std::string> pieces;
  std::string tail = keystr.substr(star + 1);
  for (std::string_view piece : ListParse::Split(tail, '*')) pieces.emplace_back(piece);
  if (star + 1 == keystr.size()) pieces.emplace_back();  // a trailing "*" still passes one empty argument
  TextArgs args;
  auto resolved = ParseArgs(pieces);
  // ParseArgs gives no value only when it is passed none, so the dereference holds here. Arguments
  // arrive as texts, so a digit count has no effect on them: "{0:D2}" with "5" writes "5".
  for (auto& arg : *resolved) args.emplace_back(arg);
  return GetClientDictionaryString(head, args);
}

std::optional<std::vector<std::string>> StrDictionary::ParseArgs(const std::optional<std::vector<std::string>>& all) {
  if (!all) return std::nullopt;
  std::vector<std::string> resolved = *all;
  for (std::string& element : resolved)
    if (!element.empty() && element.front() == '#') element = GetClientDictionaryString(element, {});
  return resolved;
}
