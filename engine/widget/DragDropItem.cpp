/*
 * Moves a visual, either a clone or the object itself, on a temporary layer while a finger drags
 * it. Start builds the layer and sets mVisual, the drag steps do nothing without it, and end or
 * disable goes through DropVisual to take the layer down. Only a finished drag reports a surface;
 * disabling ends it without calling OnDragDropRelease.
 */
#include "engine/widget/DragDropItem.h"

#include "engine/object/World.h"
#include "engine/widget/Panel.h"
#include "engine/widget/TouchArea.h"
#include "engine/widget/TouchEvent.h"
#include "engine/widget/TouchSystem.h"
#include "engine/widget/UISpace.h"
#include "engine/widget/WidgetTree.h"

namespace engine {

namespace {
constexpr const char* kDragLayerName = "DragLayer";
}

void DragDropItem::OnDragStart(const TouchEvent& touch) {
  // The veto is asked before anything is created, so a refused drag leaves nothing to undo.
  if (IsDragging() || !OnDragDropStart()) return;
  World& world = World::Current();
  Object* layer = world.CreateObject(kDragLayerName);
  world.KeepAcrossScenes(layer);
  layer->AddComponent<Panel>()->SetDepth(mDepth);
  mLayer = layer;
  Object& self = GetObject();
  Object* visual = nullptr;
  if (mCloneOnDrag) {
    visual = world.Clone(self, layer, true);
    // The copy only shows: it takes no touches and does not drag again.
    std::vector<TouchArea*> areas;
    visual->GetComponentsInChildren(areas, true);
    for (TouchArea* area : areas) area->SetEnabled(false);
    std::vector<DragDropItem*> items;
    visual->GetComponentsInChildren(items, true);
    for (DragDropItem* item : items) item->SetEnabled(false);
  } else {
    mHomeParent = self.Parent();
    mHomePosition = self.LocalPosition();
    self.SetParent(layer, true);
    visual = &self;
  }
  mVisual = visual;
  TouchSystem::Instance().SetDragVisual(touch.finger, visual);
  OnDragDropStartDragging();
}

void DragDropItem::OnDrag(const TouchEvent& touch) {
  if (!mVisual) return;
  // Touch y runs down and unit y runs up, hence the sign. At a pixel scale of 2, a delta of (10,
  // -6) moves the visual by (5, 3) units.
  Vec2 units = Vec2(touch.delta.x, -touch.delta.y) / UISpace::PixelScale();
  mVisual->SetPosition(mVisual->Position() + Vec3(units, 0.0f));
}

void DragDropItem::OnDragEnd(const TouchEvent& touch) {
  if (!mVisual) return;
  // The hit test must come before DropVisual, which clears the visual it has to leave out.
  Object* surface = WidgetTree::HitTest(touch.pixels, mVisual.Get());
  DropVisual();
  OnDragDropRelease(surface);
}

void DragDropItem::OnDisable() { DropVisual(); }

// With no drag under way both references are null and nothing happens. Without a clone, the object
// has to leave the layer before the layer is destroyed.
void DragDropItem::DropVisual() {
  World& world = World::Current();
  if (mCloneOnDrag) {
    if (mVisual) world.Destroy(mVisual.Get());
  } else if (mVisual && mHomeParent) {
    GetObject().SetParent(mHomeParent.Get(), false);
    GetObject().SetLocalPosition(mHomePosition);
  } else if (mVisual) {
    GetObject().SetParent(nullptr, true);  // its home went while it was dragged: it must not go with the layer
  }
  if (mLayer) world.Destroy(mLayer.Get());
  mVisual.Reset();
  mLayer.Reset();
}

}  // namespace engine
