#pragma once
// The route of a trip on the world map: a row of footprints laid along the curve, left and right in turn. The
// prints already walked take the dim material, those ahead the bright one.

#include "engine/math/Math.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
class Object;
}  // namespace engine

class FootStepLineCtl : public engine::Component {
 public:
  static void Describe(engine::Fields<FootStepLineCtl>& fields);

  /// Lays one print on each point, turned to the one before it, with ups[i] as its up.
  void ResetLine(const std::vector<engine::Vec3>& posList, const std::vector<engine::Vec3>& upDirList);
  /// Dims the prints up to the done fraction.
  void UpdateLine(float percent);
  /// Hides every print.
  void ClearLine();
  int EnableCount() const { return mEnableCount; }

  std::vector<engine::Ref<engine::Object>> FootStepObjList;  // the template's own print is the first
  std::vector<engine::Ref<engine::MeshRenderer>> FootMatRender;
  std::shared_ptr<engine::Material> HighLightMat;  // ahead
  std::shared_ptr<engine::Material> LowLightMat;   // walked

 private:
  int mEnableCount = 0;
};
