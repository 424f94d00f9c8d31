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
#include "game/characters/combat/SelectCircle.h"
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
#include "game/world/SceneItemObj.h"
#include "game/world/SceneManager.h"
#include "game/world/env/WaterTest.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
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
constexpr int kMapSettleSteps = 60 * 4;    // frames for a map's models to come from the loading queue
constexpr int kLaunchRuns = 6;             // launches of the real game; the first only makes its folders
constexpr const char* kPeakArgument = "--peak-of-map";
constexpr const char* kDrawArgument = "--draw";    // bench --draw MAP [FOLDER]: that map's frames alone
constexpr const char* kFightArgument = "--fight";  // bench --fight [MAP]: that map's fight steps alone
// The maps that could be the dearest to draw: the home map, the lake shore with its water, the thickest wood.
constexpr int kCandidateMaps[] = {GameDefine::NewUserFirstScene, 10041, 10061};
// Rain is the dearest weather: the fog pass draws its fall too.
constexpr WEATHER_TYPE kBenchWeather = WEATHER_TYPE::RAIN;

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

/// What one shipped map costs: steps without drawing in a fight, whole frames drawn at 1280x720 both ways (with what
/// one frame draws over all its passes), and the work of a change of map. A figure that cannot be had stays -1.
struct MapFigures {
  int mapId = 0;
  double fps = -1.0;
  double fpsEffectsOn = -1.0;
  double cpuMsEffectsOff = -1.0;  // processor time of one whole frame, the renderer's threads included
  double cpuMsEffectsOn = -1.0;
  long triangles = -1;
  long drawCalls = -1;
  double stepMs = -1.0;     // in a fight with kFightNpcs
  double step10xMs = -1.0;  // ten times the NPCs and the objects
  double mapLoadMs = -1.0;
};

/// The map being played, or null between maps.
std::shared_ptr<SceneManager> PlayedMap(int mapId) {
  GameManager* game = GameManager::Instance();
  auto manager = game ? game->CurSceneManager() : nullptr;
  return manager && manager->CurMapData && manager->CurMapData->ID == mapId ? manager : nullptr;
}

/// Steps until a new entry into the map has begun; the milliseconds of work that took (the steps' own time, not the
/// frames between them), negative when it never came.
double StepIntoMap(engine::SimHost& host, GameApp& game, int mapId, const SceneManager* before) {
  double work = 0.0;
  for (int i = 0; i < kMaxStepsToMap; ++i) {
    host.Advance(engine::Time::kStep);
    auto start = std::chrono::steady_clock::now();
    game.GetEngine().Step();
    work += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    auto now = PlayedMap(mapId);
    if (now && now.get() != before) return work;
  }
  return -1.0;
}

/// Processor time of the whole process so far, every thread's, in milliseconds.
double ProcessCpuMilliseconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

/// Places `count` NPCs of the kinds that hunt round the player, as the maps place their own, on ground within `reach`
/// metres. False when too few spots have ground under them.
bool PlaceHunters(GameSceneManager& manager, const engine::Vec3& centre, int count, float reach) {
  const int kinds[] = {1, 2, 3, 4, 5, 6, 9};  // every zombie and the wolf: they attack on sight
  int placed = 0;
  for (int i = 0; placed < count && i < count * 4; ++i) {
    float angle = 6.283f * static_cast<float>(i) / static_cast<float>(count);
    float metres = 3.0f + reach * Spread(i, 13);
    float x = centre.x + std::cos(angle) * metres, z = centre.z + std::sin(angle) * metres;
    engine::RaycastHit hit;
    if (!SceneManager::GetSceneHitInfo(x, z, hit, SceneManager::kAllLayers)) continue;
    auto record = std::make_shared<NPCInitData>();
    record->Pos = hit.point;
    record->NpcDataId = kinds[placed++ % std::size(kinds)];
    record->Hp = DataManager::GetNpcDataById(record->NpcDataId)->Hp;
    std::weak_ptr<SceneManager> weak = manager.shared_from_this();
    ObjManager::Instance()->GetNPC(record, [weak](engine::Object* obj, const std::shared_ptr<NPCInitData>& data) {
      auto self = std::dynamic_pointer_cast<GameSceneManager>(weak.lock());
      if (self && data) self->OnGetNPC(obj, *data);
    });
  }
  return placed == count;
}

/// Milliseconds of one measured step of a fight; a function of its own so that a profiler can count these alone.
[[gnu::noinline]] double MeasuredFightStep(GameApp& game) {
  auto start = std::chrono::steady_clock::now();
  game.GetEngine().Step();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Median milliseconds of a step of the map in a fight: `npcs` hunters close round the player, chasing and striking;
/// the player's health is topped up between steps so that the fight goes on. With `objectCopies` every object of the
/// map stands that many more times, beside itself. Negative when they could not be placed or never came to blows.
double FightStepMilliseconds(engine::SimHost& host, GameApp& game, int npcs, int objectCopies) {
  auto manager = std::dynamic_pointer_cast<GameSceneManager>(GameManager::Instance()->CurSceneManager());
  MainPlayerCtl* player = ObjManager::MainPlayer().Get();
  if (!manager || !player) return -1.0;
  engine::World& world = game.GetEngine().GetWorld();
  // The selection circle hangs on the player's nearest target; copied with it, it would be a second circle.
  if (SelectCircle::Exists()) SelectCircle::Instance()->UpdateSelectTarget(nullptr);
  std::vector<engine::Object*> originals;
  for (const auto& item : manager->CurSceneItemObjList)
    if (item) originals.push_back(&item->GetObject());
  for (int copy = 1; copy <= objectCopies; ++copy)
    for (engine::Object* original : originals) {
      engine::Object* clone = world.Clone(*original, original->Parent(), true);
      clone->SetPosition(original->Position() + engine::Vec3(0.7f * copy, 0.0f, 0.5f * copy));
    }
  // A crowd that would stand in one another's way spreads wider.
  if (!PlaceHunters(*manager, player->Position(), npcs, 5.0f * std::sqrt(static_cast<float>(npcs) / kFightNpcs))) {
    std::fprintf(stderr, "bench: no ground for %d NPCs\n", npcs);
    return -1.0;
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
  if (alive < npcs) {
    std::fprintf(stderr, "bench: %d of %d NPCs came\n", alive, npcs);
    return -1.0;
  }
  std::vector<double> samples;
  int blows = 0;
  for (int i = 0; i < kMeasuredSteps; ++i) {
    keepAlive();
    int before = player->GetAttributeGameData()->CurHp();
    host.Advance(engine::Time::kStep);
    samples.push_back(MeasuredFightStep(game));
    if (player->GetAttributeGameData()->CurHp() < before) ++blows;
  }
  return blows > 0 ? Median(samples) : -1.0;
}

/// Whole frames a second, each stepped, drawn and read back (which waits for the renderer), with the processor time
/// of one; with `counts`, what the last frame drew over all passes.
std::string gShotFolder;  // bench --draw MAP FOLDER: the last frame of each run is kept there as a PNG

std::pair<double, double> DrawnFrames(engine::SimHost& host, GameApp& game, MapFigures* counts = nullptr) {
  std::vector<double> frames, cpu;
  for (int i = 0; i < kWarmupSteps + kDrawnFrames; ++i) {
    host.Advance(engine::Time::kStep);
    double cpuStart = ProcessCpuMilliseconds();
    auto start = std::chrono::steady_clock::now();
    game.GetEngine().Step();
    engine::Picture picture = engine::Screenshot::Capture(game.GetEngine());
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (i >= kWarmupSteps) {
      frames.push_back(ms);
      cpu.push_back(ProcessCpuMilliseconds() - cpuStart);
    }
    if (counts) {
      counts->triangles = static_cast<long>(picture.stats.triangles);
      counts->drawCalls = static_cast<long>(picture.stats.drawCalls);
    }
    if (!gShotFolder.empty() && i + 1 == kWarmupSteps + kDrawnFrames) {
      static int shots = 0;
      engine::Screenshot::SavePng(picture, gShotFolder + "/frame_" + std::to_string(++shots) + ".png");
    }
  }
  double frame = Median(frames);
  return {frame > 0.0 ? 1000.0 / frame : -1.0, Median(cpu)};
}

/// A game on the simulated host at the bench's screen size, in its own folder, started as a fresh process starts.
struct BenchGame {
  std::string home;
  std::unique_ptr<engine::SimHost> host;
  std::unique_ptr<GameApp> game;
  bool started = false;

  explicit BenchGame(const std::string& name, const std::string& content = {}) {
    home = (std::filesystem::temp_directory_path() / ("fogbound-bench-" + name + "-" + std::to_string(::getpid())))
               .string();
    engine::SimHost::Options options;
    options.userFolder = home;
    options.cacheFolder = home + "/cache";
    options.size = {kScreenWidth, kScreenHeight};
    host = std::make_unique<engine::SimHost>(options);
    game = std::make_unique<GameApp>(*host);
    // An earlier game in this process has routed its first start already; this one starts as a fresh process does.
    LoadingSceneCtl::NextSceneId = -1;
    LoadingSceneCtl::PreSceneId = -1;
    std::string message;
    started = game->Start(message, content);
    if (!started) std::fprintf(stderr, "bench: %s\n", message.c_str());
    // A new player is taken from launch straight onto the first home map.
    if (started && StepIntoMap(*host, *game, GameDefine::NewUserFirstScene, nullptr) < 0.0) {
      std::fprintf(stderr, "bench: the home map never came\n");
      started = false;
    }
  }
  ~BenchGame() {
    game.reset();
    host.reset();
    std::error_code error;
    std::filesystem::remove_all(home, error);
  }
  /// Travels to a map in a weather and lets it settle; the work of the change, negative when it never came.
  double Travel(int mapId, WEATHER_TYPE weather) {
    auto before = GameManager::Instance()->CurSceneManager();
    auto start = std::chrono::steady_clock::now();
    GameManager::Instance()->LoadScene(mapId, weather, false);
    double request = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    double ms = StepIntoMap(*host, *game, mapId, before.get());
    return ms < 0.0 ? ms : ms + request;
  }
  void Settle(int steps) {
    for (int i = 0; i < steps; ++i) {
      host->Advance(engine::Time::kStep);
      game->GetEngine().Step();
    }
  }
};

/// The steps of the two fights on the map being played: kFightNpcs hunters, then (on the map entered afresh) ten
/// times as many among ten times the objects.
void MeasureFights(BenchGame& bench, MapFigures& figures, WEATHER_TYPE weather) {
  int mapId = figures.mapId;
  bench.Settle(kMapSettleSteps);
  if (PlayedMap(mapId)) figures.stepMs = FightStepMilliseconds(*bench.host, *bench.game, kFightNpcs, 0);
  if (bench.Travel(mapId, weather) >= 0.0) {
    bench.Settle(kMapSettleSteps);
    figures.step10xMs = FightStepMilliseconds(*bench.host, *bench.game, kFightNpcs * 10, 9);
  }
}

/// Takes a started bench game to a shipped map (a new game starts on the first home map); false when it never came.
bool EnterMap(BenchGame& bench, int mapId, WEATHER_TYPE weather) {
  if (!bench.started) return false;
  if (mapId != GameDefine::NewUserFirstScene && bench.Travel(mapId, weather) < 0.0) {
    std::fprintf(stderr, "bench: map %d never came\n", mapId);
    return false;
  }
  return true;
}

/// Draws one shipped map in a weather both ways; with `all`, the steps of a fight and the changes of map too.
MapFigures MeasureMap(int mapId, WEATHER_TYPE weather, bool all) {
  MapFigures figures;
  figures.mapId = mapId;
  BenchGame bench("map");
  if (!EnterMap(bench, mapId, weather)) return figures;
  bench.Settle(kMapSettleSteps);
  if (bench.host->StartGraphics()) {
    GameSettingData::SetEffect(0);
    std::tie(figures.fps, figures.cpuMsEffectsOff) = DrawnFrames(*bench.host, *bench.game);
    GameSettingData::SetEffect(1);
    // With effects on a frame has the most passes: its counts are the ones held to the budget.
    std::tie(figures.fpsEffectsOn, figures.cpuMsEffectsOn) = DrawnFrames(*bench.host, *bench.game, &figures);
    GameSettingData::SetEffect(0);
  }
  if (!all) return figures;
  std::vector<double> changes;
  for (int i = 0; i < kMapChanges; ++i) {
    double ms = bench.Travel(mapId, weather);
    if (ms >= 0.0) changes.push_back(ms);
  }
  if (!changes.empty()) figures.mapLoadMs = Median(changes);
  // Last, so that the fight's NPCs count in no other figure.
  MeasureFights(bench, figures, weather);
  return figures;
}

/// One shipped map's fights alone, without drawing: the quick way to compare the step between builds.
MapFigures MeasureMapFights(int mapId, WEATHER_TYPE weather) {
  MapFigures figures;
  figures.mapId = mapId;
  BenchGame bench("fight");
  if (!EnterMap(bench, mapId, weather)) return figures;
  MeasureFights(bench, figures, weather);
  return figures;
}

/// The world map drawn with effects on (its shadow included): frames a second and what a frame draws.
MapFigures MeasureWorldMap() {
  MapFigures figures;
  figures.mapId = GameDefine::ChooseMapScene;
  BenchGame bench("world");
  if (!bench.started || !bench.host->StartGraphics()) return figures;
  GameSettingData::SetEffect(1);
  auto before = GameManager::Instance()->CurSceneManager();
  GameManager::Instance()->LoadScene(GameDefine::ChooseMapScene, WEATHER_TYPE::SUN, false);
  bench.Settle(kMapSettleSteps);
  if (GameManager::Instance()->CurSceneManager() == before) return figures;
  std::tie(figures.fpsEffectsOn, figures.cpuMsEffectsOn) = DrawnFrames(*bench.host, *bench.game, &figures);
  GameSettingData::SetEffect(0);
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
  std::string folder =
      (std::filesystem::temp_directory_path() / ("fogbound-bench-lake-" + std::to_string(::getpid()))).string();
  std::filesystem::path content = std::filesystem::path(folder) / "content";
  LinkTree(shipped, content);
  LinkTree(FOGBOUND_FIXTURE_CONTENT_DIR, content);
  engine::Resources::SetContentRoot(content.string());
  engine::Resources::ClearCache();
  double fps = -1.0;
  {
    // The game starts on the content folder that holds the lake, or the scene is not there to load.
    BenchGame bench("lake", content.string());
    if (bench.started && bench.host->StartGraphics()) {
      bench.game->GetEngine().GetWorld().LoadScene("FixtureLake");
      GameSettingData::SetEffect(1);
      // A figure from the map the game started on would pass for the lake's.
      if (bench.game->GetEngine().GetWorld().FindComponent<WaterTest>())
        fps = DrawnFrames(*bench.host, *bench.game).first;
      GameSettingData::SetEffect(0);
    }
  }
  engine::Resources::SetContentRoot(shipped);
  engine::Resources::ClearCache();
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  return fps;
}

/// Milliseconds from launching the real game to its loading screen's first picture (it says so and ends when told
/// to by FOGBOUND_FIRST_PICTURE), each in a fresh process on a folder of its own; negative when it cannot run.
double FirstPictureMilliseconds() {
  std::string program = engine::ExecutableFolder() + "/fogbound";
  if (::access(program.c_str(), X_OK) != 0) return -1.0;
  std::string home =
      (std::filesystem::temp_directory_path() / ("fogbound-bench-launch-" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(home);
  std::vector<double> samples;
  for (int run = 0; run < kLaunchRuns; ++run) {
    int channel[2];
    if (::pipe(channel) != 0) break;
    auto start = std::chrono::steady_clock::now();
    pid_t child = ::fork();
    if (child == 0) {
      ::dup2(channel[1], STDOUT_FILENO);
      ::close(channel[0]);
      ::close(channel[1]);
      ::setenv("HOME", home.c_str(), 1);
      ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
      ::setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
      ::setenv("FOGBOUND_FIRST_PICTURE", "1", 1);
      ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
      ::setenv("SDL_AUDIODRIVER", "dummy", 0);
      ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(channel[1]);
    std::string said;
    char buffer[256];
    ssize_t got = 0;
    while (said.find("first_picture") == std::string::npos && (got = ::read(channel[0], buffer, sizeof buffer)) > 0)
      said.append(buffer, static_cast<size_t>(got));
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ::close(channel[0]);
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    // The very first launch makes the game's folders; the figure is of a launch as the player makes it every day.
    if (run > 0 && said.find("first_picture") != std::string::npos) samples.push_back(ms);
  }
  std::error_code error;
  std::filesystem::remove_all(home, error);
  return samples.empty() ? -1.0 : Median(samples);
}

/// Resident memory at its peak, in megabytes, of this process.
double PeakResidentMegabytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return -1.0;
  char line[256];
  double kb = -1.0;
  while (std::fgets(line, sizeof line, status))
    if (std::sscanf(line, "VmHWM: %lf kB", &kb) == 1) break;
  std::fclose(status);
  return kb < 0.0 ? -1.0 : kb / 1024.0;
}

/// The game's peak resident memory after playing a map with effects on, fight and all, in a fresh process (this
/// program again, told so by its argument) so that nothing the other figures load counts; negative when it fails.
double PeakMegabytesPlaying(int mapId) {
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string command = "'" + self + "' " + kPeakArgument + " " + std::to_string(mapId) + " 2>/dev/null";
  std::FILE* child = ::popen(command.c_str(), "r");
  if (!child) return -1.0;
  double mb = -1.0;
  char line[256];
  while (std::fgets(line, sizeof line, child)) std::sscanf(line, "peak_mb %lf", &mb);
  ::pclose(child);
  return mb;
}

/// The child's side of PeakMegabytesPlaying.
int PlayForPeak(int mapId) {
  {
    BenchGame bench("peak");
    if (!bench.started || !bench.host->StartGraphics()) return 1;
    if (mapId != GameDefine::NewUserFirstScene && bench.Travel(mapId, WEATHER_TYPE::RAIN) < 0.0) return 1;
    GameSettingData::SetEffect(1);
    bench.Settle(kMapSettleSteps);
    FightStepMilliseconds(*bench.host, *bench.game, kFightNpcs, 0);
    DrawnFrames(*bench.host, *bench.game);
  }
  std::printf("peak_mb %.1f\n", PeakResidentMegabytes());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string content = engine::FindContentFolder();
  if (!content.empty()) engine::Resources::SetContentRoot(content);
  engine::RegisterRenderComponents();
  engine::RegisterAnimationComponents();
  if (argc == 3 && std::string(argv[1]) == kPeakArgument) return PlayForPeak(std::atoi(argv[2]));
  if ((argc == 2 || argc == 3) && std::string(argv[1]) == kFightArgument) {
    // The two fights' steps alone, on the home camp unless a map is named.
    int mapId = argc == 3 ? std::atoi(argv[2]) : GameDefine::NewUserFirstScene;
    MapFigures map = MeasureMapFights(mapId, kBenchWeather);
    std::printf("step_ms %.4f\n", map.stepMs);
    std::printf("step_ms_10x %.4f\n", map.step10xMs);
    return 0;
  }
  if ((argc == 3 || argc == 4) && std::string(argv[1]) == kDrawArgument) {
    if (argc == 4) gShotFolder = argv[3];
    // One map's frames alone, for comparing builds quickly.
    int mapId = std::atoi(argv[2]);
    MapFigures map = mapId == GameDefine::ChooseMapScene ? MeasureWorldMap() : MeasureMap(mapId, kBenchWeather, false);
    std::printf(
        "map_%d fps_effects_off %.1f fps_effects_on %.1f cpu_ms_off %.2f cpu_ms_on %.2f triangles %ld "
        "draw_calls %ld\n",
        map.mapId, map.fps, map.fpsEffectsOn, map.cpuMsEffectsOff, map.cpuMsEffectsOn, map.triangles, map.drawCalls);
    return 0;
  }

  // The worst shipped map is the one whose frames with effects on are dearest to draw, by processor time (a figure
  // that a busy machine disturbs less than the frame rate).
  std::vector<MapFigures> candidates;
  for (int mapId : kCandidateMaps) candidates.push_back(MeasureMap(mapId, kBenchWeather, false));
  const MapFigures* worst = &candidates.front();
  for (const MapFigures& map : candidates)
    if (map.cpuMsEffectsOn > worst->cpuMsEffectsOn) worst = &map;
  MapFigures figures = MeasureMap(worst->mapId, kBenchWeather, true);
  MapFigures world = MeasureWorldMap();

  std::printf("step_ms %.4f\n", figures.stepMs);
  std::printf("step_ms_10x %.4f\n", figures.step10xMs);
  std::printf("fps_effects_off %.1f\n", figures.fps);
  std::printf("fps_effects_on %.1f\n", figures.fpsEffectsOn);
  std::printf("triangles %ld\n", figures.triangles);
  std::printf("draw_calls %ld\n", figures.drawCalls);
  std::printf("first_picture_ms %.1f\n", FirstPictureMilliseconds());
  std::printf("map_load_ms %.4f\n", figures.mapLoadMs);
  std::printf("peak_mb %.1f\n", PeakMegabytesPlaying(figures.mapId));
  // What else is worth watching: the map that was chosen, every candidate's frames, the world map, the parts.
  std::printf("worst_map %d\n", figures.mapId);
  std::printf("cpu_ms_frame_effects_off %.2f\n", figures.cpuMsEffectsOff);
  std::printf("cpu_ms_frame_effects_on %.2f\n", figures.cpuMsEffectsOn);
  for (const MapFigures& map : candidates)
    std::printf("map_%d fps_effects_off %.1f fps_effects_on %.1f cpu_ms_on %.2f triangles %ld draw_calls %ld\n",
                map.mapId, map.fps, map.fpsEffectsOn, map.cpuMsEffectsOn, map.triangles, map.drawCalls);
  std::printf("world_map_fps_effects_on %.1f\n", world.fpsEffectsOn);
  std::printf("world_map_triangles %ld\n", world.triangles);
  std::printf("world_map_draw_calls %ld\n", world.drawCalls);
  std::printf("fps_lake %.1f\n", LakeFps(content));
  std::printf("idle_step_ms %.4f\n", IdleStepMilliseconds());
  std::printf("tables_load_ms %.4f\n", TablesLoadMilliseconds());
  std::printf("anim_physics_step_ms %.4f\n", AnimPhysicsStepMilliseconds());
  std::printf("navmesh_build_ms %.4f\n", NavMeshBuildMilliseconds());
  return 0;
}
