// bench: prints one "name value" line per figure, each a median over repeated runs.
// It is a benchmark, not a test: run it on a quiet machine and compare figures between builds.

#include "app/GameApp.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/host/ContentFolder.h"
#include "engine/host/SimHost.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Screenshot.h"
#include "engine/resource/Resources.h"
#include "engine/time/Time.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingData.h"
#include "game/core/records/NPCInitData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/MapData.h"
#include "game/core/tables/NpcData.h"
#include "game/state/AttributeGameData.h"
#include "game/world/GameSceneManager.h"
#include "game/world/LoadingSceneCtl.h"
#include "game/world/SceneManager.h"
#include "game/world/env/WaterTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kIdleObjects = 10000;
constexpr int kWarmupSteps = 60;
constexpr int kMeasuredSteps = 600;
constexpr int kTableLoadRuns = 9;  // each in a fresh process: the table cache loads once per process
constexpr int kAgents = 30;
constexpr int kStaticColliders = 500;
constexpr float kArenaSize = 60.0f;  // metres across the agents' ground
constexpr float kMapSize = 100.0f;   // metres across the navigation map
constexpr float kMapCell = 2.0f;     // metres between the map's height samples, as the terrains have
constexpr int kMapObstacles = 200;   // rocks, stumps and walls on the map
constexpr int kNavBuilds = 9;
constexpr int kScreenWidth = 1280;  // pixels the home map is drawn at
constexpr int kScreenHeight = 720;
constexpr int kMaxStepsToMap = 60 * 60;  // a minute of frames to reach the home map from launch
constexpr int kDrawnFrames = 120;
constexpr int kMapChanges = 5;
constexpr int kFightNpcs = 30;
constexpr int kFightWarmupSteps = 60 * 4;  // frames for the models to come and the NPCs to close in

/// Scenery: a component that overrides no per-frame moment, as rocks and tufts do.
class Scenery : public engine::Component {};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

/// One step with many idle scenery objects in the scene.
double IdleStepMilliseconds() {
  // The whole game's start-up and systems (touch, tweens, physics, navigation, animation, drawing, the save), with
  // rocks on the ground as the maps have them: drawn things that take no part in the step.
  std::string home =
      (std::filesystem::temp_directory_path() / ("fogbound-bench-" + std::to_string(::getpid()))).string();
  engine::SimHost::Options options;
  options.userFolder = home;
  options.cacheFolder = home + "/cache";
  engine::SimHost host(options);
  double median = -1.0;
  {
    GameApp game(host);
    std::string message;
    if (!game.Start(message)) {
      std::fprintf(stderr, "bench: %s\n", message.c_str());
      return -1.0;
    }
    engine::World& world = game.GetEngine().GetWorld();
    auto rock = engine::Resources::Load<engine::Model>("Models/Nature/RockA");
    for (int i = 0; i < kIdleObjects; ++i) {
      engine::Object* object = world.CreateObject("Rock");
      int row = i / 100;
      object->SetPosition({static_cast<float>(i % 100), 0.0f, static_cast<float>(row)});
      if (rock)
        object->AddComponent<engine::MeshRenderer>()->ModelAsset = rock;
      else
        object->AddComponent<Scenery>();
    }
    std::vector<double> samples;
    for (int i = 0; i < kWarmupSteps + kMeasuredSteps; ++i) {
      host.Advance(engine::Time::kStep);
      auto start = std::chrono::steady_clock::now();
      game.GetEngine().Step();
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (i >= kWarmupSteps) samples.push_back(ms);
    }
    median = Median(samples);
  }
  std::error_code error;
  std::filesystem::remove_all(home, error);
  return median;
}

/// The start-up load of every configuration table and the text from the shipped content, as the game manager's
/// first frame runs it; each sample in a child process so that nothing is cached. Negative when it cannot run.
double TablesLoadMilliseconds() {
  std::string content = engine::FindContentFolder();
  if (content.empty()) return -1.0;
  std::vector<double> samples;
  for (int run = 0; run < kTableLoadRuns; ++run) {
    int channel[2];
    if (::pipe(channel) != 0) return -1.0;
    pid_t child = ::fork();
    if (child == 0) {
      ::close(channel[0]);
      engine::SimHost host({});
      engine::Engine engine(host);
      engine::Resources::SetContentRoot(content);
      auto start = std::chrono::steady_clock::now();
      DataManager::InitData();
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      ssize_t written = ::write(channel[1], &ms, sizeof ms);
      ::_exit(written == sizeof ms ? 0 : 1);
    }
    ::close(channel[1]);
    double ms = 0.0;
    bool got = child > 0 && ::read(channel[0], &ms, sizeof ms) == sizeof ms;
    ::close(channel[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    if (got) samples.push_back(ms);
  }
  return samples.empty() ? -1.0 : Median(samples);
}

/// A repeatable spread of numbers in 0..1, so every build measures the same scene.
float Spread(int i, int salt) {
  float v = std::sin(static_cast<float>(i) * 12.9898f + static_cast<float>(salt) * 78.233f) * 43758.547f;
  return v - std::floor(v);
}

/// Rolling ground of a map: a height grid of kMapCell spacing over size metres, in the terrains' gentle swell.
void AddRollingGround(engine::NavMeshSource& source, float size) {
  int cells = static_cast<int>(size / kMapCell);
  float half = size * 0.5f;
  auto base = static_cast<uint32_t>(source.positions.size());
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) {
      float px = x * kMapCell - half, pz = z * kMapCell - half;
      source.positions.push_back({px, 0.6f * std::sin(px * 0.21f) * std::cos(pz * 0.17f), pz});
    }
  auto at = [&](int x, int z) { return base + static_cast<uint32_t>(z * (cells + 1) + x); };
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x)
      for (uint32_t index : {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)})
        source.indices.push_back(index);
}

/// One step with animated agents walking among static colliders: physics, navigation and posing, no drawing.
double AnimPhysicsStepMilliseconds() {
  engine::SimHost host({});
  engine::Engine engine(host);
  engine::World& world = engine.GetWorld();
  engine::PhysicsWorld physics(engine);
  engine::Navigation navigation(engine);
  engine.AddSystem(engine::AnimationSystem::Instance());
  auto zombie = engine::Resources::Load<engine::Model>("Models/Characters/Zombie");
  if (!zombie) return -1.0;

  engine::Object* ground = world.CreateObject("Ground");
  ground->SetPosition({0.0f, -0.5f, 0.0f});
  ground->AddComponent<engine::BoxCollider>()->SetSize({kArenaSize, 1.0f, kArenaSize});
  for (int i = 0; i < kStaticColliders; ++i) {
    engine::Object* rock = world.CreateObject("Rock");
    rock->SetPosition({(Spread(i, 1) - 0.5f) * kArenaSize, 0.3f, (Spread(i, 2) - 0.5f) * kArenaSize});
    float size = 0.3f + Spread(i, 3) * 0.5f;
    rock->AddComponent<engine::BoxCollider>()->SetSize({size, 0.6f, size});
  }
  engine::NavMeshSource source = engine::NavMeshSource::FromScene(world, engine::PhysicsWorld::kAllLayers);
  if (!navigation.Build(source)) return -1.0;

  std::vector<engine::NavAgent*> agents;
  for (int i = 0; i < kAgents; ++i) {
    engine::Object* npc = world.CreateObject("Zombie");
    npc->SetPosition({(Spread(i, 4) - 0.5f) * kArenaSize * 0.8f, 0.0f, (Spread(i, 5) - 0.5f) * kArenaSize * 0.8f});
    engine::InstantiateModel(world, zombie, "Rig", npc);
    auto* clips = npc->AddComponent<engine::ClipPlayer>();
    clips->Clips = "Models/Characters/Zombie";
    clips->OnCreate();
    engine::ClipPlayer::State* walk = clips->GetState("walk");
    if (!walk) return -1.0;
    walk->wrap = engine::ClipPlayer::Wrap::Loop;
    clips->Play("walk");
    auto* agent = npc->AddComponent<engine::NavAgent>();
    agent->SetSpeed(1.6f);
    agent->SetRadius(0.4f);
    agent->SetStoppingDistance(0.8f);
    agents.push_back(agent);
  }
  std::vector<double> samples;
  for (int i = 0; i < kWarmupSteps + kMeasuredSteps; ++i) {
    // Every agent takes a new goal now and then, so paths are planned while measuring too.
    if (i % 120 == 0)
      for (int a = 0; a < kAgents; ++a)
        agents[a]->SetDestination(
            {(Spread(a + i, 6) - 0.5f) * kArenaSize * 0.8f, 0.0f, (Spread(a + i, 7) - 0.5f) * kArenaSize * 0.8f});
    host.Advance(engine::Time::kStep);
    auto start = std::chrono::steady_clock::now();
    engine.Step();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (i >= kWarmupSteps) samples.push_back(ms);
  }
  // A figure from agents that never walked would flatter the step.
  float walked = 0;
  for (engine::NavAgent* agent : agents) walked += glm::length(agent->Velocity());
  world.Clear();
  return walked > 0 ? Median(samples) : -1.0;
}

/// Building the navigation mesh of a 100 m map: rolling ground with rocks and walls on it.
double NavMeshBuildMilliseconds() {
  engine::SimHost host({});
  engine::Engine engine(host);
  engine::Navigation navigation(engine);
  engine::NavMeshSource source;
  AddRollingGround(source, kMapSize);
  for (int i = 0; i < kMapObstacles; ++i) {
    engine::NavMeshSource::Box box;
    box.center = {(Spread(i, 8) - 0.5f) * kMapSize * 0.9f, 0.5f, (Spread(i, 9) - 0.5f) * kMapSize * 0.9f};
    box.size = {0.5f + Spread(i, 10) * 3.0f, 1.5f, 0.5f + Spread(i, 11) * 1.5f};
    box.rotation = engine::Quat(glm::vec3(0.0f, Spread(i, 12) * 6.283f, 0.0f));
    source.boxes.push_back(box);
  }
  std::vector<double> samples;
  for (int i = 0; i < kNavBuilds; ++i) {
    auto start = std::chrono::steady_clock::now();
    bool built = navigation.Build(source);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!built) return -1.0;
    samples.push_back(ms);
  }
  return Median(samples);
}

/// What the home map costs: a step without drawing, whole frames drawn at 1280x720 with effects off (with what
/// one frame draws), and the work of a change of map into it. Everything is -1 when the map cannot be reached.
struct HomeMapFigures {
  double stepMs = -1.0;
  double step30NpcsMs = -1.0;
  double fps = -1.0;
  double fpsEffectsOn = -1.0;
  double mapLoadMs = -1.0;
  long triangles = -1;
  long drawCalls = -1;
};

/// The entry count of the home map being played, 0 off it.
int HomeMapEntry() {
  GameManager* game = GameManager::Instance();
  auto manager = game ? game->CurSceneManager() : nullptr;
  bool home = manager && manager->CurMapData && manager->CurMapData->ID == GameDefine::NewUserFirstScene;
  return home ? manager->SceneEnterCount : 0;
}

/// Steps until the home map is entered once more than `left` times; the milliseconds of work that took (the
/// steps' own time, not the frames between them), negative when it never came.
double StepIntoHomeMap(engine::SimHost& host, GameApp& game, int left = 0) {
  double work = 0.0;
  for (int i = 0; i < kMaxStepsToMap; ++i) {
    host.Advance(engine::Time::kStep);
    auto start = std::chrono::steady_clock::now();
    game.GetEngine().Step();
    work += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (HomeMapEntry() > left) return work;
  }
  return -1.0;
}

/// A step of the home map with 30 NPCs of the kinds that hunt, placed round the player as the map places its own,
/// chasing and striking; the player's health is topped up between steps so that the fight goes on. Negative when
/// they could not be placed or never came to blows.
double FightStepMilliseconds(engine::SimHost& host, GameApp& game) {
  auto manager = std::dynamic_pointer_cast<GameSceneManager>(GameManager::Instance()->CurSceneManager());
  MainPlayerCtl* player = ObjManager::MainPlayer().Get();
  if (!manager || !player) return -1.0;
  const int kinds[] = {1, 2, 3, 4, 5, 6, 9};  // every zombie and the wolf: they attack on sight
  engine::Vec3 centre = player->Position();
  for (int i = 0; i < kFightNpcs; ++i) {
    float angle = 6.283f * static_cast<float>(i) / kFightNpcs;
    float metres = 3.0f + 5.0f * Spread(i, 13);
    float x = centre.x + std::cos(angle) * metres, z = centre.z + std::sin(angle) * metres;
    engine::RaycastHit hit;
    if (!SceneManager::GetSceneHitInfo(x, z, hit, SceneManager::kAllLayers)) return -1.0;
    auto record = std::make_shared<NPCInitData>();
    record->Pos = hit.point;
    record->NpcDataId = kinds[i % std::size(kinds)];
    record->Hp = DataManager::GetNpcDataById(record->NpcDataId)->Hp;
    std::weak_ptr<SceneManager> weak = manager;
    ObjManager::Instance()->GetNPC(record, [weak](engine::Object* obj, const std::shared_ptr<NPCInitData>& data) {
      auto self = std::dynamic_pointer_cast<GameSceneManager>(weak.lock());
      if (self && data) self->OnGetNPC(obj, *data);
    });
  }
  auto keepAlive = [&] {
    if (auto vitals = player->GetAttributeGameData()) vitals->SetCurHp(vitals->MaxHp());
  };
  // The models come from the loading queue; then the NPCs notice the player and close in.
  for (int i = 0; i < kFightWarmupSteps; ++i) {
    keepAlive();
    host.Advance(engine::Time::kStep);
    game.GetEngine().Step();
  }
  int alive = 0;
  for (const auto& npc : manager->CurSceneNpcList)
    if (npc && !npc->IsDie) ++alive;
  if (alive < kFightNpcs) return -1.0;
  std::vector<double> samples;
  int blows = 0;
  for (int i = 0; i < kMeasuredSteps; ++i) {
    keepAlive();
    int before = player->GetAttributeGameData()->CurHp();
    host.Advance(engine::Time::kStep);
    auto start = std::chrono::steady_clock::now();
    game.GetEngine().Step();
    samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (player->GetAttributeGameData()->CurHp() < before) ++blows;
  }
  return blows > 0 ? Median(samples) : -1.0;
}

HomeMapFigures MeasureHomeMap() {
  HomeMapFigures figures;
  std::string home =
      (std::filesystem::temp_directory_path() / ("fogbound-bench-home-" + std::to_string(::getpid()))).string();
  engine::SimHost::Options options;
  options.userFolder = home;
  options.cacheFolder = home + "/cache";
  options.size = {kScreenWidth, kScreenHeight};
  engine::SimHost host(options);
  {
    GameApp game(host);
    std::string message;
    // A new player is taken from launch straight onto the first home map.
    // An earlier game in this process has routed its first start already; this one starts as a fresh process does.
    LoadingSceneCtl::NextSceneId = -1;
    LoadingSceneCtl::PreSceneId = -1;
    bool started = game.Start(message);
    if (!started) std::fprintf(stderr, "bench: %s\n", message.c_str());
    if (started && StepIntoHomeMap(host, game) < 0.0) std::fprintf(stderr, "bench: the home map never came\n");
    if (started && HomeMapEntry() > 0) {
      GameSettingData::SetEffect(0);
      std::vector<double> steps;
      for (int i = 0; i < kWarmupSteps + kMeasuredSteps; ++i) {
        host.Advance(engine::Time::kStep);
        auto start = std::chrono::steady_clock::now();
        game.GetEngine().Step();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (i >= kWarmupSteps) steps.push_back(ms);
      }
      figures.stepMs = Median(steps);

      if (host.StartGraphics()) {
        // Frames per second of whole frames, each stepped, drawn and read back (which waits for the renderer).
        auto drawnFps = [&](bool recordCounts) {
          std::vector<double> frames;
          for (int i = 0; i < kWarmupSteps + kDrawnFrames; ++i) {
            host.Advance(engine::Time::kStep);
            auto start = std::chrono::steady_clock::now();
            game.GetEngine().Step();
            engine::Picture picture = engine::Screenshot::Capture(game.GetEngine());
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (i >= kWarmupSteps) frames.push_back(ms);
            if (recordCounts) {
              figures.triangles = static_cast<long>(picture.stats.triangles);
              figures.drawCalls = static_cast<long>(picture.stats.drawCalls);
            }
          }
          double frame = Median(frames);
          return frame > 0.0 ? 1000.0 / frame : -1.0;
        };
        figures.fps = drawnFps(true);
        GameSettingData::SetEffect(1);
        figures.fpsEffectsOn = drawnFps(false);
        GameSettingData::SetEffect(0);
      }

      std::vector<double> changes;
      for (int i = 0; i < kMapChanges; ++i) {
        int left = HomeMapEntry();
        auto start = std::chrono::steady_clock::now();
        GameManager::Instance()->LoadScene(GameDefine::NewUserFirstScene, WEATHER_TYPE::SUN, false);
        double request = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        double ms = StepIntoHomeMap(host, game, left);
        if (ms >= 0.0) ms += request;
        if (ms >= 0.0) changes.push_back(ms);
      }
      if (!changes.empty()) figures.mapLoadMs = Median(changes);
      // Last, so that the fight's NPCs count in no other figure.
      if (HomeMapEntry() > 0) figures.step30NpcsMs = FightStepMilliseconds(host, game);
    }
  }
  std::error_code error;
  std::filesystem::remove_all(home, error);
  return figures;
}

/// Builds a content folder of real folders and linked files, keeping what is already there.
void LinkTree(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (std::filesystem::is_directory(from)) {
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from))
      LinkTree(entry.path(), to / entry.path().filename());
  } else if (!std::filesystem::exists(to)) {
    std::filesystem::create_symlink(from, to);
  }
}

/// Whole frames a second over the lake shore test scene at 1280x720 with effects on: the water's reflection,
/// refraction and depth pictures, gulls and all. Negative when it cannot be drawn.
double LakeFps(const std::string& shipped) {
  if (shipped.empty()) return -1.0;
  std::string home =
      (std::filesystem::temp_directory_path() / ("fogbound-bench-lake-" + std::to_string(::getpid()))).string();
  std::filesystem::path content = std::filesystem::path(home) / "content";
  LinkTree(shipped, content);
  LinkTree(FOGBOUND_FIXTURE_CONTENT_DIR, content);
  engine::Resources::SetContentRoot(content.string());
  engine::Resources::ClearCache();
  engine::SimHost::Options options;
  options.userFolder = home;
  options.cacheFolder = home + "/cache";
  options.size = {kScreenWidth, kScreenHeight};
  double fps = -1.0;
  {
    engine::SimHost host(options);
    GameApp game(host);
    std::string message;
    LoadingSceneCtl::NextSceneId = -1;
    LoadingSceneCtl::PreSceneId = -1;
    // The game starts on the content folder that holds the lake, or the scene is not there to load.
    if (game.Start(message, content.string()) && StepIntoHomeMap(host, game) >= 0.0 && host.StartGraphics()) {
      game.GetEngine().GetWorld().LoadScene("FixtureLake");
      GameSettingData::SetEffect(1);
      // A figure from the map the game started on would pass for the lake's.
      bool lake = game.GetEngine().GetWorld().FindComponent<WaterTest>() != nullptr;
      std::vector<double> frames;
      for (int i = 0; lake && i < kWarmupSteps + kDrawnFrames; ++i) {
        host.Advance(engine::Time::kStep);
        auto start = std::chrono::steady_clock::now();
        game.GetEngine().Step();
        engine::Screenshot::Capture(game.GetEngine());
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (i >= kWarmupSteps) frames.push_back(ms);
      }
      double frame = Median(frames);
      fps = frame > 0.0 ? 1000.0 / frame : -1.0;
      GameSettingData::SetEffect(0);
    }
  }
  engine::Resources::SetContentRoot(shipped);
  engine::Resources::ClearCache();
  std::error_code error;
  std::filesystem::remove_all(home, error);
  return fps;
}

}  // namespace

int main() {
  std::string content = engine::FindContentFolder();
  if (!content.empty()) engine::Resources::SetContentRoot(content);
  engine::RegisterRenderComponents();
  engine::RegisterAnimationComponents();
  std::printf("idle_step_ms %.4f\n", IdleStepMilliseconds());
  std::printf("tables_load_ms %.4f\n", TablesLoadMilliseconds());
  std::printf("anim_physics_step_ms %.4f\n", AnimPhysicsStepMilliseconds());
  std::printf("navmesh_build_ms %.4f\n", NavMeshBuildMilliseconds());
  HomeMapFigures homeMap = MeasureHomeMap();
  std::printf("step_ms %.4f\n", homeMap.stepMs);
  std::printf("step_ms_30_npcs %.4f\n", homeMap.step30NpcsMs);
  std::printf("fps_effects_off %.1f\n", homeMap.fps);
  std::printf("fps_effects_on %.1f\n", homeMap.fpsEffectsOn);
  std::printf("triangles %ld\n", homeMap.triangles);
  std::printf("draw_calls %ld\n", homeMap.drawCalls);
  std::printf("map_load_ms %.4f\n", homeMap.mapLoadMs);
  std::printf("fps_lake %.1f\n", LakeFps(content));
  return 0;
}
