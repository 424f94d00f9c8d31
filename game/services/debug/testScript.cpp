#include "game/services/debug/testScript.h"

#include "engine/navigation/NavAgent.h"
#include "engine/object/Object.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

#include <algorithm>

void testScript::OnFirstFrame() { last_time = static_cast<float>(engine::Time::TimeSinceStart()); }

void testScript::OnFrame() {
  float now = static_cast<float>(engine::Time::TimeSinceStart());
  if (now - last_time <= kInterval) return;
  last_time = now;
  // Drawn only among the markers there are, so a short list never reads past its end.
  int count = std::min(kMarkers, static_cast<int>(all_obj.size()));
  if (count == 0) return;
  engine::Object* marker = all_obj[engine::Random::Range(0, count)].Get();
  engine::NavAgent* agent = GetObject().GetComponent<engine::NavAgent>();
  if (agent && marker) agent->SetDestination(marker->Position());
}
