#pragma once
// One row of the mailbox: the mail's title, an attention mark while it is new or carries items, and the selection.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

#include <memory>

class MailGameData;
namespace engine {
class Label;
class Object;
}  // namespace engine

class MailBoxItem : public engine::Component {
 public:
  static void Describe(engine::Fields<MailBoxItem>& fields);

  /// Shows a mail, unselected.
  void Reset(std::shared_ptr<MailGameData> data);
  void SelectItem();
  void UnSelectItem();
  /// Reads the mail: it is no longer new, and the mailbox shows it.
  void OnClickItem();
  const std::shared_ptr<MailGameData>& CurData() const { return mCurData; }

  engine::Ref<engine::Label> NameLabel;
  engine::Ref<engine::Object> TipPic;
  engine::Ref<engine::Object> SelectPic;

 private:
  std::shared_ptr<MailGameData> mCurData;
};
