#pragma once
// The showcase: a small window over a lit scene, with a button, a long list and items to drag into slots. It is what
// the game opens until its own first scene exists, and the widget toolkit's whole-game test fixture. Like the
// game's windows it pauses the game while open, so everything in it works at time scale 0.

#include "engine/object/ComponentType.h"
#include "engine/widget/DragDropItem.h"

#include <string>

namespace engine {
class Label;
class Grid;
}  // namespace engine

/// The window's own logic: counts taps and fills the list.
class ShowcaseWindow : public engine::Component {
 public:
  static constexpr int kRows = 24;

  static void Describe(engine::Fields<ShowcaseWindow>& fields);
  void OnCreate() override;
  void OnDisable() override;
  /// The button's handler.
  void OnClickTap();
  /// The close button's: the window goes and the game runs on.
  void OnClickClose();
  /// Says where an item landed.
  void ReportDrop(const std::string& item, const std::string& slot);

  engine::Ref<engine::Label> Status;
  engine::Ref<engine::Grid> List;
  engine::Ref<engine::Object> RowTemplate;

 private:
  int mTaps = 0;
};

/// An item that lands in whatever slot it is dropped on, or goes home.
class ShowcaseItem : public engine::DragDropItem {
 public:
  static void Describe(engine::Fields<ShowcaseItem>& fields) { DescribeItem(fields); }

 protected:
  void OnDragDropRelease(engine::Object* surface) override;
};

/// Turns the camera slowly round the clearing's centre.
class ShowcaseOrbit : public engine::Component {
 public:
  static void Describe(engine::Fields<ShowcaseOrbit>& fields);
  void OnCreate() override { Place(); }
  void OnLateFrame() override { Place(); }

  float Radius = 12.0f;           // metres from the centre
  float Height = 5.0f;            // metres above the ground
  float DegreesPerSecond = 4.0f;  // real time, so it turns while the window pauses the game

 private:
  void Place();
};

/// Registers the showcase's components.
void RegisterShowcaseComponents();
