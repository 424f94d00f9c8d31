#pragma once
// The cache of loaded sounds, keyed by sound id. A lookup that misses reads the SoundData row and takes the clip
// from the resource store, or failing that from the asset loading queue on a later frame. Before a new clip is
// loaded the one used longest ago is dropped once more than 30 are cached, so at most 31 are kept. Dropping only
// forgets the entry: a channel still playing the clip plays on.

#include "engine/object/Ref.h"
#include "game/core/sound/SoundClip.h"

#include <any>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Asset;
class AudioSource;
class Component;
}  // namespace engine

class SoundData;

class SoundClipPools : public std::enable_shared_from_this<SoundClipPools> {
 public:
  /// Gets the channel an effect starts on.
  using OnPlaySoundDelegate = std::function<void(engine::AudioSource& source)>;

  /// What travels with a lookup to its continuation.
  class SoundClipParam {
   public:
    /// An effect: a volume factor and an optional callback, no fades.
    SoundClipParam(float volume, OnPlaySoundDelegate onPlay) : m_Volume(volume), onPlaySound(std::move(onPlay)) {}
    /// A music track: its id and fades in seconds, at full volume.
    SoundClipParam(int clipId, float fadeOutTime, float fadeInTime, OnPlaySoundDelegate onPlay)
        : m_Volume(1.0f),
          m_FadeOutTime(fadeOutTime),
          m_FadeInTime(fadeInTime),
          m_clip_id(clipId),
          onPlaySound(std::move(onPlay)) {}

    float m_Volume = 1.0f;
    float m_FadeOutTime = 0.0f;
    float m_FadeInTime = 0.0f;
    int m_clip_id = -1;
    OnPlaySoundDelegate onPlaySound;
  };

  /// The continuation of a lookup; the clip is null when it could not be had.
  using GetAudioClipDelegate = std::function<void(std::shared_ptr<SoundClip> clip, const SoundClipParam& param)>;

  /// owner is the sound manager: queued loads are asked for only while its object is active.
  explicit SoundClipPools(engine::Ref<engine::Component> owner) : mOwner(std::move(owner)) {}

  /// Finds the clip of a sound id and hands it to delFun, at once or once it has loaded. A negative id, or a clip
  /// that must be queued while the owner is inactive, never calls back.
  void GetSoundClip(int nSoundId, const GetAudioClipDelegate& delFun, const SoundClipParam& param);
  /// A loaded asset arrives; paramList is (the SoundData row, delFun, param, the joined path).
  void OnLoadSound(const std::shared_ptr<engine::Asset>& bundleObj, const std::vector<std::any>& paramList);
  /// Drops the clip used longest ago (the first of them on a tie).
  void RemoveLastUnUsedClip();
  /// Drops one sound's clip; -1 does nothing.
  void ForceRemoveClipByID(int uid);

  /// Clips cached now.
  size_t Count() const { return mAudioClipMap.size(); }
  /// The cached clip of a sound id, or null.
  std::shared_ptr<SoundClip> Cached(int id) const;

 private:
  engine::Ref<engine::Component> mOwner;
  std::vector<std::pair<int, std::shared_ptr<SoundClip>>> mAudioClipMap;  // in the order they were cached
};
