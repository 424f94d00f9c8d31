/*
 * Opens the box through UIManager and fills its widgets from the callback that ShowUI is given.
 * Layout also stores the two handlers; each button runs its own one and then asks UIManager to
 * close the box. The stored handlers are not cleared on closing, they stay until the next Layout
 * replaces them.
 */
#include "game/ui/IconMessageBoxLogic.h"

#include "engine/widget/Grid.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/ui/ShowParts.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <utility>

void IconMessageBoxLogic::Describe(engine::Fields<IconMessageBoxLogic>& fields) {
  fields.Required("TitleLabel", &IconMessageBoxLogic::TitleLabel);
  fields.Required("MessageLabel", &IconMessageBoxLogic::MessageLabel);
  fields.Optional("BtnGride", &IconMessageBoxLogic::BtnGride);
  fields.Required("YesBtnRoot", &IconMessageBoxLogic::YesBtnRoot);
  fields.Required("NoBtnRoot", &IconMessageBoxLogic::NoBtnRoot);
  fields.Required("ItemRoot", &IconMessageBoxLogic::ItemRoot);
  fields.Required("ItemPic", &IconMessageBoxLogic::ItemPic);
  fields.Required("ItemNumLabel", &IconMessageBoxLogic::ItemNumLabel);
  fields.Required("PicRoot", &IconMessageBoxLogic::PicRoot);
  fields.Required("IconPic", &IconMessageBoxLogic::IconPic);
  fields.Handler("OnClickYesBtn", &IconMessageBoxLogic::OnClickYesBtn);
  fields.Handler("OnClickNoBtn", &IconMessageBoxLogic::OnClickNoBtn);
}

void IconMessageBoxLogic::ShowBox(const std::string& title, const std::string& text, const std::string& iconName,
                                  bool isItem, const DelegateDefine::NoParamDelegate& onClickYes,
                                  const DelegateDefine::NoParamDelegate& onClickNo, int num, bool showYes,
                                  bool showNo) {
  if (IsActive()) return;
  UIManager* manager = UIManager::Instance();
  if (!manager) return;
  // The lambda captures by value because the parameters are references: its own copies of the
  // strings and handlers stay valid even if it runs after ShowBox has returned. The instance is
  // looked up inside it, when the UI reports back, and not before the UI was asked for.
  manager->ShowUI(UIInfo::IconMessageBoxUI, [=](bool, const std::any&) {
    if (IconMessageBoxLogic* box = Instance())
      box->Layout(title, text, iconName, isItem, onClickYes, onClickNo, num, showYes, showNo);
  });
}

void IconMessageBoxLogic::Layout(const std::string& title, const std::string& text, const std::string& iconName,
                                 bool isItem, DelegateDefine::NoParamDelegate onClickYes,
                                 DelegateDefine::NoParamDelegate onClickNo, int num, bool showYes, bool showNo) {
  if (TitleLabel) TitleLabel->SetText(title);
  if (MessageLabel) MessageLabel->SetText(text);
  Show(ItemRoot.Get(), isItem);
  Show(PicRoot.Get(), !isItem);
  // The count is written for an item alone, so num has no effect on a picture. The picture takes
  // its size from its sprite, which is why the name is set first; the item's icon keeps the size
  // it has.
  if (isItem) {
    if (ItemPic) ItemPic->SetSpriteName(iconName);
    if (ItemNumLabel) ItemNumLabel->SetText(std::to_string(num));
  } else if (IconPic) {
    IconPic->SetSpriteName(iconName);
    IconPic->MakePixelPerfect();
  }
  onClickYesBtn = std::move(onClickYes);
  onClickNoBtn = std::move(onClickNo);
  Show(YesBtnRoot.Get(), showYes);
  Show(NoBtnRoot.Get(), showNo);
  if (!BtnGride) return;
  // The grid lays the shown buttons out from its own place; it moves so that they stand round the middle.
  BtnGride->Reposition();
  int shown = (showYes ? 1 : 0) + (showNo ? 1 : 0);
  engine::Vec3 at = BtnGride->GetObject().LocalPosition();
  // With both buttons and cells 200 wide, x becomes -0.5 * 1 * 200 = -100, so cells at 0 and 200
  // stand at -100 and 100. One button gives 0, and the max keeps 0 for none as well.
  at.x = -0.5f * static_cast<float>(std::max(shown - 1, 0)) * BtnGride->CellSize().x;
  BtnGride->GetObject().SetLocalPosition(at);
}

void IconMessageBoxLogic::OnClickYesBtn() {
  // Runs a copy, so the function being called stays alive even if it leads to the member being
  // assigned anew.
  DelegateDefine::NoParamDelegate handler = onClickYesBtn;
  if (handler) handler();
  CloseUI();
}

void IconMessageBoxLogic::OnClickNoBtn() {
  DelegateDefine::NoParamDelegate handler = onClickNoBtn;
  if (handler) handler();
  CloseUI();
}

void IconMessageBoxLogic::CloseUI() {
  if (UIManager* manager = UIManager::Instance()) manager->CloseUI(UIInfo::IconMessageBoxUI);
}
