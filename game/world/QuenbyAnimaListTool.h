#pragma once
// Plays a list of moves on its object from its first frame: each entry walks the object to a point over its time,
// turns it, and cross-fades its clip player to the entry's clip; the next entry follows when the time is up. With
// IsLoop the list goes round for ever. Used for scenery that acts out a little scene, such as gulls or a wanderer.

#include "engine/math/Math.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

#include <string>
#include <vector>

/// One move of the list.
struct AnimaListData {
  engine::Vec3 TargetPos{0.0f};
  engine::Vec3 TargetAngle{0.0f};  // Euler degrees
  float UseTime = 0.0f;            // seconds
  std::string AnimaName;           // a clip of the object's clip player
};

namespace engine {
/// Written in a scene as {"TargetPos": [x, y, z], "TargetAngle": [...], "UseTime": 2, "AnimaName": "Walk"}.
template <>
struct FieldCodec<AnimaListData> {
  static bool Load(AnimaListData& value, const JsonView& json, LoadContext& context);
  static void Copy(const AnimaListData& from, AnimaListData& to, const CloneContext&) { to = from; }
};
}  // namespace engine

class QuenbyAnimaListTool : public engine::Component {
 public:
  static constexpr float kTurnSeconds = 0.5f;
  static constexpr float kCrossFadeSeconds = 0.3f;

  static void Describe(engine::Fields<QuenbyAnimaListTool>& fields) {
    fields.Optional("IsLoop", &QuenbyAnimaListTool::IsLoop);
    fields.Optional("DataList", &QuenbyAnimaListTool::DataList);
  }

  void OnFirstFrame() override;

  bool IsLoop = true;
  std::vector<AnimaListData> DataList;

  /// The entry the next move plays.
  int CurIndex() const { return mCurIndex; }

 private:
  void PlayAnima();

  int mCurIndex = 0;
};
