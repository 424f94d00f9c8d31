#pragma once
// The rows of one table keyed by a column, in the order of the file. Rows are shared and never move: whoever
// holds one keeps it, and the map rows are written to by the windows.

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class T>
class Table {
 public:
  using Row = std::shared_ptr<T>;

  /// Adds a row under a key; false, and nothing added, when the key is taken.
  bool Add(const K& key, Row row) {
    if (mIndex.count(key)) return false;
    mIndex.emplace(key, mRows.size());
    mRows.emplace_back(key, std::move(row));
    return true;
  }
  /// The row of a key, or null.
  Row Find(const K& key) const {
    auto it = mIndex.find(key);
    return it == mIndex.end() ? nullptr : mRows[it->second].second;
  }
  bool Contains(const K& key) const { return mIndex.count(key) != 0; }
  size_t Size() const { return mRows.size(); }
  bool Empty() const { return mRows.empty(); }
  /// Keys and rows in file order.
  const std::vector<std::pair<K, Row>>& Entries() const { return mRows; }
  /// New lists of the keys and of the rows, in file order.
  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(mRows.size());
    for (auto& entry : mRows) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Row> Rows() const {
    std::vector<Row> rows;
    rows.reserve(mRows.size());
    for (auto& entry : mRows) rows.push_back(entry.second);
    return rows;
  }

 private:
  std::vector<std::pair<K, Row>> mRows;
  std::unordered_map<K, size_t> mIndex;
};
