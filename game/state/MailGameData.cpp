/*
 * Holds a mail's values as given and keeps its text row once the table has returned one.
 */
#include "game/state/MailGameData.h"

#include "game/core/tables/DataManager.h"

MailGameData::MailGameData(int mailId, const std::optional<std::vector<int>>& idList,
                           const std::optional<std::vector<int>>& numList, bool isNew, int64_t receiveTime,
                           bool isCanDelete)
    : MailTextID(mailId),
      ItemIdList(idList),
      ItemNumList(numList),
      IsNew(isNew),
      IsCanDelete(isCanDelete),
      ReceiveTime(receiveTime) {}

const std::shared_ptr<MailTextData>& MailGameData::TextData() {
  // A lookup that finds no row leaves the pointer null, so the next call tries again.
  if (!mTextData) mTextData = DataManager::GetMailTextDataById(MailTextID);
  return mTextData;
}
