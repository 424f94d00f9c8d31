/*
 * Follows table text from characters to keyed rows. CsvReader cuts the text into records of cells,
 * and DataReader matches the header's names to the fields a row type lists in Columns, converts
 * the cells and returns the rows, plain, keyed or grouped. The DataReader tests write their file
 * into the content folder before loading it, and two small row types stand in for the game's own.
 * Log lines are compared word for word, so a change to a message shows up here.
 */
#include "game/core/tables/CsvReader.h"
#include "game/core/tables/DataReader.h"
#include "tests/game/core/LogCapture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// A row with one column of each kind the reader binds.
class ProbeRow {
 public:
  static constexpr const char* kTableName = "ProbeRow";
  // Ties each header name to a member. The order here need not match the file's, since columns are
  // found by name.
  static void Columns(TableColumns<ProbeRow>& c) {
    c.Int("ID", &ProbeRow::ID);
    c.Int("Stack", &ProbeRow::Stack);
    c.Float("Weight", &ProbeRow::Weight);
    c.Byte("Bits", &ProbeRow::Bits);
    c.Text("Note", &ProbeRow::Note);
  }
  // The defaults are all non-zero, so a field that kept its default can be told from one set to 0
  // by a failed conversion.
  int ID = -1;
  int Stack = 1;
  float Weight = 2.5f;
  uint8_t Bits = 7;
  std::string Note = "none";
};

// One text and the records it must be cut into, each a list of cells.
struct CsvCase {
  const char* name;
  const char* text;
  std::vector<std::vector<std::string>> records;
};

// The texts are C++ literals: \\n is a backslash followed by n in the table, while \n is a real
// line end.
TEST(CsvReader, CutsRecordsByTheTableRules) {
  const CsvCase cases[] = {
      {"plain cells", "a,b,c", {{"a", "b", "c"}}},
      {"spaces are kept", " a , b", {{" a ", " b"}}},
      {"empty middle cell", "a,,b", {{"a", "", "b"}}},
      {"a comma ending the line adds no cell", "a,b,", {{"a", "b"}}},
      {"two commas at the end keep one empty cell", "a,b,,", {{"a", "b", ""}}},
      {"quoted commas stay in the cell", "*,\"1,5;2,3\",x", {{"*", "1,5;2,3", "x"}}},
      {"doubled quotes stand for one", "\"say \"\"hi\"\"\",z", {{"say \"hi\"", "z"}}},
      {"backslash-n is a line break", "a\\nb,c", {{"a\nb", "c"}}},
      {"a quoted cell spans lines", "\"one\ntwo\",x\nnext", {{"one\ntwo", "x"}, {"next"}}},
      {"blank lines and CRLF make no records", "a\r\n\r\n\n  b\r\nc", {{"a"}, {"  b"}, {"c"}}},
      {"control characters before a record are skipped", "\t\ta,b", {{"a", "b"}}},
      {"an empty quoted cell", "\"\",x", {{"", "x"}}},
  };
  for (const auto& c : cases) {
    CsvReader reader(c.text);
    std::vector<std::vector<std::string>> records;
    // One vector serves all records and is copied on each push. Cells left over from the record
    // before would show, as in the case where {"next"} follows a record of two cells.
    std::vector<std::string> cells;
    while (reader.ReadRecord(cells)) records.push_back(cells);
    EXPECT_EQ(records, c.records) << c.name;
  }
}

class DataReaderTest : public testing_support::EngineFixture {};

TEST_F(DataReaderTest, BindsColumnsByNameAndKeepsDefaultsForBlankCells) {
  // The header is the first line whose first cell starts with the marker; the * in the second cell
  // of the comment line does not count. Data records need the marker too, and *second has it,
  // which leaves three rows.
  WriteContent("Data/ProbeRow.csv",
               "comment before the header,*,ignored\n"
               "*,Note,ID,Unknown,Weight,Stack\n"
               "*,\"a, b\",10,zz,0.5\n"    // Stack blank: the record is one cell short
               "not a data record,11,1\n"  // first cell without the marker
               ",12,1\n"                   // empty first cell
               "*,,13,,,4,extra,cells\n"   // blank cells keep defaults, extra cells are ignored
               "*second,x\\ny,14,, 1.5 ,\t3\t\n");
  auto rows = DataReader::LoadImportData<ProbeRow>("ProbeRow");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->ID, 10);
  EXPECT_EQ(rows[0]->Note, "a, b");
  EXPECT_FLOAT_EQ(rows[0]->Weight, 0.5f);
  EXPECT_EQ(rows[0]->Stack, 1);
  // The blank Note and Weight keep "none" and 2.5, while the 4 still lands in Stack because blank
  // cells hold their place.
  EXPECT_EQ(rows[1]->ID, 13);
  EXPECT_EQ(rows[1]->Note, "none");
  EXPECT_FLOAT_EQ(rows[1]->Weight, 2.5f);
  EXPECT_EQ(rows[1]->Stack, 4);
  EXPECT_EQ(rows[2]->Note, "x\ny");
  EXPECT_FLOAT_EQ(rows[2]->Weight, 1.5f) << "white space around a number is allowed";
  EXPECT_EQ(rows[2]->Stack, 3);
  // The file has no Bits column at all, so the default stays.
  EXPECT_EQ(rows[2]->Bits, 7);
}

// A failed conversion sets the field to 0 instead of leaving the default, and the row is still
// loaded. 300 fails because a byte ends at 255. Blank cells, such as Weight and Bits in the second
// row, are no failure and log nothing here.
TEST_F(DataReaderTest, CellsThatDoNotConvertAreLoggedAndGiveZero) {
  WriteContent("Data/ProbeRow.csv",
               "*,ID,Stack,Weight,Bits\n"
               "*,100012,ten,1.5.2,300\n"
               "*,100013,1.5,,\n");
  LogCapture log;
  auto rows = DataReader::LoadImportData<ProbeRow>("ProbeRow");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->Stack, 0);
  EXPECT_FLOAT_EQ(rows[0]->Weight, 0.0f);
  EXPECT_EQ(rows[0]->Bits, 0);
  EXPECT_EQ(rows[1]->Stack, 0) << "a fraction is no whole number";
  // Each message names the table, the field, the cell's own text and the row's ID, so the cell can
  // be found in the file.
  EXPECT_TRUE(log.Contains("error datafile=ProbeRow fieldinfo=Stack fieldinfoValue=ten  ID 100012"));
  EXPECT_TRUE(log.Contains("error datafile=ProbeRow fieldinfo=Weight fieldinfoValue=1.5.2  ID 100012"));
  EXPECT_TRUE(log.Contains("error datafile=ProbeRow fieldinfo=Bits fieldinfoValue=300  ID 100012"));
  EXPECT_TRUE(log.Contains("error datafile=ProbeRow fieldinfo=Stack fieldinfoValue=1.5  ID 100013"));
}

// Rows come back in the order 9, 7, 3, not sorted. The second row with key 7, whose Stack is 4, is
// refused, and the last log line names that key.
TEST_F(DataReaderTest, KeyingKeepsFileOrderAndTheFirstOfTwoKeys) {
  WriteContent("Data/ProbeRow.csv", "*,ID,Stack\n*,9,1\n*,7,2\n*,3,3\n*,7,4\n");
  LogCapture log;
  auto table = DataReader::LoadTable<int, ProbeRow>("ProbeRow", "ID");
  EXPECT_EQ(table.Keys(), (std::vector<int>{9, 7, 3}));
  EXPECT_EQ(table.Find(7)->Stack, 2);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"ID ID", "ProbeRow", "3", "7"}));
  EXPECT_EQ(log.Lines().back().first, engine::LogLevel::Error);

  // Clears the load's messages, so the check below sees only what the failed lookup writes.
  log.Clear();
  EXPECT_EQ(DataReader::GetTableRow(table, 100012), nullptr);
  EXPECT_TRUE(log.Contains("No Data :: ProbeRow :: 100012"));
}

TEST_F(DataReaderTest, TextKeysGroupsAndMissingFiles) {
  WriteContent("Data/ProbeRow.csv", "*,Note,ID,Stack\n*,run_a,1,5\n*,walk,2,6\n*,run_a,3,5\n");
  auto byNote = DataReader::LoadTable<std::string, ProbeRow>("ProbeRow", "Note");
  EXPECT_EQ(byNote.Find("walk")->ID, 2);
  // run_a occurs twice, and as with whole-number keys the first row is kept.
  EXPECT_EQ(byNote.Find("run_a")->ID, 1);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_TRUE((DataReader::LoadTable<int, ProbeRow>("ProbeRow", "NoSuchField").Empty()));

  auto groups = DataReader::LoadTableList<int, ProbeRow>("ProbeRow", "Stack");
  auto* five = DataReader::GetTableList(groups, 5);
  ASSERT_NE(five, nullptr);
  ASSERT_EQ(five->size(), 2u);
  EXPECT_EQ((*five)[1]->ID, 3);
  // A key without rows gives null, not an empty list, so callers must test the pointer first.
  EXPECT_EQ(DataReader::GetTableList(groups, 4), nullptr);

  EXPECT_TRUE(DataReader::LoadImportData<ProbeRow>("Missing").empty());
  // No record starts with the marker, so there is no header and no rows come back, just as for a
  // missing file.
  WriteContent("Data/NoHeader.csv", "1,2\n3,4\n");
  EXPECT_TRUE(DataReader::LoadImportData<ProbeRow>("NoHeader").empty());
}

/// A row with an enumeration column and a holder of the "_" columns.
class KindRow {
 public:
  // None comes first and so has the value 0, which a cell with an unknown name produces.
  enum class Kind { None, Tree, Stone };
  static constexpr const char* kTableName = "KindRow";
  static void Columns(TableColumns<KindRow>& c) {
    c.Int("ID", &KindRow::ID);
    c.Enum("Kind", &KindRow::Kind, {{"Tree", Kind::Tree}, {"Stone", Kind::Stone}});
    c.Dictionary("Extra", &KindRow::Extra);
  }
  int ID = -1;
  // The default differs from None, so an unknown name can be told from a field that was never set.
  Kind Kind = Kind::Stone;
  std::map<std::string, std::string> Extra;
};

// Names are matched by case, so tree is not Tree. The "_" columns go into the holder under their
// full header names and stay text. A blank cell is stored there as an empty string, where a bound
// column would keep its default.
TEST_F(DataReaderTest, EnumerationsByNameAndUnderscoreColumns) {
  WriteContent("Data/KindRow.csv", "*,ID,Kind,_tint,_size\n*,1,Tree,,big\n*,2,tree,,3\n");
  LogCapture log;
  auto rows = DataReader::LoadImportDicData<KindRow>("KindRow", "Extra");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->Kind, KindRow::Kind::Tree);
  EXPECT_EQ(rows[1]->Kind, KindRow::Kind::None) << "a name that is no member gives the empty value";
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"error datafile=KindRow fieldinfo=Kind fieldinfoValue=tree"}));
  EXPECT_EQ(rows[0]->Extra, (std::map<std::string, std::string>{{"_tint", ""}, {"_size", "big"}}));
  EXPECT_EQ(rows[1]->Extra.at("_size"), "3");
}

}  // namespace
