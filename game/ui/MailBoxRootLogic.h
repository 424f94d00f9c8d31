#pragma once
// The mailbox window: the player's mails, newest unread first, the selected one's text and attached items, and
// buttons to take the items into the back pack or to delete the mail. It stands the game still while open and
// sets the mailbox building's icon by what is left unread when it closes.

#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

#include <memory>
#include <vector>

class MailBoxItem;
class MailGameData;
namespace engine {
class Button;
class Grid;
class Label;
class Object;
class Sprite;
}  // namespace engine

class MailBoxRootLogic : public UIBase<MailBoxRootLogic> {
 public:
  static constexpr const char* kName = "MailBoxRoot";

  static void Describe(engine::Fields<MailBoxRootLogic>& fields);

  /// Fills the window; itemPic is the mailbox building's icon, redrawn when the window closes.
  void Reset(engine::Sprite* itemPic);
  /// A row was tapped: it becomes the selection and its mail is shown.
  void OnClickMailItem(MailBoxItem& mailItem);
  /// Shows a mail in the detail panel; none hides the panel.
  void ResetMailInfo(const std::shared_ptr<MailGameData>& data);

  void OnClickDeleteBtn();
  void OnClickCollectBtn();
  void OnClickCloseBtn();

  void OnEnable() override;
  void OnDisable() override;

  std::vector<engine::Ref<MailBoxItem>> MailItemList;
  engine::Ref<engine::Label> TitleLabel;
  engine::Ref<engine::Label> DescLabel;
  std::vector<engine::Ref<engine::Sprite>> ItemIconPic;
  std::vector<engine::Ref<engine::Label>> ItemNumLabel;
  engine::Ref<engine::Button> CollectBtn;
  engine::Ref<engine::Button> DeleteBtn;
  engine::Ref<engine::Grid> MailItemGride;
  engine::Ref<engine::Object> InfoRoot;
  engine::Ref<engine::Sprite> BuildingIconPic;

 private:
  std::shared_ptr<MailGameData> mCurMailData;
  engine::Ref<MailBoxItem> mCurItem;
};
