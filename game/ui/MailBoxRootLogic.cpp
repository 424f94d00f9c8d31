/*
 * Keeps the mail window in step with the player's own mail list, which it sorts and reads but does
 * not copy. Reset is the one redraw path: it grows the rows to fit, sorts the mails, binds row i
 * to mail i and taps the first row. Selecting a row remembers it and its mail, and the delete and
 * collect buttons act on that remembered mail. Both then run Reset again with the stored building
 * icon. Opening the window stops game time and closing it starts it again.
 */
#include "game/ui/MailBoxRootLogic.h"

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "engine/widget/Button.h"
#include "engine/widget/Grid.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/MailTextData.h"
#include "game/services/Platform.h"
#include "game/state/MailGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/MailBoxItem.h"
#include "game/ui/MiniMapUILogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <string>

void MailBoxRootLogic::Describe(engine::Fields<MailBoxRootLogic>& fields) {
  fields.Optional("MailItemList", &MailBoxRootLogic::MailItemList);
  fields.Optional("TitleLabel", &MailBoxRootLogic::TitleLabel);
  fields.Optional("DescLabel", &MailBoxRootLogic::DescLabel);
  fields.Optional("ItemIconPic", &MailBoxRootLogic::ItemIconPic);
  fields.Optional("ItemNumLabel", &MailBoxRootLogic::ItemNumLabel);
  fields.Optional("CollectBtn", &MailBoxRootLogic::CollectBtn);
  fields.Optional("DeleteBtn", &MailBoxRootLogic::DeleteBtn);
  fields.Optional("MailItemGride", &MailBoxRootLogic::MailItemGride);
  fields.Optional("InfoRoot", &MailBoxRootLogic::InfoRoot);
  fields.Handler("OnClickDeleteBtn", &MailBoxRootLogic::OnClickDeleteBtn);
  fields.Handler("OnClickCollectBtn", &MailBoxRootLogic::OnClickCollectBtn);
  fields.Handler("OnClickCloseBtn", &MailBoxRootLogic::OnClickCloseBtn);
}

// The row list only grows. After deletions the spare rows are switched off and used again when
// more mails arrive.
void MailBoxRootLogic::Reset(engine::Sprite* itemPic) {
  BuildingIconPic = itemPic;
  auto& mails = PlayerData().MailBoxDataList;
  if (!MailItemList.empty() && MailItemList.front()) {
    engine::Object& first = MailItemList.front()->GetObject();
    // With 3 rows and 5 mails this adds two clones, named "3" and "4", because the name is taken
    // before the row is appended.
    while (MailItemList.size() < mails.size()) {
      engine::Object* clone = engine::World::Current().Clone(first, first.Parent());
      // The list did not grow, so without this exit the loop would never end. Mails past the last
      // row are then not listed.
      if (!clone) break;
      clone->SetName(std::to_string(MailItemList.size()));  // the template row is "0"; clones count on
      clone->SetLocalPosition(engine::Vec3(0.0f));
      clone->SetLocalScale(engine::Vec3(1.0f));
      MailItemList.push_back(clone->GetComponent<MailBoxItem>());
    }
  }
  // Sorts the player's list itself, not a copy, so the new order outlives the window. New mail
  // comes first, later ReceiveTime before earlier: read at 50, new at 10 and new at 30 become new
  // 30, new 10, read 50. Equal mails keep their order.
  std::stable_sort(mails.begin(), mails.end(), [](const auto& a, const auto& b) {
    if (a->IsNew != b->IsNew) return a->IsNew;
    return a->ReceiveTime > b->ReceiveTime;
  });
  for (size_t i = 0; i < MailItemList.size(); ++i) {
    if (!MailItemList[i]) continue;
    bool shown = i < mails.size();
    MailItemList[i]->GetObject().SetActive(shown);
    if (shown) MailItemList[i]->Reset(mails[i]);
  }
  if (MailItemGride) MailItemGride->Reposition();
  // Drops the old selection's data first, so an emptied mailbox ends with the panel hidden and no
  // deleted mail still held.
  ResetMailInfo(nullptr);
  if (!mails.empty() && !MailItemList.empty() && MailItemList.front()) MailItemList.front()->OnClickItem();
}

// The old row is unselected before the new one is selected. Tapping the selected row again
// therefore leaves it selected.
void MailBoxRootLogic::OnClickMailItem(MailBoxItem& mailItem) {
  if (mCurItem) mCurItem->UnSelectItem();
  mCurItem = &mailItem;
  mailItem.SelectItem();
  ResetMailInfo(mailItem.CurData());
}

void MailBoxRootLogic::ResetMailInfo(const std::shared_ptr<MailGameData>& data) {
  mCurMailData = data;
  if (InfoRoot) InfoRoot->SetActive(data != nullptr);
  if (!data) return;
  const auto& text = data->TextData();
  if (TitleLabel) TitleLabel->SetText(text ? text->MailName : "");
  if (DescLabel) DescLabel->SetText(text ? text->Text : "");
  // An item needs both an id and a number, so the shorter list decides: 3 ids with 2 numbers show
  // 2 items. The icons and labels beyond that are switched off below.
  size_t items =
      data->HasItems() && data->ItemNumList ? std::min(data->ItemIdList->size(), data->ItemNumList->size()) : 0;
  for (size_t i = 0; i < ItemIconPic.size(); ++i) {
    bool shown = i < items;
    if (ItemIconPic[i]) {
      ItemIconPic[i]->GetObject().SetActive(shown);
      if (shown) {
        auto item = DataManager::GetItemDataById((*data->ItemIdList)[i]);
        ItemIconPic[i]->SetSpriteName(item ? item->BackPackIcon : "");
        ItemIconPic[i]->MakePixelPerfect();
      }
    }
    if (i < ItemNumLabel.size() && ItemNumLabel[i]) {
      ItemNumLabel[i]->GetObject().SetActive(shown);
      if (shown) ItemNumLabel[i]->SetText(std::to_string((*data->ItemNumList)[i]));
    }
  }
  if (CollectBtn) CollectBtn->SetIsEnabled(data->HasItems());
  if (DeleteBtn) DeleteBtn->SetIsEnabled(data->IsCanDelete);
}

void MailBoxRootLogic::OnClickDeleteBtn() {
  PlayerData().DeleteMail(mCurMailData);
  Reset(BuildingIconPic.Get());
}

void MailBoxRootLogic::OnClickCollectBtn() {
  // When nothing was collected the list is unchanged, so neither the rows nor the back pack are
  // redrawn.
  if (!PlayerData().CollectMail(mCurMailData)) return;
  Reset(BuildingIconPic.Get());
  UIManager::UpdateBackPackUI();
}

void MailBoxRootLogic::OnClickCloseBtn() {
  if (BuildingIconPic) BuildingIconPic->SetSpriteName(PlayerData().GetMailPic());
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::MailBoxRoot);
}

void MailBoxRootLogic::OnEnable() {
  UIBase<MailBoxRootLogic>::OnEnable();
  MiniMapUILogic::ShowPicture(false);
  // OnDisable must keep undoing this, or game time would stay at zero after the window is gone.
  engine::Time::SetTimeScale(0.0f);
  Platform::showFeatureView();
}

void MailBoxRootLogic::OnDisable() {
  MiniMapUILogic::ShowPicture(true);
  engine::Time::SetTimeScale(1.0f);
  Platform::hideFeatureView();
  UIBase<MailBoxRootLogic>::OnDisable();
}
