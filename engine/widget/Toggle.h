#pragma once
// A switch that a tap flips: check boxes, and tabs when several share a group (turning one on turns the rest of its
// group off, and a tap on the one that is on leaves it on). Setting the value from code runs OnChange but never
// the tap's handlers, so a tab's click handler may switch tabs without calling itself again.

#include "engine/object/Object.h"

namespace engine {

class Toggle : public Component {
 public:
  static void Describe(Fields<Toggle>& fields);

  /// Whether it is on.
  bool Value() const { return mValue; }
  /// Switches; turning on switches off the others of the group. OnChange runs when the value changes.
  void SetValue(bool on);
  /// Toggles sharing a group other than 0 are exclusive, like tabs.
  int Group() const { return mGroup; }
  void SetGroup(int group) { mGroup = group; }
  /// What a change of value runs, from a tap or from code.
  EventList& OnChangeEvents() { return mOnChange; }

  void OnCreate() override;
  void OnEnable() override;
  void OnClick(const TouchEvent& touch) override;

 private:
  void Show();

  bool mValue = false;
  int mGroup = 0;          // 0: on its own
  Ref<Object> mCheckmark;  // shown while on
  Ref<Object> mOffMark;    // shown while off (a tab's idle face)
  EventList mOnChange;
};

}  // namespace engine
