/*
 * Keeps one process-wide table of texts and the selected language, held as a column index. Loading
 * turns each CSV row into a map entry from key to texts, and the header row is stored the same way
 * under a fixed key. Selecting a language searches that header entry for the name and remembers
 * its position, which lookups then use on the row of their key. An index of -1 means no language
 * is selected, and lookups then give back the key.
 */
#include "game/core/text/LocalizationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "engine/storage/Prefs.h"
#include "game/core/tables/CsvReader.h"

#include <unordered_map>

namespace {
constexpr size_t kMinHeaderCells = 2;  // the key column and at least one language
constexpr const char* kLocalizeMessage = "OnLocalize";

struct Dictionary {
  std::unordered_map<std::string, std::vector<std::string>> mDictionary;
  int mLanguageIndex = -1;
  std::string mLanguage;
};

// Built on first call, so the table can be used from any point of start-up without depending on
// initialisation order.
Dictionary& TheDictionary() {
  static Dictionary dictionary;
  return dictionary;
}

std::string StoredLanguage() {
  if (!engine::Prefs::Exists()) return LocalizationManager::kDefaultLanguage;
  return engine::Prefs::Current().GetString(LocalizationManager::kLanguageKey, LocalizationManager::kDefaultLanguage);
}
void StoreLanguage(const std::string& language) {
  if (engine::Prefs::Exists()) engine::Prefs::Current().SetString(LocalizationManager::kLanguageKey, language);
}
}  // namespace

// True means the table was read. If the stored language is not among its columns, no language is
// selected and keys still show as themselves.
bool LocalizationManager::LoadFrom(const char* path) {
  auto asset = engine::Resources::Load<engine::TextAsset>(path);
  if (!asset || !LoadCSV(asset->Text())) {
    // Without a table no language is selected, so every key shows as itself.
    TheDictionary().mLanguageIndex = -1;
    return false;
  }
  SelectLanguage(StoredLanguage());
  return true;
}

bool LocalizationManager::BundleLoadDictionary() { return LoadFrom(kAssetPath); }
bool LocalizationManager::ResourceLoadDictionary() { return LoadFrom(kBaseAssetPath); }

bool LocalizationManager::LoadAndSelect(const std::string& value) {
  if (value.empty()) return false;
  // A successful LoadCSV leaves at least the header row in the map, so an empty map means no table
  // was loaded. A table loaded from either asset path is kept.
  if (TheDictionary().mDictionary.empty()) {
    auto asset = engine::Resources::Load<engine::TextAsset>(kAssetPath);
    if (!asset || !LoadCSV(asset->Text())) return false;
  }
  return SelectLanguage(value);
}

// The old table survives a bad header, because the clear comes after the check. The language index
// is not touched here, so a caller has to select a language afterwards: the new header may order
// the columns differently.
bool LocalizationManager::LoadCSV(std::string_view text) {
  CsvReader reader(text);
  std::vector<std::string> header;
  if (!reader.ReadRecord(header) || header.size() < kMinHeaderCells) return false;
  // The first header cell is overwritten whatever it says, since SelectLanguage looks the names up
  // under this key. The header is added first, so a later row with the same key is dropped as a
  // duplicate.
  header[0] = kHeaderKey;
  TheDictionary().mDictionary.clear();
  AddCSV(header);
  std::vector<std::string> row;
  while (reader.ReadRecord(row)) AddCSV(row);
  return true;
}

void LocalizationManager::AddCSV(const std::vector<std::string>& values) {
  if (values.size() < kMinHeaderCells) return;
  auto& texts = TheDictionary().mDictionary;
  // Of two rows with one key the first stays, as in the tables.
  if (texts.count(values[0])) {
    engine::Log::Warn(values[0]);
    return;
  }
  // The key is left out of the texts, so language 0 is cell 1. With header "KEY,English,French",
  // the row "7,Yes,Oui" is stored as "7" with "Yes" at 0 and "Oui" at 1.
  texts.emplace(values[0], std::vector<std::string>(values.begin() + 1, values.end()));
}

bool LocalizationManager::SelectLanguage(const std::string& language) {
  Dictionary& dictionary = TheDictionary();
  dictionary.mLanguageIndex = -1;
  auto header = dictionary.mDictionary.find(kHeaderKey);
  if (header == dictionary.mDictionary.end()) return false;
  const auto& names = header->second;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] != language) continue;
    // Index and name are set before the broadcast, so a listener that calls Get during it already
    // receives the new language.
    dictionary.mLanguageIndex = static_cast<int>(i);
    dictionary.mLanguage = language;
    StoreLanguage(language);
    // Labels that show keys refresh themselves on this message.
    if (engine::Engine::Exists()) engine::Engine::Current().GetWorld().Broadcast(kLocalizeMessage);
    return true;
  }
  return false;
}

std::string LocalizationManager::Get(const std::string& key) {
  const Dictionary& dictionary = TheDictionary();
  if (dictionary.mLanguageIndex < 0) return key;
  auto it = dictionary.mDictionary.find(key);
  // A row may have fewer cells than the header; a language beyond its end falls back to the key. A
  // cell that is present but empty is returned as empty text.
  if (it == dictionary.mDictionary.end() || dictionary.mLanguageIndex >= static_cast<int>(it->second.size()))
    return key;
  return it->second[dictionary.mLanguageIndex];
}

bool LocalizationManager::Exists(const std::string& key) {
  const Dictionary& dictionary = TheDictionary();
  return dictionary.mLanguageIndex >= 0 && dictionary.mDictionary.count(key) != 0;
}

// The name last selected with success; a failed selection resets the index but leaves this name as
// it was.
const std::string& LocalizationManager::Language() { return TheDictionary().mLanguage; }
