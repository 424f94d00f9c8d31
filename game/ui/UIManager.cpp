/*
 * Opens and closes windows on six stacked layer panels, each with its own dictionary keyed by
 * window name. ShowUI takes a window back from the shared cache, reuses the one in the layer's
 * dictionary or builds one from a template, then lays it out, runs the caller's callback and
 * updates the back list. CloseUI undoes this through the entry's flags: base windows are just
 * deactivated, the others are destroyed or moved to the cache. OnCreate must have filled the
 * layers before a window is shown, and OnFirstFrame then picks the window set by map type.
 */
#include "game/ui/UIManager.h"

#include "engine/core/Log.h"
#include "engine/object/World.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/widget/Anchor.h"
#include "engine/widget/Panel.h"
#include "game/core/GameManager.h"
#include "game/core/tables/MapData.h"
#include "game/core/util/ResourcesManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/ChangeSceneLoading.h"
#include "game/ui/ChooseMapBaseRootLogic.h"
#include "game/ui/CtlBtnLogic.h"
#include "game/ui/GameTopInfoRootLogic.h"
#include "game/ui/MainSceneMenuRootLogic.h"
#include "game/ui/MainSceneTopLineRootLogic.h"
#include "game/ui/MiniMapUILogic.h"
#include "game/ui/ReduceHpUILogic.h"
#include "game/ui/TaskInfoRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui_inventory/BackPackRootLogic.h"
#include "game/ui_inventory/BoxRootLogic.h"
#include "game/ui_inventory/PackWorkShopRootLogic.h"
#include "game/ui_inventory/PlayerInfoRootLogic.h"
#include "game/ui_inventory/StoreHouseRootLogic.h"
#include "game/ui_inventory/WorkShopRootLogic.h"
#include "game/world/SceneManager.h"

#include <algorithm>

namespace {
// The trailing slash matters: NewTemplatePath relies on it to find at least one slash in every
// path.
constexpr const char* kTemplateFolder = "UI/";
constexpr const char* kNewFolder = "New";
// Loaded as it stands, without kTemplateFolder in front.
constexpr const char* kEmptyPanel = "UIRoot/EmptyPanel";
constexpr const char* kNotFound = "Not Find UI!!!!!!!!!!!";

// The six layers, bottom to top, with their panel object names.
struct LayerInfo {
  UIPathData::UIType type;
  const char* name;
};
// The order sets what draws over what, since OnCreate hands out panel depths by walking this
// table: 10 for the base layer, 20 for the next, up to 60 for messages.
constexpr LayerInfo kLayers[] = {
    {UIPathData::TYPE_BASE, "BaseUIRoot"},        {UIPathData::TYPE_BASE_POP, "BasePopUIRoot"},
    {UIPathData::TYPE_MENU, "MenuUIRoot"},        {UIPathData::TYPE_MENU_POP, "MenuPopUIRoot"},
    {UIPathData::TYPE_MENU_TOP, "MenuTopUIRoot"}, {UIPathData::TYPE_MESSAGE, "MessageUIRoot"},
};

// Runs op on the window of class W when it exists and is active in the scene.
template <class W, class Op>
void IfOpen(Op op) {
  if (W::IsActive())
    if (W* window = W::Instance()) op(*window);
}

// Leaves out TYPE_ITEM (6), for which LayerDictionary and LayerField give null; ShowUI
// dereferences the dictionary relying on this check.
bool IsWindowLayer(UIPathData::UIType type) {
  return type >= UIPathData::TYPE_BASE && type <= UIPathData::TYPE_MESSAGE;
}

// "BackPackRoot" is looked for at "UI/New/BackPackRoot" first; "A/B" at "UI/A/New/B".
std::string NewTemplatePath(const std::string& path) {
  std::string full = kTemplateFolder + path;
  // For "UI/BackPackRoot" slash is 2, so the pieces are "UI/", "New" and "/BackPackRoot"; the
  // slash is used twice, to end the folder and to start the name.
  size_t slash = full.rfind('/');
  return full.substr(0, slash + 1) + kNewFolder + full.substr(slash);
}

std::shared_ptr<engine::Template> FindTemplate(const UIPathData& pathData) {
  if (auto found = engine::Resources::Load<engine::Template>(NewTemplatePath(pathData.path))) return found;
  return engine::Resources::Load<engine::Template>(kTemplateFolder + pathData.path);
}
}  // namespace

// A layer field that already holds an object when OnCreate runs is kept, and its object is neither
// renamed nor given a new depth.
void UIManager::Describe(engine::Fields<UIManager>& fields) {
  fields.Optional("BaseUIRoot", &UIManager::BaseUIRoot);
  fields.Optional("BasePopUIRoot", &UIManager::BasePopUIRoot);
  fields.Optional("MenuUIRoot", &UIManager::MenuUIRoot);
  fields.Optional("MenuPopUIRoot", &UIManager::MenuPopUIRoot);
  fields.Optional("MenuTopUIRoot", &UIManager::MenuTopUIRoot);
  fields.Optional("MessageUIRoot", &UIManager::MessageUIRoot);
}

void UIManager::OnCreate() {
  SingletonVireo<UIManager>::OnCreate();
  for (UIDictionary* dictionary :
       {&mDicBaseUI, &mDicBasePopUI, &mDicCacheUI, &mDicMenuUI, &mDicMessageUI, &mDicMenuPopUI, &mDicMenuTopUI})
    dictionary->clear();
  CurShowUIList.clear();
  engine::World& world = engine::World::Current();
  auto panel = engine::Resources::Load<engine::Template>(kEmptyPanel);
  int depth = kBaseDepth;
  for (const LayerInfo& layer : kLayers) {
    // Dereferenced unchecked because LayerField has a case for each type in kLayers; a new layer
    // needs a line in both, and one in LayerDictionary.
    engine::Ref<engine::Object>& field = *LayerField(layer.type);
    if (!field) {
      // Without the panel template the layer is a bare panel object; windows draw the same.
      engine::Object* root = panel ? world.Instantiate(*panel, &GetObject()) : world.CreateObject("", &GetObject());
      root->SetName(layer.name);
      root->SetParent(&GetObject(), false);
      root->SetLocalPose(engine::Vec3(0.0f), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
      root->SetLocalScale(engine::Vec3(1.0f));
      auto* rootPanel = root->GetComponent<engine::Panel>();
      // A template may bring its own panel; one is added only when there is none, so the depth
      // below always has a panel to go to.
      if (!rootPanel) rootPanel = root->AddComponent<engine::Panel>();
      rootPanel->SetDepth(depth);
      field = root;
    }
    // Counted for layers that were already set too, so a layer's depth follows from its place in
    // the table and not from how many panels were made here.
    depth += kDepthStep;
  }
  mHideObjList.clear();
  CurShowUIList.clear();
}

void UIManager::OnFirstFrame() {
  GameManager* game = GameManager::Instance();
  // Without a scene manager no window opens at all, not even the loading one.
  if (!game || !game->CurSceneManager()) return;
  ShowUI(UIInfo::ChangeSceneLoadingRoot);
  const auto& map = game->CurSceneManager()->CurMapData;
  // Missing map data counts as the home map, which ends in ShowDefaultUI like every type not named
  // below.
  MAP_TYPE type = map ? static_cast<MAP_TYPE>(map->MapType) : MAP_TYPE::HOME_MAP;
  if (type == MAP_TYPE::MAIN_SCENE)
    ShowMainMenuUI();
  else if (type == MAP_TYPE::CHOOSE_MAP)
    ShowChooseMapUI();
  else
    ShowDefaultUI();
}

UIManager::UIDictionary* UIManager::LayerDictionary(UIPathData::UIType type) {
  switch (type) {
    case UIPathData::TYPE_BASE:
      return &mDicBaseUI;
    case UIPathData::TYPE_BASE_POP:
      return &mDicBasePopUI;
    case UIPathData::TYPE_MENU:
      return &mDicMenuUI;
    case UIPathData::TYPE_MENU_POP:
      return &mDicMenuPopUI;
    case UIPathData::TYPE_MENU_TOP:
      return &mDicMenuTopUI;
    case UIPathData::TYPE_MESSAGE:
      return &mDicMessageUI;
    default:
      return nullptr;
  }
}

// Gives the address of the field rather than its object, so that OnCreate can fill an empty layer
// through it.
engine::Ref<engine::Object>* UIManager::LayerField(UIPathData::UIType type) {
  switch (type) {
    case UIPathData::TYPE_BASE:
      return &BaseUIRoot;
    case UIPathData::TYPE_BASE_POP:
      return &BasePopUIRoot;
    case UIPathData::TYPE_MENU:
      return &MenuUIRoot;
    case UIPathData::TYPE_MENU_POP:
      return &MenuPopUIRoot;
    case UIPathData::TYPE_MENU_TOP:
      return &MenuTopUIRoot;
    case UIPathData::TYPE_MESSAGE:
      return &MessageUIRoot;
    default:
      return nullptr;
  }
}

// The casts only reach the non-const LayerField; nothing is changed. The result is null for items
// and also for a layer whose field is empty.
engine::Object* UIManager::LayerRoot(UIPathData::UIType type) const {
  return const_cast<UIManager*>(this)->LayerField(type) ? const_cast<UIManager*>(this)->LayerField(type)->Get()
                                                        : nullptr;
}

// Scale and position are set after the parent because they are local to it. ShowUI uses this for
// new windows and for ones it wakes again.
void UIManager::Place(engine::Object& window, engine::Object& layer) {
  window.SetParent(&layer, false);
  window.SetLocalScale(engine::Vec3(1.0f));
  window.SetLocalPosition(engine::Vec3(0.0f));
  // Anchors hold widgets to the screen in world units, so they are laid out with the layer where it shows and
  // then carried along when it is moved away.
  engine::Vec3 layerAt = layer.LocalPosition();
  // With the base layer hidden at height 2000, it goes to 0, the anchors are applied there and it
  // returns to 2000 within this call. Without the detour the anchors would pull the window back
  // towards the visible screen.
  layer.SetLocalPosition(engine::Vec3(0.0f));
  ReapplyAnchors(window);
  layer.SetLocalPosition(layerAt);
}

void UIManager::ReapplyAnchors(engine::Object& root) {
  std::vector<engine::Anchor*> anchors;
  root.GetComponentsInChildren(anchors);  // parents before their children, as containers must be
  for (engine::Anchor* anchor : anchors) anchor->Apply();
}

void UIManager::ShowUI(const UIPathData& pathData, const OnOpenUIDelegate& delOpenUI, const std::any& param) {
  if (!IsWindowLayer(pathData.uiType)) return;
  UIDictionary& dictionary = *LayerDictionary(pathData.uiType);
  // The cache is shared by all layers and keyed by name alone, so window names must be unique
  // across layers.
  if (auto cached = mDicCacheUI.find(pathData.name); cached != mDicCacheUI.end()) {
    // The window comes back inactive, as TryDestroyUI left it, so it is found as open below and
    // takes the reactivation branch instead of being built anew.
    if (!dictionary.count(pathData.name) && cached->second) dictionary[pathData.name] = cached->second;
    mDicCacheUI.erase(cached);
  }
  engine::Object* layer = LayerRoot(pathData.uiType);
  auto open = dictionary.find(pathData.name);
  // An entry whose object is gone counts as not open. The iterator is reset because erase
  // invalidates it, and the end value leads on to loading the template.
  if (open != dictionary.end() && !open->second) dictionary.erase(open), open = dictionary.end();
  std::shared_ptr<engine::Template> tmpl;
  if (open == dictionary.end()) {
    tmpl = FindTemplate(pathData);
    if (!tmpl) {
      engine::Log::Info(kNotFound);
      return;
    }
  }
  // A null tmpl means the dictionary already holds a live window, so past the next check either
  // made is set or open points to a usable entry.
  engine::Object* made = tmpl ? engine::World::Current().Instantiate(*tmpl, layer) : nullptr;
  if (tmpl && !made) {
    engine::Log::Info(kNotFound);
    return;
  }
  // Only a window that will show hides the base layer: a missing one must not leave the HUD away for good.
  if (pathData.hideBase) {
    // Entries compare by name, so showing the same window twice lists it once and a single CloseUI
    // takes it off again.
    if (std::find(mHideObjList.begin(), mHideObjList.end(), pathData) == mHideObjList.end())
      mHideObjList.push_back(pathData);
    HideBaseUI();
  }
  // A window that is already active matches neither branch and stays where it is, but the callback
  // and back-list steps below still run for it.
  if (made) {
    Place(*made, *layer);
    dictionary[pathData.name] = made;
  } else if (engine::Object* window = open->second.Get(); !window->ActiveInHierarchy()) {
    // Active first: its anchors take their places on being enabled, and Place lays them out again.
    window->SetParent(layer, false);
    window->SetActive(true);
    Place(*window, *layer);
  }
  // Runs last of the window steps, so the callback can reach the window's logic through its
  // Instance. It is not called when no window could be made.
  if (delOpenUI) delOpenUI(true, param);
  if (pathData.backFlag) {
    // Moves the entry to the front, newest first and without duplicates: with B, A listed, showing
    // A gives A, B.
    CurShowUIList.erase(std::remove(CurShowUIList.begin(), CurShowUIList.end(), pathData), CurShowUIList.end());
    CurShowUIList.insert(CurShowUIList.begin(), pathData);
  }
}

void UIManager::CloseUI(const UIPathData& pathData) {
  if (pathData.hideBase) {
    mHideObjList.erase(std::remove(mHideObjList.begin(), mHideObjList.end(), pathData), mHideObjList.end());
    // The base layer returns only with the last window that hides it: with A and B open, closing B
    // leaves A listed and the layer away, and closing A brings it back.
    if (mHideObjList.empty()) ReShowBaseUI();
  }
  switch (pathData.uiType) {
    case UIPathData::TYPE_BASE:
      CloseBaseUI(pathData);
      break;
    case UIPathData::TYPE_BASE_POP:
      CloseBasePopUI(pathData);
      break;
    case UIPathData::TYPE_MENU:
      CloseMenuUI(pathData);
      break;
    case UIPathData::TYPE_MENU_POP:
      CloseMenuPopUI(pathData);
      break;
    case UIPathData::TYPE_MENU_TOP:
      CloseMenuTopUI(pathData);
      break;
    case UIPathData::TYPE_MESSAGE:
      CloseMessageUI(pathData);
      break;
    default:
      // Items belong to no layer, so they leave before the back list is touched.
      return;
  }
  if (pathData.backFlag)
    CurShowUIList.erase(std::remove(CurShowUIList.begin(), CurShowUIList.end(), pathData), CurShowUIList.end());
}

// The entry stays in the dictionary, so the next ShowUI wakes the same object with its state kept.
// The destroy flag is not consulted on this layer.
void UIManager::CloseBaseUI(const UIPathData& pathData) {
  auto found = mDicBaseUI.find(pathData.name);
  if (found != mDicBaseUI.end() && found->second) found->second->SetActive(false);
}
void UIManager::CloseBasePopUI(const UIPathData& pathData) { TryDestroyUI(mDicBasePopUI, pathData); }
void UIManager::CloseMenuUI(const UIPathData& pathData) { TryDestroyUI(mDicMenuUI, pathData); }
void UIManager::CloseMenuPopUI(const UIPathData& pathData) { TryDestroyUI(mDicMenuPopUI, pathData); }
void UIManager::CloseMenuTopUI(const UIPathData& pathData) { TryDestroyUI(mDicMenuTopUI, pathData); }
void UIManager::CloseMessageUI(const UIPathData& pathData) { TryDestroyUI(mDicMessageUI, pathData); }

void UIManager::TryDestroyUI(UIDictionary& dictionary, const UIPathData& pathData) {
  auto found = dictionary.find(pathData.name);
  if (found == dictionary.end()) return;
  if (pathData.isDestoryOnUnload) {
    DestroyUI(dictionary, pathData.name);
    return;
  }
  // Copied before the erase, which destroys the map's own reference.
  engine::Ref<engine::Object> window = found->second;
  dictionary.erase(found);
  // A window that no longer exists is dropped instead of cached, so ShowUI will build a new one.
  if (!window) return;
  window->SetActive(false);
  mDicCacheUI[pathData.name] = window;
}

// The entry is taken out before the object is destroyed, so whatever runs during the destruction
// no longer finds the window here.
void UIManager::DestroyUI(UIDictionary& dictionary, const std::string& name) {
  auto found = dictionary.find(name);
  if (found == dictionary.end()) return;
  engine::Ref<engine::Object> window = found->second;
  dictionary.erase(found);
  if (window) engine::World::Current().Destroy(window.Get());
}

// Base and message windows are left alone. The re-show names are noted before closing, since
// closing empties the dictionaries they are read from.
bool UIManager::CloseAllPOPUI() {
  for (UIDictionary* dictionary : {&mDicBasePopUI, &mDicMenuPopUI, &mDicMenuTopUI, &mDicMenuUI}) {
    std::vector<std::string> names;
    // The names are copied because CloseUI erases from this same dictionary, which would
    // invalidate an iterator walking it.
    for (const auto& [name, window] : *dictionary) names.push_back(name);
    AddReShowUI(names);
    for (const std::string& name : names)
      if (const UIPathData* entry = UIPathData::FindByName(name)) CloseUI(*entry);
  }
  return true;
}

// Unlike ShowUI, this looks only at the plain path and not in the "New" folder. The local pointer
// guarantees the template for the length of the call, so delOpenUI must not keep the reference.
// Nothing is called when the template is missing.
void UIManager::LoadUIItem(const UIPathData& pathData, const OnLoadUIDelegate& delOpenUI, const std::any& param) {
  auto tmpl = engine::Resources::Load<engine::Template>(kTemplateFolder + pathData.path);
  if (tmpl && delOpenUI) delOpenUI(*tmpl, param);
}

void UIManager::UpdateBackPackUI() {
  UIManager* manager = Instance();
  // With updateCount at 500, another call in frame 500 returns here and one in frame 501 redraws.
  if (!manager || engine::Time::FrameCount() == manager->updateCount) return;
  IfOpen<BackPackRootLogic>([](BackPackRootLogic& window) { window.Reset(); });
  IfOpen<BoxRootLogic>([](BoxRootLogic& window) { window.Refresh(); });
  IfOpen<StoreHouseRootLogic>([](StoreHouseRootLogic& window) { window.Refresh(); });
  IfOpen<CtlBtnLogic>([](CtlBtnLogic& window) { window.Refresh(); });
  IfOpen<PlayerInfoRootLogic>([](PlayerInfoRootLogic& window) { window.Fresh(); });
  manager->updateCount = engine::Time::FrameCount();
}

// Keeps no state and needs no manager, so it works even when Instance is null.
void UIManager::UpdateMoneyUI() {
  IfOpen<MainSceneTopLineRootLogic>([](MainSceneTopLineRootLogic& window) { window.UpdateMoney(); });
  IfOpen<ChooseMapBaseRootLogic>([](ChooseMapBaseRootLogic& window) { window.UpdateDiamond(); });
  IfOpen<WorkShopRootLogic>([](WorkShopRootLogic& window) { window.UpdateMoney(); });
  IfOpen<PackWorkShopRootLogic>([](PackWorkShopRootLogic& window) { window.UpdateMoney(); });
  IfOpen<GameTopInfoRootLogic>([](GameTopInfoRootLogic& window) { window.UpdateMoneyLabel(); });
}

void UIManager::ShowDefaultUI() {
  ShowUI(UIInfo::PlayerInfoRoot);
  ShowUI(UIInfo::JoyStickRoot);
  ShowUI(UIInfo::PlayerCtlRoot);
  ShowUI(UIInfo::BottomRoot);
  ShowUI(UIInfo::MiniMapRoot, [](bool, const std::any&) {
    // Looked up inside the callback, because the window may not exist until ShowUI has made it.
    MiniMapUILogic* minimap = MiniMapUILogic::Instance();
    if (!minimap) return;
    minimap->Reset();
    // The loading end or the begin-game window shows the picture again.
    if (minimap->MapPicObj) minimap->MapPicObj->SetActive(false);
  });
  ShowUI(UIInfo::ReduceHpRoot, [](bool, const std::any&) {
    if (ReduceHpUILogic* bars = ReduceHpUILogic::Instance()) bars->Reset();
  });
  ShowUI(UIInfo::HpLineRoot);
  GameManager* game = GameManager::Instance();
  if (!game) return;
  std::shared_ptr<TaskInfoData> task = game->PlayerData().CurTaskInfoData();
  // The task is captured by value, so the shared data stays alive while the callback holds it.
  // Without a current task the window is not opened.
  if (task) ShowUI(UIInfo::TaskInfoRoot, [task](bool, const std::any&) { TaskInfoRootLogic::Reset(task); });
}

void UIManager::ShowChooseMapUI() {
  ShowUI(UIInfo::ChooseMapBottomRoot);
  ShowUI(UIInfo::ChooseMapBaseRoot, [](bool, const std::any&) {
    if (ChooseMapBaseRootLogic* overlay = ChooseMapBaseRootLogic::Instance()) overlay->Reset();
  });
  ShowUI(UIInfo::ChooseMapScreenBtnRoot);
}

void UIManager::ShowMainMenuUI() {
  ShowUI(UIInfo::MainSceneMenuRoot, [](bool, const std::any&) {
    if (MainSceneMenuRootLogic* menu = MainSceneMenuRootLogic::Instance()) menu->Reset();
  });
  ShowUI(UIInfo::MainSceneTopLineRoot, [](bool, const std::any&) {
    if (MainSceneTopLineRootLogic* line = MainSceneTopLineRootLogic::Instance()) line->Reset();
  });
}

void UIManager::HideBaseUI() {
  IsHideBaseUI = true;
  // An absolute position, so hiding twice leaves the layer at the same height.
  if (BaseUIRoot) BaseUIRoot->SetLocalPosition(engine::Vec3(0.0f, kHiddenBaseY, 0.0f));
}

// The layer must be back at 0 before the anchors are applied, as they work from where it stands.
void UIManager::ReShowBaseUI() {
  IsHideBaseUI = false;
  if (!BaseUIRoot) return;
  BaseUIRoot->SetLocalPosition(engine::Vec3(0.0f));
  // Widgets shown or resized while the layer was away were anchored as if it were here.
  ReapplyAnchors(*BaseUIRoot);
}

// Looks at the key alone: a base window closed by CloseUI still counts, while a cached window of
// another layer does not.
bool UIManager::CheckUIExit(const UIPathData& pathData) {
  UIDictionary* dictionary = LayerDictionary(pathData.uiType);
  return dictionary && dictionary->count(pathData.name) > 0;
}

engine::Object* UIManager::FindUI(const UIPathData& pathData) {
  UIDictionary* dictionary = LayerDictionary(pathData.uiType);
  if (!dictionary) return nullptr;
  auto found = dictionary->find(pathData.name);
  return found == dictionary->end() ? nullptr : found->second.Get();
}

bool UIManager::BackUIFun() {
  if (CurShowUIList.empty()) return false;
  if (CurShowUIList.front().needSelfClose) return true;
  // Copied because the erase destroys the element, and its name is still needed for the answer.
  UIPathData first = CurShowUIList.front();
  CurShowUIList.erase(CurShowUIList.begin());
  // Taking off ExitGameRoot gives false, the same answer as an empty list. Only the list changes
  // here; the window itself is not closed.
  return first.name != "ExitGameRoot";
}

void UIManager::UICheckChangeScene() {
  // AddReShowUI only appends and the list is static, so names from an earlier scene would
  // otherwise remain.
  CanReShowUIList.clear();
  for (UIDictionary* dictionary : {&mDicBasePopUI, &mDicMenuPopUI, &mDicMenuTopUI, &mDicMenuUI}) {
    std::vector<std::string> names;
    for (const auto& [name, window] : *dictionary) names.push_back(name);
    AddReShowUI(names);
  }
}

void UIManager::AddReShowUI(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const UIPathData* entry = UIPathData::FindByName(name);
    // Names without a registry entry or without the flag are skipped.
    if (entry && entry->ReShowFlag) CanReShowUIList.push_back(name);
  }
}

void UIManager::DelayCheckUnlockFunction(const UIPathData&) {
  // The lambda captures nothing, so the routine can resume next frame although the lambda object
  // itself is gone by then.
  StartRoutine([]() -> engine::Routine { co_await engine::NextFrame(); }());
}
