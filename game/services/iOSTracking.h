#pragma once
// Starts the advert side of the game: asks the platform once for ad-tracking authorisation and, once an answer has
// come (any non-empty text; "-1" when the request could not be made), creates the advert manager on an object of
// its own. The first copy is kept across scenes; later ones stay inert.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

#include <string>

class iOSTracking : public engine::Component {
 public:
  static constexpr const char* kAdvertObjectName = "advert";
  static constexpr const char* kRequestFailed = "-1";

  static void Describe(engine::Fields<iOSTracking>& fields) { fields.Handler("SetResult", &iOSTracking::SetResult); }

  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;
  /// The platform's answer to the authorisation request.
  void SetResult(const std::string& result) { m_result = result; }
  const std::string& Result() const { return m_result; }
  static iOSTracking* Instance() { return instance.Get(); }

 private:
  /// Once the answer is in, makes the manager; looked at on creation and then once a frame.
  void StartAdvertsOnAnswer();
  bool mWaiting = false;
  static engine::Ref<iOSTracking> instance;
  std::string m_result;
};
