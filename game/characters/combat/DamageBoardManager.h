#pragma once
// The floating combat texts of a map: short typed labels (a loss or gain of health, a miss, a critical hit) that
// rise and fade above characters by their own tweens and always face the camera. The manager sits on the map's
// text root; per type it keeps the labels in use (oldest first) and the free ones, makes new labels from the
// type's item template, reuses the oldest of a type once 16 of it are in use, and retires labels after their
// show time.
// The text root is scaled as a world-space sheet (1 unit = 2 cm): the labels' rise and the camp's icon colliders are
// in its units.

#include "engine/math/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <any>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Label;
class Template;
class WidgetTween;
}  // namespace engine

enum class DAMAGEBOARD_TYPE {
  PLAYER_HP_DOWN = 1,
  TARGET_HPDOWN_PARTNER = 2,
  TARGET_HPDOWN_PLAYER = 3,
  PLAYER_ATTACK_MISS = 4,
  TARGET_ATTACK_MISS = 5,
  SKILL_NAME = 6,
  PLAYER_ATTACK_CRITICAL = 7,
  TARGET_ATTACK_CRITICAL = 8,
  SKILL_NAME_NPC = 9,
  PLAYER_HP_UP = 10,
  COUNT = 11
};

/// One floating label.
class DamageBoard : public engine::Component {
 public:
  static constexpr float kLift = 2.0f;         // metres above the requested point
  static constexpr float kFullSizeAt = 10.0f;  // metres from the camera at which a label has full size
  static constexpr float kNearScale = 0.2f;
  static constexpr float kFacingAlpha = 0.1f;  // a label fainter than this is left alone

  static void Describe(engine::Fields<DamageBoard>& fields);

  /// Shows text of a type at a point: restarts the tweens, faces the camera and starts the show time.
  void ShowDamgeBoard(int type, const std::string& text, const engine::Vec3& pos);
  /// Finds the label's parts; runs at creation and on every show.
  void Init();
  /// Only records the type (and its row); shows nothing.
  void ShowDamageBoard_01(int type, const std::string& text, const engine::Vec3& pos);
  void Reuse() {}
  void OnLateFrame() override;

  engine::Ref<engine::Label> mDamageBoardLabel;
  std::vector<engine::Ref<engine::WidgetTween>> TweenArray;
  engine::Ref<engine::Object> mDamageBoadTransform;
  engine::Ref<engine::Object> mCameraTransform;
  engine::Ref<engine::Object> parent;  // the holder that carries position, facing and size
  int mType = 0;
  float mShowTime = 0.0f;  // game time at which the label may be retired
  float ShowTime() const { return mShowTime; }

 private:
  void FaceCamera(bool scaleByDistance);
  bool mTweensGathered = false;
};

class DamageBoardManager : public engine::Component {
 public:
  using BoardList = std::vector<engine::Ref<DamageBoard>>;
  using BoardTable = std::map<int, BoardList>;
  static constexpr size_t kMaxInUse = 16;      // per type; the next request takes the oldest
  static constexpr float kRetireGrace = 0.5f;  // seconds past its show time before a label is free again

  /// One request waiting on its label's template.
  struct DamageBoardLoadInfo {
    int mType = 0;
    std::string valueStr;
    engine::Vec3 mPos{0.0f};
  };

  static void Describe(engine::Fields<DamageBoardManager>&) {}

  /// The text a character's request shows for a type and a number.
  static std::string BoardText(DAMAGEBOARD_TYPE type, long cHP);

  void OnCreate() override;
  void OnPhysicsStep() override { UpdateDamageBoard(); }

  /// Shows text of a type at a point, with a free label, a new one or the oldest of 16.
  void ShowDamgaeBoard(int type, const std::string& text, const engine::Vec3& pos);
  /// The hand-over of a label template with its request.
  void LoadDamgeBoard(const engine::Template& tmpl, const std::any& param);
  static void ClearDamgeDict();
  void PreLoadDamageBoard() { ClearDamgeDict(); }
  static void AddDict(BoardTable& table, int type, DamageBoard* board);
  /// Moves labels whose show time has passed to the free lists (types 1 to 9).
  void UpdateDamageBoard();

  static inline BoardTable mEnableDict;
  static inline BoardTable mDisableDict;
};
