#pragma once
// What the two kinds of world-map place button share: the run offer with its cost, the enter button, a bonus
// place's time left and the lock and new marks, only one of the first three shown at a time.

#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "game/core/DelegateDefine.h"

#include <string>

namespace engine {
class Label;
class Object;
}  // namespace engine

class MapPlaceBtnParts {
 public:
  /// The run offer with its cost (isRun), or the enter button.
  void UpdateBtn(bool isRun, int val);
  void HideBtn();
  void UpdateLockPic(bool isActive);
  void UpdateNewPic(bool isActive);
  /// A bonus place's time left, as minutes and seconds.
  void UpdateTimeLabel(int restTime);
  bool RunShown() const;
  bool EnterShown() const;

  engine::Ref<engine::Object> RunBtnRoot;
  engine::Ref<engine::Label> RunBtnLabel;
  engine::Ref<engine::Object> EnterBtnRoot;
  engine::Ref<engine::Object> RestTimeRoot;
  engine::Ref<engine::Label> RestTimeLabel;
  engine::Ref<engine::Object> LockPicRoot;
  engine::Ref<engine::Object> NewPicRoot;
  DelegateDefine::NoParamDelegate onClickRunBtn;
  DelegateDefine::NoParamDelegate onClickEnterBtn;

 protected:
  /// Binds the two handlers and hides every part.
  void ResetParts(DelegateDefine::NoParamDelegate clickRunBtn, DelegateDefine::NoParamDelegate clickEnterBtn);
  /// How the run offer's cost reads on this kind of button.
  virtual std::string RunCostText(int val) const { return std::to_string(val); }

  /// The parts' template fields, for a button class T that derives from these parts.
  template <class T>
  static void DescribeParts(engine::Fields<T>& fields) {
    fields.Optional("RunBtnRoot", static_cast<engine::Ref<engine::Object> T::*>(&MapPlaceBtnParts::RunBtnRoot));
    fields.Optional("RunBtnLabel", static_cast<engine::Ref<engine::Label> T::*>(&MapPlaceBtnParts::RunBtnLabel));
    fields.Optional("EnterBtnRoot", static_cast<engine::Ref<engine::Object> T::*>(&MapPlaceBtnParts::EnterBtnRoot));
    fields.Optional("RestTimeRoot", static_cast<engine::Ref<engine::Object> T::*>(&MapPlaceBtnParts::RestTimeRoot));
    fields.Optional("RestTimeLabel", static_cast<engine::Ref<engine::Label> T::*>(&MapPlaceBtnParts::RestTimeLabel));
    fields.Optional("LockPicRoot", static_cast<engine::Ref<engine::Object> T::*>(&MapPlaceBtnParts::LockPicRoot));
    fields.Optional("NewPicRoot", static_cast<engine::Ref<engine::Object> T::*>(&MapPlaceBtnParts::NewPicRoot));
  }

  virtual ~MapPlaceBtnParts() = default;
};
