#pragma once
// Reads one table file ("Data/" + its name) into rows and keys them. A row class T has a parameterless constructor
// that sets every default, a static Columns(TableColumns<T>&) that binds its columns, and kTableName.
//
// The header is the first record whose first cell holds "*"; later records count only when their first cell holds
// "*" too, and that marker cell is dropped. Cells bind to columns by position; a blank cell keeps the default, a
// cell that does not convert is logged and gives 0 (or an empty text).

#include "engine/core/Log.h"
#include "game/core/tables/Table.h"
#include "game/core/tables/TableColumns.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class DataReader {
 public:
  /// Where tables live in the resource store.
  static constexpr std::string_view kFolder = "Data/";

  /// The whole text of a table file; empty when there is none.
  static std::string GetBytes(std::string_view fileName);

  /// One new row per data record, in file order.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadImportData(std::string_view fileName) {
    return Import<T>(fileName, RecordsOf(GetBytes(fileName)), nullptr);
  }
  /// The same from a table's text in hand; fileName only names it in the log.
  template <class T>
  static std::vector<std::shared_ptr<T>> ImportText(std::string_view fileName, std::string_view text) {
    return Import<T>(fileName, RecordsOf(text), nullptr);
  }
  /// The same, also gathering every "_" column's cell (blank ones too) into the row's dictionary dicName.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadImportDicData(std::string_view fileName, std::string_view dicName) {
    auto member = Columns<T>().FindDictionary(dicName);
    if (!member) {
      engine::Log::Error(engine::Str(T::kTableName, " has no dictionary ", dicName));
      return LoadImportData<T>(fileName);
    }
    return Import<T>(fileName, RecordsOf(GetBytes(fileName)), member);
  }

  /// The rows of a file keyed by the field named keyName (an int or a text field).
  template <class K, class T>
  static Table<K, T> LoadTable(std::string_view fileName, std::string_view keyName) {
    return LoadTable<K, T>(LoadImportData<T>(fileName), keyName);
  }
  template <class K, class T>
  static Table<K, T> LoadDicTable(std::string_view fileName, std::string_view keyName, std::string_view dicName) {
    return LoadTable<K, T>(LoadImportDicData<T>(fileName, dicName), keyName);
  }
  /// Keys rows; of two rows with one key the first stays and the second is logged.
  template <class K, class T>
  static Table<K, T> LoadTable(const std::vector<std::shared_ptr<T>>& rows, std::string_view keyName) {
    Table<K, T> table;
    auto* column = Columns<T>().Find(keyName);
    if (!column) return table;
    for (size_t i = 0; i < rows.size(); ++i) {
      std::optional<K> key = KeyOf<K>(*column, *rows[i]);
      if (!key) return table;  // a key of the wrong kind keys nothing
      if (table.Add(*key, rows[i])) continue;
      engine::Log::Info(engine::Str(column->name, " ", keyName));
      engine::Log::Info(T::kTableName);
      engine::Log::Info(engine::Str(i));
      engine::Log::Error(engine::Str(*key));
    }
    return table;
  }

  /// The row of a key, or null after the "No Data" line.
  template <class K, class T>
  static std::shared_ptr<T> GetTableRow(const Table<K, T>& table, const K& key) {
    if (auto row = table.Find(key)) return row;
    engine::Log::Warn(engine::Str("No Data :: ", T::kTableName, " :: ", key));
    return nullptr;
  }

  /// Rows grouped by the value of a field, each group in file order; a field the class lacks groups nothing.
  template <class K, class T>
  static std::map<K, std::vector<std::shared_ptr<T>>> LoadTableList(const std::vector<std::shared_ptr<T>>& rows,
                                                                    std::string_view keyName) {
    std::map<K, std::vector<std::shared_ptr<T>>> groups;
    auto* column = Columns<T>().Find(keyName);
    if (!column) return groups;
    for (auto& row : rows)
      if (std::optional<K> key = KeyOf<K>(*column, *row)) groups[*key].push_back(row);
    return groups;
  }
  template <class K, class T>
  static std::map<K, std::vector<std::shared_ptr<T>>> LoadTableList(std::string_view fileName,
                                                                    std::string_view keyName) {
    return LoadTableList<K, T>(LoadImportData<T>(fileName), keyName);
  }
  /// The group of a key, or null.
  template <class K, class T>
  static const std::vector<std::shared_ptr<T>>* GetTableList(const std::map<K, std::vector<std::shared_ptr<T>>>& groups,
                                                             const K& key) {
    auto it = groups.find(key);
    return it == groups.end() ? nullptr : &it->second;
  }

  /// The binding list of a row class, made once.
  template <class T>
  static const TableColumns<T>& Columns() {
    static const TableColumns<T> columns = [] {
      TableColumns<T> made;
      T::Columns(made);
      return made;
    }();
    return columns;
  }

 private:
  /// Every record of a table's text, already cut into cells.
  static std::vector<std::vector<std::string>> RecordsOf(std::string_view text);
  static bool IsMarked(const std::vector<std::string>& record);
  static void LogBadCell(std::string_view fileName, std::string_view field, std::string_view cell, bool withId,
                         std::string_view id);

  template <class K, class T>
  static std::optional<K> KeyOf(const typename TableColumns<T>::Column& column, const T& row) {
    if constexpr (std::is_same_v<K, std::string>) {
      if (!column.textKey) return std::nullopt;
      return column.textKey(row);
    } else {
      if (!column.intKey) return std::nullopt;
      return column.intKey(row);
    }
  }

  template <class T>
  static std::vector<std::shared_ptr<T>> Import(std::string_view fileName,
                                                const std::vector<std::vector<std::string>>& records,
                                                std::map<std::string, std::string> T::*dictionary) {
    std::vector<std::shared_ptr<T>> rows;
    size_t at = 0;
    while (at < records.size() && !(!records[at].empty() && records[at][0].find('*') != std::string::npos)) ++at;
    if (at >= records.size()) return rows;
    const auto& header = records[at];
    const TableColumns<T>& binding = Columns<T>();
    std::vector<const typename TableColumns<T>::Column*> columns;
    for (size_t i = 1; i < header.size(); ++i) columns.push_back(binding.Find(header[i]));
    for (++at; at < records.size(); ++at) {
      const auto& record = records[at];
      if (!IsMarked(record)) continue;
      auto row = std::make_shared<T>();
      std::string_view id = record.size() > 1 ? std::string_view(record[1]) : std::string_view();
      for (size_t i = 0; i < columns.size() && i + 1 < record.size(); ++i) {
        const std::string& cell = record[i + 1];
        if (dictionary && !header[i + 1].empty() && header[i + 1][0] == '_') ((*row).*dictionary)[header[i + 1]] = cell;
        if (cell.empty() || !columns[i]) continue;
        CellResult result = columns[i]->set(*row, cell);
        if (result != CellResult::Stored)
          LogBadCell(fileName, columns[i]->name, cell, result == CellResult::Failed, id);
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }
};
