/*
 * Looks sounds up by id and answers through a callback. GetSoundClip tries the cached entries,
 * then a direct load, then a bundle request; both load paths end in OnLoadSound, which builds the
 * SoundClip, caches it and calls back. The time of last use, refreshed by each cache hit, decides
 * which entry is dropped first.
 */
#include "game/core/sound/SoundClipPools.h"

#include "engine/core/Log.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/time/Time.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/SoundData.h"
#include "game/core/util/ResourcesManager.h"
#include "game/world/QuenbySimpleBundleTool.h"

#include <algorithm>

namespace {

constexpr size_t kCachedClipsBeforeDrop = 30;  // one of the channels' worth; a miss above it drops one first

float Now() { return static_cast<float>(engine::Time::RealTimeSinceStartup()); }

}  // namespace

void SoundClipPools::GetSoundClip(int nSoundId, const GetAudioClipDelegate& delFun, const SoundClipParam& param) {
  if (nSoundId < 0) return;
  if (auto cached = Cached(nSoundId)) {
    cached->m_LastActiveTime = Now();
    if (delFun) delFun(cached, param);
    return;
  }
  // With 31 entries cached, one goes here and the new clip brings the count back to 31. The drop
  // comes before the row is checked, so a lookup that then fails has still cost an entry.
  if (mAudioClipMap.size() > kCachedClipsBeforeDrop) RemoveLastUnUsedClip();

  std::shared_ptr<SoundData> row = DataManager::GetSoundDataById(nSoundId);
  if (!row) {
    engine::Log::Error(engine::Str("sound id ", nSoundId, " is null"));
    if (delFun) delFun(nullptr, param);
    return;
  }
  if (row->FullPathName.empty() || row->Name.empty()) {
    if (delFun) delFun(nullptr, param);
    return;
  }
  // OnLoadSound reads this list by position and exact type; std::any_cast throws on a mismatch, so
  // change both together.
  std::vector<std::any> params = {row, delFun, param, row->FullPathName + row->Name};
  std::shared_ptr<engine::Asset> asset = ResourcesManager::Load(row->FullPathName + "/" + row->Name);
  // A null asset or one of another type fails the cast and falls through to the queue.
  if (std::dynamic_pointer_cast<engine::AudioClip>(asset)) {
    OnLoadSound(asset, params);
    return;
  }
  engine::Component* owner = mOwner.Get();
  if (!owner || !owner->GetObject().ActiveInHierarchy()) return;
  // The queue may answer after the pool is gone. A weak pointer neither keeps the pool alive nor
  // calls into a dead one; it needs the pool to be owned by a shared_ptr.
  std::weak_ptr<SoundClipPools> self = weak_from_this();
  QuenbySimpleBundleTool::LoadBundleInList(
      row->Name, row->FullPathName,
      [self](const ResourcesManager::Loaded& loaded, const std::vector<std::any>& paramList) {
        if (auto pools = self.lock()) pools->OnLoadSound(loaded.asset, paramList);
      },
      nullptr, params);
}

void SoundClipPools::OnLoadSound(const std::shared_ptr<engine::Asset>& bundleObj,
                                 const std::vector<std::any>& paramList) {
  auto row = std::any_cast<std::shared_ptr<SoundData>>(paramList[0]);
  auto delFun = std::any_cast<GetAudioClipDelegate>(paramList[1]);
  auto param = std::any_cast<SoundClipParam>(paramList[2]);
  auto path = std::any_cast<std::string>(paramList[3]);

  // Stays null when the asset is missing or not ready, and the callback still runs with that null.
  std::shared_ptr<SoundClip> result;
  auto audio = std::dynamic_pointer_cast<engine::AudioClip>(bundleObj);
  if (!audio) {
    engine::Log::Error("sound clip " + path + " is null");
  } else if (!audio->Ready()) {
    engine::Log::Error("Cann't decompress the sound resource " + path);
  } else {
    result = std::make_shared<SoundClip>();
    result->SetAudioClip(audio);
    result->m_delay = row->Delay;
    result->m_minDistance = row->MinDistance;
    result->m_panLevel = row->PanLevel;
    result->m_spread = row->Spread;
    result->m_volume = row->Volume;
    result->m_isLoop = row->IsLoop == 1;
    result->m_name = row->Name;
    result->m_audio_id = row->Id;
    result->m_curMaxPlayingCount = row->CurMaxPlayingCount;
    result->m_path = path;
    result->m_LastActiveTime = Now();
    // A second load of a cached id (two lookups raced through the queue) is handed on but not cached again.
    if (!Cached(row->Id)) mAudioClipMap.emplace_back(row->Id, result);
  }
  if (delFun) delFun(result, param);
}

void SoundClipPools::RemoveLastUnUsedClip() {
  if (mAudioClipMap.empty()) return;
  auto oldest = std::min_element(mAudioClipMap.begin(), mAudioClipMap.end(), [](const auto& a, const auto& b) {
    return a.second->m_LastActiveTime < b.second->m_LastActiveTime;
  });
  mAudioClipMap.erase(oldest);
}

// The music channel's id is -1 before its first track, so the first swap passes -1 here.
void SoundClipPools::ForceRemoveClipByID(int uid) {
  if (uid == -1) return;
  auto found = std::find_if(mAudioClipMap.begin(), mAudioClipMap.end(), [uid](auto& e) { return e.first == uid; });
  if (found != mAudioClipMap.end()) mAudioClipMap.erase(found);
}

// Does not touch m_LastActiveTime, so looking here does not keep a clip from being dropped.
std::shared_ptr<SoundClip> SoundClipPools::Cached(int id) const {
  for (auto& [key, clip] : mAudioClipMap)
    if (key == id) return clip;
  return nullptr;
}
