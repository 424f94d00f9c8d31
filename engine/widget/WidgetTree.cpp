/*
 * Flattens the object tree into one sorted list of widgets and touch areas, which drawing reads
 * forwards and HitTest() backwards. Collect() starts Visit() at each root. Visit() passes key,
 * alpha and clip down by value, so one branch cannot affect its siblings, while Walk shares the
 * output list and a running counter across the whole walk.
 */
#include "engine/widget/WidgetTree.h"

#include "engine/object/World.h"
#include "engine/widget/Billboard.h"
#include "engine/widget/Panel.h"
#include "engine/widget/TouchArea.h"
#include "engine/widget/UISpace.h"
#include "engine/widget/Widget.h"

#include <algorithm>

namespace engine {

namespace {

struct Walk {
  std::vector<WidgetTree::Item>& items;
  int order = 0;
};

// Rectangles that do not overlap give a size of zero, not a negative one: x ranges 0 to 10 and 20
// to 30 give x = 20 and width 0.
Vec4 Intersect(const Vec4& a, const Vec4& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Visit(const Object& object, std::vector<std::pair<int, int>> key, float alpha, Vec4 clip, Walk& walk,
           bool isRoot) {
  if (!object.ActiveInHierarchy() || object.IsMarkedForDestruction()) return;
  // The root is exempt, as otherwise collecting under a billboard's own object would return
  // nothing.
  if (!isRoot) {
    if (auto* billboard = object.GetComponent<Billboard>(); billboard && billboard->Enabled()) return;
  }
  if (auto* panel = object.GetComponent<Panel>(); panel && panel->Enabled()) {
    // The key gains one pair of depth and counter per enclosing panel, then one for the item
    // itself. A widget of depth 2 in a panel of depth 5 may get {(5,0),(2,1)}, which sorts before
    // everything in a root panel of depth 6.
    key.emplace_back(panel->Depth(), walk.order++);
    alpha *= panel->Alpha();
    if (panel->Clips()) clip = Intersect(clip, panel->WorldClipRect());
  }
  std::vector<Widget*> widgets;
  object.GetComponents(widgets);
  float childAlpha = alpha;
  const Widget* own = nullptr;
  for (Widget* widget : widgets) {
    if (!widget->Enabled()) continue;
    if (!own) own = widget;
    WidgetTree::Item item;
    item.widget = widget;
    // The widget's own alpha is left out because the code that uses the item multiplies it in.
    item.alpha = alpha;
    item.clip = clip;
    item.key = key;
    item.key.emplace_back(widget->Depth(), walk.order++);
    walk.items.push_back(std::move(item));
  }
  // Children inherit the alpha of the first enabled widget on the object; further widgets there do
  // not count.
  if (own) childAlpha *= own->Alpha();
  if (auto* area = object.GetComponent<TouchArea>(); area && area->Enabled()) {
    WidgetTree::Item item;
    item.area = area;
    item.alpha = alpha;
    item.clip = clip;
    item.key = key;
    // The area borrows its widget's depth and takes a later counter, so it sorts after that
    // widget.
    item.key.emplace_back(own ? own->Depth() : area->Depth(), walk.order++);
    walk.items.push_back(std::move(item));
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), key, childAlpha, clip, walk, false);
}

}  // namespace

std::vector<WidgetTree::Item> WidgetTree::Collect(const Object* root) {
  std::vector<Item> items;
  Walk walk{items};
  if (root) {
    Visit(*root, {}, 1.0f, kNoClip, walk, true);
  } else {
    World& world = World::Current();
    // The counter runs on from the active scene to the persistent one, so at equal depths
    // persistent objects come out on top.
    for (Scene* scene : {&world.ActiveScene(), &world.PersistentScene()})
      for (size_t i = 0; i < scene->RootCount(); ++i) Visit(*scene->Root(i), {}, 1.0f, kNoClip, walk, false);
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
  return items;
}

Object* WidgetTree::HitTest(Vec2 pixels, const Object* exclude) { return HitTest(Collect(), pixels, exclude); }

Object* WidgetTree::HitTest(const std::vector<Item>& items, Vec2 pixels, const Object* exclude) {
  Vec2 ui = UISpace::PixelsToUnits(pixels);
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->area) continue;
    Object& object = it->area->GetObject();
    if (exclude && (&object == exclude || object.IsChildOf(*exclude))) continue;
    // The clip is tested too, so a part of an area that its panel cuts away cannot be hit. Alpha
    // plays no role here.
    if (InClip(it->clip, ui) && it->area->Contains(ui)) return &object;
  }
  return nullptr;
}

std::string WidgetTree::PathOf(const Object& object) {
  std::string path = object.Name();
  for (const Object* at = object.Parent(); at; at = at->Parent()) path.insert(0, "/").insert(0, at->Name());
  return path;
}

bool WidgetTree::InClip(const Vec4& clip, Vec2 ui) {
  return ui.x >= clip.x && ui.x <= clip.x + clip.z && ui.y >= clip.y && ui.y <= clip.y + clip.w;
}

}  // namespace engine
