#pragma once
// How a row class's columns bind to its fields: one short list per row class, written in its static Columns(), of
// column names (letter case and spaces count) and the members they fill. The table reader reads every file through
// it, and keys the rows by one of its columns.

#include "game/core/util/NumberText.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// How a cell converted into its field.
enum class CellResult { Stored, Failed, FailedEnum };

template <class T>
class TableColumns {
 public:
  struct Column {
    std::string name;
    /// Converts the cell into the field; on failure the field holds its type's empty value.
    std::function<CellResult(T&, const std::string&)> set;
    /// The field as a whole-number key, when it is one.
    std::function<std::optional<int>(const T&)> intKey;
    /// The field as a text key, when it is one.
    std::function<std::optional<std::string>(const T&)> textKey;
  };

  void Int(std::string name, int T::*member) {
    Add(
        std::move(name),
        [member](T& row, const std::string& cell) {
          return Store(row.*member, NumberText::ParseInt(cell, row.*member), 0);
        },
        [member](const T& row) { return std::optional<int>(row.*member); }, nullptr);
  }
  /// A whole-number field reached through an accessor, for columns that fill an array of slots.
  void IntAt(std::string name, std::function<int&(T&)> field) {
    Add(
        std::move(name),
        [field](T& row, const std::string& cell) {
          int& value = field(row);
          return Store(value, NumberText::ParseInt(cell, value), 0);
        },
        [field](const T& row) { return std::optional<int>(field(const_cast<T&>(row))); }, nullptr);
  }
  void Float(std::string name, float T::*member) {
    Add(
        std::move(name),
        [member](T& row, const std::string& cell) {
          return Store(row.*member, NumberText::ParseFloat(cell, row.*member), 0.0f);
        },
        nullptr, nullptr);
  }
  void Byte(std::string name, uint8_t T::*member) {
    Add(
        std::move(name),
        [member](T& row, const std::string& cell) {
          return Store(row.*member, NumberText::ParseByte(cell, row.*member), uint8_t{0});
        },
        [member](const T& row) { return std::optional<int>(row.*member); }, nullptr);
  }
  void Text(std::string name, std::string T::*member) {
    Add(
        std::move(name),
        [member](T& row, const std::string& cell) {
          row.*member = cell;
          return CellResult::Stored;
        },
        nullptr, [member](const T& row) { return std::optional<std::string>(row.*member); });
  }
  /// An enumeration written in the table as the name of one of its members.
  template <class E>
  void Enum(std::string name, E T::*member, std::vector<std::pair<std::string, E>> names) {
    Add(
        std::move(name),
        [member, names = std::move(names)](T& row, const std::string& cell) {
          for (auto& [text, value] : names)
            if (text == cell) {
              row.*member = value;
              return CellResult::Stored;
            }
          row.*member = E{};
          return CellResult::FailedEnum;
        },
        [member](const T& row) { return std::optional<int>(static_cast<int>(row.*member)); }, nullptr);
  }
  /// A row's holder of the "_" columns (column name to cell text), for files read with that form.
  void Dictionary(std::string name, std::map<std::string, std::string> T::*member) {
    mDictionaries.emplace_back(std::move(name), member);
  }

  const Column* Find(std::string_view name) const {
    for (const Column& column : mColumns)
      if (column.name == name) return &column;
    return nullptr;
  }
  std::map<std::string, std::string> T::*FindDictionary(std::string_view name) const {
    for (auto& [dictName, member] : mDictionaries)
      if (dictName == name) return member;
    return nullptr;
  }

 private:
  template <class V>
  static CellResult Store(V& field, bool ok, V empty) {
    if (ok) return CellResult::Stored;
    field = empty;
    return CellResult::Failed;
  }
  void Add(std::string name, std::function<CellResult(T&, const std::string&)> set,
           std::function<std::optional<int>(const T&)> intKey,
           std::function<std::optional<std::string>(const T&)> textKey) {
    mColumns.push_back({std::move(name), std::move(set), std::move(intKey), std::move(textKey)});
  }

  std::vector<Column> mColumns;
  std::vector<std::pair<std::string, std::map<std::string, std::string> T::*>> mDictionaries;
};
