/*
 * Shows one mail as a row and hands taps on to MailBoxRootLogic. The mail is held by shared
 * pointer, so clearing its new flag here changes it for its other holders too.
 */
#include "game/ui/MailBoxItem.h"

#include "engine/object/Object.h"
#include "engine/widget/Label.h"
#include "game/core/tables/MailTextData.h"
#include "game/state/MailGameData.h"
#include "game/ui/MailBoxRootLogic.h"

void MailBoxItem::Describe(engine::Fields<MailBoxItem>& fields) {
  fields.Optional("NameLabel", &MailBoxItem::NameLabel);
  fields.Optional("TipPic", &MailBoxItem::TipPic);
  fields.Optional("SelectPic", &MailBoxItem::SelectPic);
  fields.Handler("OnClickItem", &MailBoxItem::OnClickItem);
}

void MailBoxItem::Reset(std::shared_ptr<MailGameData> data) {
  mCurData = std::move(data);
  // Without data the row keeps its old look, and taps on it do nothing.
  if (!mCurData) return;
  const auto& text = mCurData->TextData();
  if (NameLabel) NameLabel->SetText(text ? text->MailName : "");
  if (TipPic) TipPic->SetActive(mCurData->IsNew || mCurData->HasItems());
  // A row given another mail must not keep the former one's selection mark.
  UnSelectItem();
}

void MailBoxItem::SelectItem() {
  if (SelectPic) SelectPic->SetActive(true);
}

void MailBoxItem::UnSelectItem() {
  if (SelectPic) SelectPic->SetActive(false);
}

void MailBoxItem::OnClickItem() {
  if (!mCurData) return;
  mCurData->IsNew = false;  // kept in memory; the next save of the mails stores it
  // Goes out on a tap even if the mail still has items; a later Reset works it out afresh.
  if (TipPic) TipPic->SetActive(false);
  if (MailBoxRootLogic* mailbox = MailBoxRootLogic::Instance()) mailbox->OnClickMailItem(*this);
}
