#pragma once
// The window manager of the current scene: every window is opened and closed here. It owns the six layer panels
// under the UI root, one dictionary of windows per layer and a cache of closed ones, loads window templates by
// their registry entries, moves the base layer (the HUD) out of sight while a full-screen menu is open, opens the
// window set of the map when a scene starts, and passes the item and money refreshes to the windows that are open.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/core/SingletonVireo.h"
#include "game/ui/UIPathData.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Template;
}

class UIManager : public SingletonVireo<UIManager> {
 public:
  /// Called once the window is on screen, with true and the param given to ShowUI.
  using OnOpenUIDelegate = std::function<void(bool bSuccess, const std::any& param)>;
  /// Called with a loaded item template itself (not a copy) and the param given to LoadUIItem.
  using OnLoadUIDelegate = std::function<void(const engine::Template& resObject, const std::any& param)>;
  /// What the next scene was asked to show first; stored and reset, read by nothing.
  enum class SHOW_TYPE { DEFAULT = 0 };
  using UIDictionary = std::map<std::string, engine::Ref<engine::Object>>;

  /// Local height the base layer is moved to while a full-screen menu hides it.
  static constexpr float kHiddenBaseY = 2000.0f;
  /// Panel depth of the lowest layer; each layer above adds one step.
  static constexpr int kBaseDepth = 10;
  static constexpr int kDepthStep = 10;

  static void Describe(engine::Fields<UIManager>& fields);

  void OnCreate() override;
  void OnFirstFrame() override;

  /// Opens the window of the entry, or shows it again; delOpenUI runs before this returns, once it is on screen.
  virtual void ShowUI(const UIPathData& pathData, const OnOpenUIDelegate& delOpenUI = nullptr,
                      const std::any& param = {});
  /// Closes the window of the entry: the base layer's is deactivated, the others cached or destroyed.
  virtual void CloseUI(const UIPathData& pathData);
  /// Closes every window of the pop-up, menu-top and menu layers; always true.
  virtual bool CloseAllPOPUI();
  /// Hands the template of an item entry to delOpenUI; nothing is created.
  void LoadUIItem(const UIPathData& pathData, const OnLoadUIDelegate& delOpenUI, const std::any& param = {});

  /// Redraws the container windows, the action buttons and the status panel; at most once a frame.
  static void UpdateBackPackUI();
  /// Redraws every money display that is open; every call.
  static void UpdateMoneyUI();

  /// The window sets of the maps: home and resource maps, the world map, the title menu.
  void ShowDefaultUI();
  void ShowChooseMapUI();
  void ShowMainMenuUI();
  void ShowBaseUI() { ShowDefaultUI(); }

  /// Moves the base layer out of sight (it keeps running); ReShowBaseUI brings it back.
  void HideBaseUI();
  void ReShowBaseUI();

  /// The layer step of CloseUI alone, without the hidden-base and back-list bookkeeping.
  void CloseBaseUI(const UIPathData& pathData);
  void CloseBasePopUI(const UIPathData& pathData);
  void CloseMenuUI(const UIPathData& pathData);
  void CloseMenuPopUI(const UIPathData& pathData);
  void CloseMenuTopUI(const UIPathData& pathData);
  void CloseMessageUI(const UIPathData& pathData);
  /// Destroys the window of a layer dictionary, or caches it, by its entry.
  void TryDestroyUI(UIDictionary& dictionary, const UIPathData& pathData);
  /// Takes the window of a name out of a dictionary and destroys it.
  void DestroyUI(UIDictionary& dictionary, const std::string& name);

  /// Whether the entry's layer holds its window; false for items.
  bool CheckUIExit(const UIPathData& pathData);
  /// The window object of an entry in its layer (open, or closed on the base layer), or null.
  engine::Object* FindUI(const UIPathData& pathData);
  /// The layer panel object of a layer, or null for items.
  engine::Object* LayerRoot(UIPathData::UIType type) const;

  /// The back key: false with nothing listed, else takes the newest entry off unless it closes itself.
  bool BackUIFun();
  /// Records the re-showable windows of the pop-up and menu layers before a change of scene.
  void UICheckChangeScene();
  void AddReShowUI(const std::vector<std::string>& names);

  // Kept for callers of the window framework; they answer fixed values or do nothing.
  static bool IsPopMessageCanShow() { return true; }
  static bool IsUnlockTutorialEnable() { return false; }
  bool CheckReShowUI(const UIPathData&) { return true; }
  bool ShowSpecialUI() { return false; }
  bool ShowSpecialRebirthUI() { return false; }
  static void SetSpecialType(SHOW_TYPE type) { NextShowType = type; }
  static void Reset() { NextShowType = SHOW_TYPE::DEFAULT; }
  void ClearReshowUI() {}
  void CloseOtherPlayerUI() {}
  void ShowTutorialDefaultUI() {}
  void ShowLowPhoneUI() {}
  void CheckTipUI() {}
  void CheckFunctionTop(bool) {}
  /// Waits one frame and ends.
  void DelayCheckUnlockFunction(const UIPathData& pathData);

  UIDictionary mDicBaseUI;
  UIDictionary mDicBasePopUI;
  UIDictionary mDicCacheUI;
  UIDictionary mDicMenuUI;
  UIDictionary mDicMessageUI;
  UIDictionary mDicMenuPopUI;
  UIDictionary mDicMenuTopUI;
  engine::Ref<engine::Object> BaseUIRoot;
  engine::Ref<engine::Object> BasePopUIRoot;
  engine::Ref<engine::Object> MenuPopUIRoot;
  engine::Ref<engine::Object> MenuUIRoot;
  engine::Ref<engine::Object> MenuTopUIRoot;
  engine::Ref<engine::Object> MessageUIRoot;
  std::vector<UIPathData> mHideObjList;
  std::vector<UIPathData> CurShowUIList;
  static inline std::vector<std::string> CanReShowUIList;
  static inline SHOW_TYPE NextShowType = SHOW_TYPE::DEFAULT;
  /// True while a window that hides the base windows is open.
  bool IsHideBaseUI = false;
  /// Frame of the last item refresh that ran; 0 at start.
  int64_t updateCount = 0;

 private:
  UIDictionary* LayerDictionary(UIPathData::UIType type);
  engine::Ref<engine::Object>* LayerField(UIPathData::UIType type);
  void Place(engine::Object& window, engine::Object& layer);
  static void ReapplyAnchors(engine::Object& root);
};
