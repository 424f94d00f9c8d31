#pragma once
// The clip player: plays named clips of a clip set directly, without a graph (NPCs, a block's unlock swing, gulls).
// Each clip keeps its wrap mode and speed; cross-fading moves weight from what plays to the new clip. Runs on
// scaled time unless told otherwise.

#include "engine/animation/BonePose.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class ClipPlayer : public Component {
 public:
  enum class Wrap { Once = 0, Loop = 1, Hold = 2 };  // once stops at the end; hold keeps the last pose playing

  /// One clip's playing state.
  struct State {
    const AnimationClip* clip = nullptr;
    Wrap wrap = Wrap::Once;
    float speed = 1.0f;
    float time = 0;  // seconds
    float weight = 0;
    float targetWeight = 0;
    float fadeRate = 0;  // weight per second
    bool playing = false;
    float Length() const { return clip ? clip->length : 0.0f; }
    float NormalizedTime() const { return Length() > 0 ? time / Length() : 0.0f; }
    void SetNormalizedTime(float t) { time = t * Length(); }
  };

  static void Describe(Fields<ClipPlayer>& fields);

  std::string Clips;        // clip set path
  std::string DefaultClip;  // played when the object starts, when set
  bool Unscaled = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Plays a clip alone from its start; false when there is no such clip.
  bool Play(const std::string& clip);
  /// Fades to a clip over seconds; a clip already playing goes on where it is, a stopped one starts at 0.
  bool CrossFade(const std::string& clip, float seconds = 0.3f);
  /// Stops a clip and rewinds it.
  void Stop(const std::string& clip);
  void StopAll();
  /// False once a clip that plays once has ended; true while a looping or holding clip plays.
  bool IsPlaying(const std::string& clip) const;
  bool IsPlaying() const;
  /// A clip's state, for length, speed, wrap mode, time and weight; null when the set has no such clip.
  State* GetState(const std::string& clip);
  void SetWrap(const std::string& clip, Wrap wrap);
  void SetSpeed(const std::string& clip, float speed);

  /// One update; the animation system calls it.
  void Advance();

 private:
  void Load();

  std::shared_ptr<const class ClipSet> mClipSet;
  std::vector<State> mStates;
  BonePose mPose;
};

}  // namespace engine
