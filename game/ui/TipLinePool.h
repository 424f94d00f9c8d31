#pragma once
// The pooled lines of a tip column (item gains, system tips): free lines wait hidden in one list, the ones showing
// stand in another, oldest first.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <vector>

class TipLinePool {
 public:
  /// A line for a new entry: a free one first, else the oldest one showing, hidden for reuse; null when the pool
  /// holds none. Lines whose objects have gone are dropped on the way.
  template <class Line>
  static Line* Take(std::vector<engine::Ref<Line>>& free, std::vector<engine::Ref<Line>>& showing) {
    while (!free.empty()) {
      engine::Ref<Line> line = free.front();
      free.erase(free.begin());
      if (line) return line.Get();
    }
    while (!showing.empty()) {
      engine::Ref<Line> line = showing.front();
      showing.erase(showing.begin());
      if (!line) continue;
      line->GetObject().SetActive(false);
      return line.Get();
    }
    return nullptr;
  }

  /// Hides every free line.
  template <class Line>
  static void HideFree(const std::vector<engine::Ref<Line>>& free) {
    for (const auto& line : free)
      if (line) line->GetObject().SetActive(false);
  }
};
