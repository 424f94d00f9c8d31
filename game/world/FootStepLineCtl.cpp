/*
 * Lays a trail of footprints along a route and recolours it as the route is walked. ResetLine
 * grows a pool of marks from the first one and hides the surplus, and UpdateLine then swaps
 * materials on the marks in use. The mark and renderer lists run in parallel, so an index means
 * the same print in both.
 */
#include "game/world/FootStepLineCtl.h"

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

void FootStepLineCtl::Describe(engine::Fields<FootStepLineCtl>& fields) {
  fields.Optional("FootStepObjList", &FootStepLineCtl::FootStepObjList);
  fields.Optional("FootMatRender", &FootStepLineCtl::FootMatRender);
  fields.Optional("HighLightMat", &FootStepLineCtl::HighLightMat);
  fields.Optional("LowLightMat", &FootStepLineCtl::LowLightMat);
}

void FootStepLineCtl::ResetLine(const std::vector<engine::Vec3>& posList, const std::vector<engine::Vec3>& upDirList) {
  if (FootStepObjList.empty() || !FootStepObjList.front()) return;
  engine::Object& first = *FootStepObjList.front();
  // The first mark is never mirrored, so its scale stays a clean pattern for every later call.
  engine::Vec3 scale = first.LocalScale();
  while (FootStepObjList.size() < posList.size()) {
    engine::Object* copy = engine::World::Current().Clone(first, first.Parent());
    copy->SetLocalScale(scale);
    FootStepObjList.emplace_back(copy);
    FootMatRender.emplace_back(copy->GetComponent<engine::MeshRenderer>());
  }
  for (size_t i = 0; i < FootStepObjList.size(); ++i) {
    engine::Object* mark = FootStepObjList[i].Get();
    if (!mark) continue;
    if (i >= posList.size()) {
      mark->SetActive(false);
      continue;
    }
    mark->SetActive(true);
    mark->SetPosition(posList[i]);
    // A point without ground under it has no normal of its own: it stands upright.
    engine::Vec3 up = i < upDirList.size() ? upDirList[i] : engine::axis::Up;
    // Each print faces the point before it; the first has none, so the second is reflected through
    // it: x 3 and 5 give 1.
    engine::Vec3 behind = i > 0 ? posList[i - 1] : (posList.size() > 1 ? 2.0f * posList[0] - posList[1] : posList[0]);
    mark->LookAt(behind, up);
    engine::Vec3 own = scale;
    if (i % 2 == 1) own.x = -own.x;  // left and right prints in turn
    mark->SetLocalScale(own);
  }
  mEnableCount = static_cast<int>(posList.size());
}

void FootStepLineCtl::UpdateLine(float percent) {
  // With 10 marks and 0.35 this is 3, so marks 0 to 3 turn low; at 0 the first already is.
  int walked = static_cast<int>(std::floor(static_cast<float>(mEnableCount) * percent));
  for (int i = 0; i < mEnableCount && i < static_cast<int>(FootMatRender.size()); ++i) {
    engine::MeshRenderer* renderer = FootMatRender[static_cast<size_t>(i)].Get();
    if (!renderer) continue;
    renderer->SetSharedMaterial(0, i <= walked ? LowLightMat : HighLightMat);
  }
}

void FootStepLineCtl::ClearLine() {
  for (auto& mark : FootStepObjList)
    if (mark) mark->SetActive(false);
}
