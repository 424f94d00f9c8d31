/*
 * Binds the widget component classes to the names they are registered under, then registers two
 * JSON content kinds, "sprites" and "keys". The loader for those kinds ignores the document and
 * returns a plain Asset, so nothing of their content can be read from that asset.
 */
#include "engine/widget/Widgets.h"

#include "engine/object/ComponentType.h"
#include "engine/object/Json.h"
#include "engine/resource/Resources.h"
#include "engine/widget/Anchor.h"
#include "engine/widget/Billboard.h"
#include "engine/widget/Button.h"
#include "engine/widget/DragDropItem.h"
#include "engine/widget/GestureArea.h"
#include "engine/widget/Grid.h"
#include "engine/widget/Label.h"
#include "engine/widget/Panel.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/ScrollDrag.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Slider.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TextureWidget.h"
#include "engine/widget/Toggle.h"
#include "engine/widget/TouchArea.h"
#include "engine/widget/WidgetTweenAlpha.h"
#include "engine/widget/WidgetTweenPosition.h"
#include "engine/widget/WidgetTweenScale.h"
#include "engine/widget/WidgetTweenStretch.h"

namespace engine {

void RegisterWidgetComponents() {
  // The string is the name that data refers to, independent of the C++ class name. A class can be
  // renamed freely, but changing its string breaks templates that use it. A new component needs
  // its include above and a line here.
  ComponentType::Register<Panel>("Panel");
  ComponentType::Register<Widget>("Widget");
  ComponentType::Register<Sprite>("Sprite");
  ComponentType::Register<Label>("Label");
  ComponentType::Register<TextureWidget>("TextureWidget");
  ComponentType::Register<TouchArea>("TouchArea");
  ComponentType::Register<Button>("Button");
  ComponentType::Register<Toggle>("Toggle");
  ComponentType::Register<ProgressBar>("ProgressBar");
  ComponentType::Register<Slider>("Slider");
  ComponentType::Register<Grid>("Grid");
  ComponentType::Register<ScrollView>("ScrollView");
  ComponentType::Register<ScrollDrag>("ScrollDrag");
  ComponentType::Register<DragDropItem>("DragDropItem");
  ComponentType::Register<GestureArea>("GestureArea");
  ComponentType::Register<Anchor>("Anchor");
  ComponentType::Register<Billboard>("Billboard");
  // The four tweens are registered without the "Widget" prefix of their classes, so a template
  // says "TweenPosition", not "WidgetTweenPosition".
  ComponentType::Register<WidgetTweenPosition>("TweenPosition");
  ComponentType::Register<WidgetTweenAlpha>("TweenAlpha");
  ComponentType::Register<WidgetTweenScale>("TweenScale");
  ComponentType::Register<WidgetTweenStretch>("TweenStretch");
  // The sprite index and the key map are read by the toolkit itself; the store only needs to know them as content.
  for (const char* kind : {"sprites", "keys"})
    Resources::RegisterJsonKind(
        kind, [](const std::shared_ptr<JsonDocument>&, const std::string&) { return std::make_shared<Asset>(); });
}

}  // namespace engine
