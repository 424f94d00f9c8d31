#pragma once
// The box that shows an item with its count, or a picture, with yes and no buttons. It does not stop the game;
// while it shows, further requests are dropped. Its handlers run before it closes.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/core/DelegateDefine.h"
#include "game/core/SingletonVireo.h"

#include <string>

namespace engine {
class Label;
class Sprite;
class Grid;
}  // namespace engine

class IconMessageBoxLogic : public SingletonVireo<IconMessageBoxLogic> {
 public:
  static void Describe(engine::Fields<IconMessageBoxLogic>& fields);

  /// Opens the box unless it already shows; isItem picks the item layout (icon and count) over the picture.
  static void ShowBox(const std::string& title, const std::string& text, const std::string& iconName, bool isItem,
                      const DelegateDefine::NoParamDelegate& onClickYes,
                      const DelegateDefine::NoParamDelegate& onClickNo, int num = 0, bool showYes = true,
                      bool showNo = true);

  /// Runs the yes handler, then closes.
  void OnClickYesBtn();
  /// Runs the no handler, then closes.
  void OnClickNoBtn();
  /// Closes the box.
  void CloseUI();

  engine::Ref<engine::Label> TitleLabel;
  engine::Ref<engine::Label> MessageLabel;
  engine::Ref<engine::Grid> BtnGride;
  engine::Ref<engine::Object> YesBtnRoot;
  engine::Ref<engine::Object> NoBtnRoot;
  engine::Ref<engine::Object> ItemRoot;
  engine::Ref<engine::Sprite> ItemPic;
  engine::Ref<engine::Label> ItemNumLabel;
  engine::Ref<engine::Object> PicRoot;
  engine::Ref<engine::Sprite> IconPic;
  DelegateDefine::NoParamDelegate onClickYesBtn;
  DelegateDefine::NoParamDelegate onClickNoBtn;

 private:
  void Layout(const std::string& title, const std::string& text, const std::string& iconName, bool isItem,
              DelegateDefine::NoParamDelegate onClickYes, DelegateDefine::NoParamDelegate onClickNo, int num,
              bool showYes, bool showNo);
};
