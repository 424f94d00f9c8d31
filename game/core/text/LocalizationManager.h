#pragma once
// The localisation table: one row per text key, one column per language, read from "Data/Localization" once at the
// end of the start-up load. The language stored under "Language" ("English" unless changed) is selected right after,
// and lookups fall back to the key itself whenever there is no text to give.

#include <map>
#include <string>
#include <string_view>
#include <vector>

class LocalizationManager {
 public:
  /// The text asset of the shipped table.
  static constexpr const char* kAssetPath = "Data/Localization";
  /// The text asset that a game without downloads would carry instead.
  static constexpr const char* kBaseAssetPath = "LocalizationBase";
  /// Key of the header row, whose texts are the language names.
  static constexpr const char* kHeaderKey = "KEY";
  static constexpr const char* kDefaultLanguage = "English";
  /// Preference key of the chosen language.
  static constexpr const char* kLanguageKey = "Language";

  /// Loads "Data/Localization" and selects the stored language; false when it is missing or has no language.
  static bool BundleLoadDictionary();
  /// The same from "LocalizationBase".
  static bool ResourceLoadDictionary();
  /// Loads the table when it is still empty, then selects a language; false for an empty name or a failed load.
  static bool LoadAndSelect(const std::string& value);
  /// Reads a whole table text; false when its header has fewer than two cells.
  static bool LoadCSV(std::string_view text);
  /// Adds one row: cell 0 the key, the rest its texts. Rows of one cell or none are ignored.
  static void AddCSV(const std::vector<std::string>& values);
  /// Selects a language by its exact name in the header; false (and no language at all) when it is not there.
  static bool SelectLanguage(const std::string& language);
  /// The key's text in the selected language, or the key itself when there is none.
  static std::string Get(const std::string& key);
  static std::string Localize(const std::string& key) { return Get(key); }
  /// Whether a language is selected and the key is in the table.
  static bool Exists(const std::string& key);
  static const std::string& Language();

 private:
  static bool LoadFrom(const char* path);
};
