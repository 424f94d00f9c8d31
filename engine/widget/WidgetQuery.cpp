/*
 * Builds the list of widgets a player can see. One Collect() result feeds the whole pass: each
 * item is tested for alpha, content, clip and screen, and the survivors are hit-tested against
 * that same list, so visibility and touchability are judged on one state of the tree. ToJson()
 * runs the same pass and serialises its entries.
 */
#include "engine/widget/WidgetQuery.h"

#include "engine/object/Object.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/UISpace.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetTree.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kInvisibleAlpha = 0.02f;  // a touch mask is not something the player sees
}

std::vector<WidgetQuery::Entry> WidgetQuery::VisibleWidgets() {
  std::vector<Entry> entries;
  IVec2 screen = UISpace::ScreenPixels();
  const std::vector<WidgetTree::Item> items = WidgetTree::Collect();
  for (const auto& item : items) {
    if (!item.widget) continue;
    const Widget& widget = *item.widget;
    // The item carries its containers' alpha without the widget's own, so the product is what
    // shows: 0.1 inside a 0.1 panel gives 0.01 and is skipped.
    if (widget.Alpha() * item.alpha < kInvisibleAlpha) continue;
    auto* sprite = dynamic_cast<const Sprite*>(&widget);
    auto* label = dynamic_cast<const Label*>(&widget);
    if (sprite && sprite->SpriteNameText().empty()) continue;
    if (label && label->Text().empty()) continue;
    // typeid of the reference gives the run-time class, so other subclasses of Widget stay listed,
    // with empty text and sprite.
    if (!sprite && !label && typeid(widget) == typeid(Widget)) continue;  // a bare container draws nothing
    Vec4 rect = widget.WorldRect();
    // What the clip and the screen leave of it.
    float x0 = std::max(rect.x, item.clip.x), y0 = std::max(rect.y, item.clip.y);
    float x1 = std::min(rect.x + rect.z, item.clip.x + item.clip.z),
          y1 = std::min(rect.y + rect.w, item.clip.y + item.clip.w);
    if (x1 <= x0 || y1 <= y0) continue;
    // UI units grow upwards and pixels downwards, so the top left corner pairs x0 with y1.
    Vec2 topLeft = UISpace::UnitsToPixels({x0, y1}), bottomRight = UISpace::UnitsToPixels({x1, y0});
    // A widget partly off the screen passes with its rectangle uncut, so x or y can be negative.
    if (bottomRight.x <= 0 || bottomRight.y <= 0 || topLeft.x >= screen.x || topLeft.y >= screen.y) continue;
    Entry entry;
    const Object& object = widget.GetObject();
    entry.path = WidgetTree::PathOf(object);
    entry.rect = {std::round(topLeft.x), std::round(topLeft.y), std::round(bottomRight.x - topLeft.x),
                  std::round(bottomRight.y - topLeft.y)};
    if (label) entry.text = label->PlainText();
    if (sprite) entry.sprite = sprite->SpriteNameText();
    Object* hit = WidgetTree::HitTest(items, (topLeft + bottomRight) * 0.5f);
    entry.touchable = hit && (hit == &object || object.IsChildOf(*hit));
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string WidgetQuery::ToJson() {
  nlohmann::json list = nlohmann::json::array();
  for (const Entry& entry : VisibleWidgets())
    list.push_back({{"path", entry.path},
                    {"rect", {entry.rect.x, entry.rect.y, entry.rect.z, entry.rect.w}},
                    {"text", entry.text},
                    {"sprite", entry.sprite},
                    {"touchable", entry.touchable}});
  return nlohmann::json{{"widgets", list}}.dump();
}

}  // namespace engine
