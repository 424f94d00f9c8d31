#include "tests/fuzz/Target.h"

#include "engine/core/Engine.h"
#include "engine/host/SimHost.h"
#include "engine/object/World.h"
#include "engine/resource/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SaveRecords.h"
#include "tests/fuzz/SeedFiles.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <sstream>

namespace fuzz {

namespace {

/// A save as lines of "i<TAB>key<TAB>number" or "s<TAB>key<TAB>text"; a line of another kind is a text.
struct Entry {
  bool isInt;
  std::string key, value;
};

std::vector<Entry> Entries(const std::string& input) {
  std::vector<Entry> entries;
  std::istringstream in(input);
  for (std::string line; std::getline(in, line);) {
    size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    size_t second = line.find('\t', tab + 1);
    Entry entry;
    entry.isInt = line.compare(0, tab, "i") == 0;
    entry.key = line.substr(tab + 1, second == std::string::npos ? std::string::npos : second - tab - 1);
    entry.value = second == std::string::npos ? std::string() : line.substr(second + 1);
    entries.push_back(std::move(entry));
  }
  return entries;
}

/// The number a stored integer holds: a text that is no 32-bit number stores as its length.
int IntOf(const std::string& text) {
  try {
    size_t used = 0;
    long long value = std::stoll(text, &used);
    if (used == text.size() && value >= INT32_MIN && value <= INT32_MAX) return static_cast<int>(value);
  } catch (...) {
  }
  return static_cast<int>(text.size());
}

class RecordsTarget : public Target {
 public:
  RecordsTarget(std::string contentFolder, std::string seedFile)
      : mContent(std::move(contentFolder)), mSeedFile(std::move(seedFile)) {}
  ~RecordsTarget() override {
    mPrefs.reset();
    mEngine.reset();
    mHost.reset();
    std::error_code error;
    std::filesystem::remove_all(mFolder, error);
  }

  bool Start(std::string& message) override {
    mFolder = std::filesystem::temp_directory_path() / ("fogbound-fuzz-records-" + std::to_string(::getpid()));
    std::filesystem::remove_all(mFolder);
    std::filesystem::create_directories(mFolder);
    engine::Resources::SetContentRoot(mContent);
    engine::SimHost::Options options;
    options.userFolder = mFolder.string();
    options.cacheFolder = (mFolder / "cache").string();
    mHost = std::make_unique<engine::SimHost>(options);
    mEngine = std::make_unique<engine::Engine>(*mHost);
    mPrefs = std::make_unique<engine::Prefs>(mFolder.string());
    // The game manager's first frame reads the tables and a first save, as at start-up.
    mHost->Advance(engine::Time::kStep);
    mEngine->Step();
    mEngine->GetWorld().CreateObject("GameManager")->AddComponent<GameManager>();
    mHost->Advance(engine::Time::kStep);
    mEngine->Step();
    if (!GameManager::Instance()) {
      message = "no game manager";
      return false;
    }
    return true;
  }

  std::vector<std::string> Seeds() override {
    std::string save = ReadSeedFile(mSeedFile);
    for (const Entry& entry : Entries(save)) mSaveKeys.push_back(entry.key);
    return {save};
  }

  void Run(const std::string& input) override {
    // Each input is a save of its own: the keys of the last one, and those the game writes back, are gone first.
    for (const std::string& key : mWritten) mPrefs->Delete(key);
    mWritten = mSaveKeys;
    std::vector<int> maps;
    for (const Entry& entry : Entries(input)) {
      if (entry.isInt) {
        mPrefs->SetInt(entry.key, IntOf(entry.value));
      } else {
        mPrefs->SetString(entry.key, entry.value);
      }
      mWritten.push_back(entry.key);
      for (const char* prefix : {"SceneItemData_", "SceneNpcData_", "SceneEnterCount_"})
        if (entry.key.starts_with(prefix)) maps.push_back(IntOf(entry.key.substr(std::string(prefix).size())));
    }
    // The start-up load, the settings, the world map's nodes and each saved map's things, as the game reads them.
    LocalDataSaveManager::GetSettingData();
    LocalDataSaveManager::LoadPlayerData();
    GameManager::Instance()->PlayerData().FreshPlayerInfo();
    std::vector<int> shown = SaveRecords::Ids("ArrivedMapId", mPrefs->GetString("ArrivedMapId"));
    LocalDataSaveManager::GetShowMapGameDataList(shown);
    for (int map : maps) {
      (void)LocalDataSaveManager::GetSceneItemData(map);
      (void)LocalDataSaveManager::GetSceneNpcData(map);
      (void)LocalDataSaveManager::GetSceneEnterCount(map);
    }
    // What was read is written back as the game saves it when a map is left, and read once more.
    LocalDataSaveManager::SetContainerData();
    LocalDataSaveManager::SaveProduceData();
    LocalDataSaveManager::SetPlayerStateData();
    LocalDataSaveManager::SetMailData();
    LocalDataSaveManager::LoadPlayerData();
  }

 private:
  std::string mContent, mSeedFile;
  std::filesystem::path mFolder;
  std::unique_ptr<engine::SimHost> mHost;
  std::unique_ptr<engine::Engine> mEngine;
  std::unique_ptr<engine::Prefs> mPrefs;
  std::vector<std::string> mSaveKeys;
  std::vector<std::string> mWritten;
};

}  // namespace

std::unique_ptr<Target> MakeRecordsTarget(const std::string& contentFolder, const std::string& seedFile) {
  return std::make_unique<RecordsTarget>(contentFolder, seedFile);
}

}  // namespace fuzz
