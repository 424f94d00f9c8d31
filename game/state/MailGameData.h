#pragma once
// One mail: a text, optional attached items, and whether it is new and may be deleted.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class MailTextData;

class MailGameData {
 public:
  MailGameData(int mailId, const std::optional<std::vector<int>>& idList,
               const std::optional<std::vector<int>>& numList, bool isNew, int64_t receiveTime, bool isCanDelete);

  /// The title and text row, looked up on first use.
  const std::shared_ptr<MailTextData>& TextData();
  /// Whether items are still attached.
  bool HasItems() const { return ItemIdList && !ItemIdList->empty(); }

  int MailTextID = 0;
  std::optional<std::vector<int>> ItemIdList;
  std::optional<std::vector<int>> ItemNumList;
  bool IsNew = true;
  bool IsCanDelete = false;
  int64_t ReceiveTime = 0;  // wall-clock second

 private:
  std::shared_ptr<MailTextData> mTextData;
};
