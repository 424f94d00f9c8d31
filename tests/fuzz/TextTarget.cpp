/*
 * Loads an input as the localization table, then looks up the input's own keys and formats the
 * texts found. Run parses the input twice: LoadCSV hands it to LocalizationManager, and a separate
 * CsvReader supplies the language names from the header and the keys from the rows after it.
 */
#include "tests/fuzz/Target.h"

#include "game/core/tables/CsvReader.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/text/TextFormat.h"
#include "tests/fuzz/SeedFiles.h"

namespace fuzz {

namespace {

class TextTarget : public Target {
 public:
  explicit TextTarget(std::string dataFolder) : mFolder(std::move(dataFolder)) {}

  std::vector<std::string> Seeds() override {
    std::string text = ReadSeedFile(mFolder + "/Localization.txt");
    // A second language beside the first, so that a switch of language and short rows come through too.
    return {text, FirstLines(text, 12),
            "KEY,English,Deutsch\n1,Wood {0},Holz {0}\n2,\"{0:D2}:{1:D2}\",x\n3,{0,6}|{1,-4}|{2:F1}\n"};
  }

  void Run(const std::string& input) override {
    LocalizationManager::LoadCSV(input);
    CsvReader reader(input);
    std::vector<std::string> header, cells;
    if (!reader.ReadRecord(header)) return;
    // The key column's heading is tried as a language too: the small seed gives KEY, English and
    // Deutsch.
    for (const std::string& language : header) LocalizationManager::SelectLanguage(language);
    // The lookups below ask for the default language, whichever name the header ended with.
    LocalizationManager::SelectLanguage(LocalizationManager::kDefaultLanguage);
    // The arguments differ in kind, so a number format can meet a text, as {1:D2} in the small
    // seed does with "wood".
    const TextArgs args = {TextArg(3), TextArg("wood"), TextArg(1.5f), TextArg(int64_t{-9000000000})};
    std::string out;
    for (int rows = 0; rows < kRowsLookedUp && reader.ReadRecord(cells); ++rows) {
      if (cells.empty()) continue;
      (void)LocalizationManager::Exists(cells[0]);
      std::string text = LocalizationManager::Get(cells[0]);
      (void)TextFormat::Format(text, args);
      (void)TextFormat::TryFormat(text, {}, out);
      (void)TextFormat::ReplaceAll(text, "{0}", cells[0]);
    }
  }

 private:
  static constexpr int kRowsLookedUp = 64;  // the texts of a table's first rows are formatted
  std::string mFolder;
};

}  // namespace

std::unique_ptr<Target> MakeTextTarget(const std::string& dataFolder) {
  return std::make_unique<TextTarget>(dataFolder);
}

}  // namespace fuzz
