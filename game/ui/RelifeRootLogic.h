#pragma once
// The revive offer: a paused yes/no dialog whose title, text and answers its opener supplies. The answers close
// the window themselves.

#include "engine/object/Ref.h"
#include "game/core/DelegateDefine.h"
#include "game/ui/UIBase.h"

#include <string>

namespace engine {
class Label;
}

class RelifeRootLogic : public UIBase<RelifeRootLogic> {
 public:
  static constexpr const char* kName = "RelifeRoot";

  static void Describe(engine::Fields<RelifeRootLogic>& fields);

  /// Sets the two labels and the two answers.
  void Reset(const std::string& title, const std::string& text, DelegateDefine::NoParamDelegate clickYes,
             DelegateDefine::NoParamDelegate clickNo);
  void OnClickYesBtn();
  void OnClickNoBtn();

  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Label> TitleLabel;
  engine::Ref<engine::Label> MessageLabel;
  DelegateDefine::NoParamDelegate OnClickYes;
  DelegateDefine::NoParamDelegate OnClickNo;
};
