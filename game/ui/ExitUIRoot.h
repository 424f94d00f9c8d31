#pragma once
// The exit window of the title menu and the world map: asks whether to quit. Quitting saves nothing: every change
// worth keeping has been saved when it happened.

#include "engine/object/Ref.h"
#include "game/core/SingletonVireo.h"

namespace engine {
class Object;
}

class ExitUIRoot : public SingletonVireo<ExitUIRoot> {
 public:
  static constexpr const char* kName = "ExitRoot";

  static void Describe(engine::Fields<ExitUIRoot>& fields);

  /// The layout the game manager opens the window with: the one without adverts, with the banner hidden.
  void ShowAdsPage();
  /// The button row and the question in their places without an advert panel.
  void ShowNoAdsPage();

  void OnClickYesBtn();
  void OnClickNoBtn();
  void OnClickMoreGamesBtn();

  engine::Ref<engine::Object> BtnRoot;
  engine::Ref<engine::Object> LabelRoot;
};
