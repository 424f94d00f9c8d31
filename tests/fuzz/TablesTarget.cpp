/*
 * Feeds table texts through the typed row readers and through the parsers for lists held in cells.
 * The constructor builds one reader per row type; Seeds puts a line naming the table before each
 * text, and Run splits that line off again to pick the reader. The same body then goes through
 * that reader and, as bare cells, through the list parsers. What they return is dropped, since a
 * run only has to come through.
 */
#include "tests/fuzz/Target.h"

#include "game/core/tables/AIData.h"
#include "game/core/tables/ActionData.h"
#include "game/core/tables/AnalyticsData.h"
#include "game/core/tables/BuildingData.h"
#include "game/core/tables/ChooseMapData.h"
#include "game/core/tables/CsvReader.h"
#include "game/core/tables/DamageBoardTypeData.h"
#include "game/core/tables/DataReader.h"
#include "game/core/tables/DropData.h"
#include "game/core/tables/EffInfoData.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/EventData.h"
#include "game/core/tables/ExpData.h"
#include "game/core/tables/GameProcessData.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/ListParse.h"
#include "game/core/tables/LoadingTipsData.h"
#include "game/core/tables/MailTextData.h"
#include "game/core/tables/MapBlockData.h"
#include "game/core/tables/MapData.h"
#include "game/core/tables/NpcData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/core/tables/ShopData.h"
#include "game/core/tables/SkillData.h"
#include "game/core/tables/SoundData.h"
#include "game/core/tables/TaskInfoData.h"
#include "game/core/tables/TextData.h"
#include "game/core/tables/UpgradeData.h"
#include "game/core/tables/WeatherData.h"
#include "game/core/tables/WeatherEffectData.h"
#include "tests/fuzz/SeedFiles.h"

#include <functional>

namespace fuzz {

namespace {

/// Reads a table's text as the game reads that table: rows, then keyed and grouped as the caches key them.
struct TableKind {
  // Serves twice: as the file name without .txt in Seeds, and as the tag that Run compares with an
  // input's first line.
  const char* name;
  std::function<void(const std::string&)> read;
};

template <class K, class T>
TableKind Kind(const char* keyColumn = "ID") {
  // The lambda holds keyColumn as a bare pointer, so that text has to outlive the kind; the string
  // literals used in this file do.
  return {T::kTableName, [keyColumn](const std::string& text) {
            auto rows = DataReader::ImportText<T>(T::kTableName, text);
            auto table = DataReader::LoadTable<K, T>(rows, keyColumn);
            (void)DataReader::LoadTableList<K, T>(rows, keyColumn);
            for (const K& key : table.Keys()) (void)DataReader::GetTableRow(table, key);
          }};
}

/// Every cell also read as the lists that cells hold.
void ReadCellLists(const std::string& text) {
  // Parses the text afresh without a row type, so the list parsers get cells of whatever column,
  // including those that hold no list.
  CsvReader reader(text);
  std::vector<std::string> cells;
  std::vector<int> first, second;
  while (reader.ReadRecord(cells)) {
    for (const std::string& cell : cells) {
      (void)ListParse::Ints(cell, ';', "cell");
      (void)ListParse::Records(cell, ';', '_', 1, 4, "cell");
      ListParse::Pairs(cell, ';', '_', first, second, "cell");
    }
  }
}

class TablesTarget : public Target {
 public:
  explicit TablesTarget(std::string dataFolder) : mFolder(std::move(dataFolder)) {
    // The order counts for inputs without a known tag, which get their table by position: adding,
    // removing or moving a kind can change how such an input is read when it is run again.
    mKinds = {Kind<int, ItemData>(),
              Kind<int, MapData>(),
              Kind<int, SceneItemData>(),
              Kind<int, EquipData>(),
              Kind<int, MapBlockData>(),
              Kind<std::string, ActionData>(),
              Kind<int, SkillData>(),
              Kind<int, EffInfoData>(),
              Kind<int, NpcData>(),
              Kind<int, AIData>(),
              Kind<int, DropData>(),
              Kind<int, BuildingData>(),
              Kind<int, WeatherEffectData>(),
              Kind<int, ChooseMapData>(),
              Kind<int, WeatherData>(),
              Kind<int, UpgradeData>(),
              Kind<int, ExpData>(),
              Kind<int, GameProcessData>(),
              Kind<int, EventData>(),
              Kind<int, TaskInfoData>(),
              Kind<int, ShopData>(),
              Kind<int, MailTextData>(),
              Kind<int, SoundData>("Id"),
              Kind<int, TextData>(),
              Kind<int, LoadingTipsData>(),
              Kind<int, AnalyticsData>(),
              Kind<int, DamageBoardTypeData>()};
  }

  std::vector<std::string> Seeds() override {
    std::vector<std::string> seeds;
    for (const TableKind& kind : mKinds) {
      std::string text = ReadSeedFile(mFolder + "/" + kind.name + ".txt");
      // The whole table, and its head with a few rows, where edits land on the rows more often.
      seeds.push_back(Tagged(kind.name, text));
      seeds.push_back(Tagged(kind.name, FirstLines(text, 8)));
    }
    return seeds;
  }

  void Run(const std::string& input) override {
    // The first line names the table the rest is read as; an input whose tag was broken is read as some table.
    size_t end = input.find('\n');
    // Without a line end, end is npos: the whole input becomes the tag and the body stays empty.
    std::string tag = input.substr(0, end);
    std::string body = end == std::string::npos ? std::string() : input.substr(end + 1);
    // The fallback depends on the input's length alone, so a given input is read as the same table
    // each time: with 27 kinds, 100 bytes give 100 % 27 = 19, which is TaskInfoData. The modulo
    // needs at least one kind.
    const TableKind* chosen = &mKinds[input.size() % mKinds.size()];
    for (const TableKind& kind : mKinds)
      if (tag == kind.name) chosen = &kind;
    chosen->read(body);
    ReadCellLists(body);
  }

 private:
  static std::string Tagged(const char* name, const std::string& text) { return std::string(name) + "\n" + text; }

  std::string mFolder;
  std::vector<TableKind> mKinds;
};

}  // namespace

std::unique_ptr<Target> MakeTablesTarget(const std::string& dataFolder) {
  return std::make_unique<TablesTarget>(dataFolder);
}

}  // namespace fuzz
