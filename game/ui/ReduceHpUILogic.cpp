/*
 * Projects a world point onto the screen and floats a number there, reusing lines through two
 * lists. ShowReduceHp takes the first free line or clones the seed, adds it to the showing list
 * and starts it. When the rise ends the line calls RecycleLine, which hides it and returns it to
 * the free list.
 */
#include "game/ui/ReduceHpUILogic.h"

#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/widget/UISpace.h"
#include "game/ui/ReduceHpLine.h"

#include <algorithm>

void ReduceHpUILogic::Describe(engine::Fields<ReduceHpUILogic>& fields) {
  fields.Optional("DisableHpLineList", &ReduceHpUILogic::DisableHpLineList);
  fields.Required("EnableHpLineList", &ReduceHpUILogic::EnableHpLineList);
}

void ReduceHpUILogic::Reset() {
  for (const auto& line : DisableHpLineList)
    if (line) line->GetObject().SetActive(false);
}

void ReduceHpUILogic::ShowReduceHp(engine::Vec3 pos, int num) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  engine::Vec3 v = engine::UISpace::WorldToViewport(camera->ViewProjection(), pos);
  float width = engine::UISpace::WidthUnits();
  float height = engine::UISpace::HeightUnits();
  // On a screen 800 units wide, a viewport x of 0.99 gives 792, which is held at 770.
  engine::Vec3 point{std::clamp(v.x * width, kSideMargin, width - kSideMargin),
                     std::clamp(v.y * height, kEdgeMargin, height - kEdgeMargin), 0.0f};
  engine::Ref<ReduceHpLine> line;
  if (!DisableHpLineList.empty()) {
    line = DisableHpLineList.front();
    DisableHpLineList.erase(DisableHpLineList.begin());
  } else if (!EnableHpLineList.empty() && EnableHpLineList.front()) {
    // Shown lines are added behind the seed, so the front stays the one to clone.
    engine::Object& seed = EnableHpLineList.front()->GetObject();
    engine::Object* clone = engine::World::Current().Clone(seed, seed.Parent());
    clone->SetLocalScale({0.0f, 0.0f, 0.0f});  // its scale tween sizes it
    clone->SetLocalPosition({0.0f, 0.0f, 0.0f});
    line = clone->GetComponent<ReduceHpLine>();
  }
  if (!line) return;
  line->GetObject().SetActive(true);
  EnableHpLineList.push_back(line);
  line->Reset(point, num, this);
}

void ReduceHpUILogic::RecycleLine(ReduceHpLine* hpLine) {
  if (!hpLine) return;
  hpLine->GetObject().SetActive(false);
  auto showing = std::find_if(EnableHpLineList.begin(), EnableHpLineList.end(),
                              [hpLine](const engine::Ref<ReduceHpLine>& line) { return line.Get() == hpLine; });
  // Taken out here before it joins the free list, so that the line isn't in both.
  if (showing != EnableHpLineList.end()) EnableHpLineList.erase(showing);
  DisableHpLineList.push_back(hpLine);
}
