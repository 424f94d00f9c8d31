/*
 * Turns the content root's tip list into text and picture pairs, one for each element of the
 * document's "tips" array.
 */
#include "game/services/HouseAdTips.h"

#include "engine/core/Log.h"
#include "engine/object/Json.h"
#include "engine/resource/Resources.h"

std::vector<engine::HouseAdLooks::Tip> HouseAdTips::Load() {
  std::vector<engine::HouseAdLooks::Tip> tips;
  std::string file = engine::Resources::ContentRoot() + "/" + kFile, text, error;
  engine::JsonDocument document;
  // A failed read skips the parse, so error stays empty and the log line then carries only the
  // path.
  if (!engine::Resources::ReadFile(file, text) || !document.Parse(text, error)) {
    engine::Log::Error(engine::Str("advert tips unreadable: ", file, " ", error));
    return tips;
  }
  engine::JsonView list = document.Root().Get("tips");
  for (size_t i = 0; i < list.Size(); ++i) {
    engine::JsonView entry = list.At(i);
    tips.push_back({entry.Get("text").AsString(), entry.Get("picture").AsString()});
  }
  return tips;
}
