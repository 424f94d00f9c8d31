#include "game/services/iOSTracking.h"

#include "engine/advert/Adverts.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "game/services/AdvertScript.h"

engine::Ref<iOSTracking> iOSTracking::instance;

void iOSTracking::OnCreate() {
  if (instance) return;
  instance = this;
  engine::World::Current().KeepAcrossScenes(&GetObject().Root());
  m_result.clear();
  // The first copy is kept for the whole run, so this asks once.
  bool asked = engine::Adverts::Instance().Tracking().Request(
      [self = engine::Ref<iOSTracking>(this)](const std::string& answer) {
        if (self) self->SetResult(answer);
      });
  if (!asked) m_result = kRequestFailed;
  mWaiting = true;
  StartAdvertsOnAnswer();
}

void iOSTracking::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

void iOSTracking::OnFrame() { StartAdvertsOnAnswer(); }

void iOSTracking::StartAdvertsOnAnswer() {
  if (!mWaiting || m_result.empty()) return;
  mWaiting = false;
  engine::World& world = engine::World::Current();
  engine::Object* advert = world.CreateObject(kAdvertObjectName);
  world.KeepAcrossScenes(advert);  // before its first frame: the first scene may be gone by then
  advert->AddComponent<AdvertScript>();
}
