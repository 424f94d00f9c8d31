/*
 * Queues tips and releases them one by one onto pooled lines. ShowTips opens the window if needed,
 * queues the text and tries a release at once. OnFrame keeps trying for the tips that have to
 * wait.
 */
#include "game/ui/SystemTipRootLogic.h"

#include "engine/time/Time.h"
#include "game/ui/TipLinePool.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"

void SystemTipRootLogic::Describe(engine::Fields<SystemTipRootLogic>& fields) {
  fields.Required("MessageLineRootList", &SystemTipRootLogic::MessageLineRootList);
}

void SystemTipRootLogic::ShowTips(const std::string& tips) {
  if (!Exists()) {
    UIManager* manager = UIManager::Instance();
    if (!manager) return;
    manager->ShowUI(UIInfo::SystemTipRoot, [](bool, const std::any&) {
      if (SystemTipRootLogic* window = Instance()) window->HideFreeLines();
    });
  }
  SystemTipRootLogic* window = Instance();
  if (!window) return;  // no template: nowhere to show it
  window->showList.push_back(tips);
  window->CheckRelease();
}

void SystemTipRootLogic::OnFrame() { CheckRelease(); }

void SystemTipRootLogic::CheckRelease() {
  double now = engine::Time::RealTimeSinceStartup();
  // After a line at 10.0 seconds, a tip queued at 10.2 waits for the first call past 10.5; exactly
  // 0.5 isn't enough.
  if (showList.empty() || now - lastShowTime <= kLineInterval) return;
  // Moved out first, because pop_front destroys the element.
  std::string tips = std::move(showList.front());
  showList.pop_front();
  lastShowTime = now;
  if (SystemTipLine* line = TakeLine()) {
    line->Show(tips);
    // Added at the back, so the newest line is last.
    UsingLineList.emplace_back(line);
  }
}

void SystemTipRootLogic::HideFreeLines() { TipLinePool::HideFree(MessageLineRootList); }

SystemTipLine* SystemTipRootLogic::TakeLine() { return TipLinePool::Take(MessageLineRootList, UsingLineList); }
