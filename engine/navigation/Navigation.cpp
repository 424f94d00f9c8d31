/*
 * Turns triangles and boxes into a walkable mesh with Recast, then answers point and line queries
 * on it and walks agents over it with a Detour crowd. Build runs the stages on local objects and
 * swaps the result in at the end, so mesh, query and crowd appear and vanish together. Agents
 * register as slots that outlive any one mesh. Once a frame with time passing, Advance first
 * brings slots into the crowd and hands over changed settings and destinations, then steps the
 * crowd, then writes positions and headings back to the objects. The dirty flags on NavAgent carry
 * changes from the agent to that first pass.
 */
#include "engine/navigation/Navigation.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace engine {

namespace {

constexpr int kMaxSearchNodes = 4096;  // path search budget per query
constexpr int kMaxVertsPerPoly = 6;
constexpr float kEdgeMaxLength = 12.0f;       // metres of mesh edge before it is split
constexpr float kEdgeMaxError = 1.3f;         // cells a simplified wall may stray from the voxels
// Both areas are counted in grid cells, so their real size follows cellSize: at 0.25 m, 8 by 8
// cells is 2 m by 2 m and 20 by 20 is 5 m by 5 m.
constexpr int kMinRegionCells = 8 * 8;        // islands smaller than this are dropped
constexpr int kMergeRegionCells = 20 * 20;    // regions smaller than this merge into neighbours
constexpr float kDetailSampleCells = 6.0f;    // cells between height samples of the detail mesh
constexpr float kDetailMaxErrorSteps = 1.0f;  // height steps the detail mesh may stray from the ground
constexpr float kWarpTolerance = 0.01f;  // metres: an object further than this from where its agent put it was moved
constexpr float kTurnMinSpeed = 0.05f;   // m/s: slower agents keep their heading
constexpr float kRetargetTolerance = 0.01f;  // metres a destination must move to be asked for again
constexpr float kCollisionRangeRadii = 12.0f;
constexpr float kPathOptimisationRadii = 30.0f;
constexpr float kSeparationWeight = 2.0f;
constexpr float kMaxAgentRadius = 2.0f;  // metres; wider agents are treated as this wide
constexpr unsigned short kWalkableFlag = 1;
constexpr int kRaycastPolys = 256;

Navigation* gCurrent = nullptr;
// Shared by every Navigation, so an id handed out by one is not found among the slots of another.
// Starting at 1 leaves 0 to mean "not registered".
int gNextId = 1;

/// Owns one Recast or Detour object through its matching free function.
template <class T, void (*Free)(T*)>
struct Owned {
  T* p = nullptr;
  explicit Owned(T* made = nullptr) : p(made) {}
  ~Owned() {
    if (p) Free(p);
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  // Frees the held object before taking the new one; called without an argument it just lets go.
  void reset(T* made = nullptr) {
    if (p) Free(p);
    p = made;
  }
  T* operator->() const { return p; }
  T& operator*() const { return *p; }
  explicit operator bool() const { return p != nullptr; }
};

float Distance(const float* a, const float* b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

// One registered agent. crowdIndex is -1 while it stands outside the crowd, written is the
// object's position as last seen here, and requested is the destination behind the current move
// target.
struct Slot {
  Ref<NavAgent> agent;
  int crowdIndex = -1;
  Vec3 written{0.0f};
  Vec3 requested{0.0f};
  bool moving = false;  // a move target is standing in the crowd
};

}  // namespace

// Members are destroyed in reverse order, so crowd and query go before the mesh they point into,
// the same order Reset keeps.
struct Navigation::Impl {
  Owned<dtNavMesh, dtFreeNavMesh> mesh;
  Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query;
  Owned<dtCrowd, dtFreeCrowd> crowd;
  dtQueryFilter filter;
  std::map<int, Slot> slots;  // by id: creation order
  int placed = 0;             // slots standing in the crowd

  Impl() {
    // Polygons pass the filter only if they carry this flag, which Build puts on each one. Queries
    // here use this filter directly; the crowd gets a copy as its filter 0.
    filter.setIncludeFlags(kWalkableFlag);
    filter.setExcludeFlags(0);
  }

  bool Has() const { return mesh && query && crowd; }

  // Returns to the state without a mesh but keeps the slots. Crowd indices die with the crowd, so
  // they are cleared here rather than removed one by one, and mRequestDirty makes each living
  // agent ask for its destination again after the next build.
  void Reset() {
    placed = 0;
    for (auto& [id, slot] : slots) {
      slot.crowdIndex = -1;
      slot.moving = false;
      if (NavAgent* agent = slot.agent.Get()) {
        agent->mRequestDirty = true;
        agent->mOnMesh = false;
      }
    }
    // The crowd and the query point into the mesh: they go first.
    crowd.reset();
    query.reset();
    mesh.reset();
  }

  // Builds a new mesh and replaces the old one only when the data for it is complete. Bad input or
  // a failed stage before that point returns false and leaves the earlier mesh and its agents
  // working.
  bool Build(const NavMeshSource& source) {
    const auto& s = source.settings;
    // Written as a negated test so that NaN is refused too; both sizes are divisors further down.
    if (!(s.cellSize > 0 && s.cellHeight > 0)) {
      Log::Error("the navigation mesh needs a positive cell size");
      return false;
    }
    NavMeshSource all = source;
    // Counted before the boxes are appended: triangles below this number may become walkable,
    // those from it on belong to obstacles and keep RC_NULL_AREA.
    size_t walkableTriangles = all.indices.size() / 3;
    for (const auto& box : source.boxes) all.AddSolidBox(box);
    // Runs before anything is looked up by index. Together with the check for zero triangles it
    // also guarantees that positions is not empty when the address of its first element is taken.
    for (uint32_t index : all.indices)
      if (index >= all.positions.size()) {
        Log::Error("the navigation mesh was given a triangle with a missing corner");
        return false;
      }
    int vertexCount = static_cast<int>(all.positions.size());
    int triangleCount = static_cast<int>(all.indices.size() / 3);
    if (triangleCount == 0) {
      Log::Error("the navigation mesh was given no triangles");
      return false;
    }
    const float* verts = &all.positions[0].x;
    std::vector<int> tris(all.indices.begin(), all.indices.begin() + triangleCount * 3);

    // One walkable area: ground flat enough either way up, whatever its winding; obstacles never.
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    // The slope limit as the smallest upward part of a unit normal: 45 degrees gives about 0.707,
    // so a floor (1.0) passes and a wall (0.0) does not.
    float minUp = std::cos(s.maxSlope * kDegToRad);
    for (int t = 0; t < static_cast<int>(walkableTriangles); ++t) {
      const Vec3& a = all.positions[tris[t * 3]];
      const Vec3& b = all.positions[tris[t * 3 + 1]];
      const Vec3& c = all.positions[tris[t * 3 + 2]];
      Vec3 normal = Normalize(glm::cross(b - a, c - a));
      if (std::fabs(normal.y) >= minUp) areas[t] = RC_WALKABLE_AREA;
    }

    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.maxSlope;
    // Metres become whole cells, rounded to the cautious side: head room and radius up, climb
    // down. With the default settings that is 1.8 / 0.1 = 18 steps of height, 0.4 / 0.1 = 4 steps
    // of climb, and 0.4 / 0.25 = 1.6, so 2 cells or 0.5 m kept clear of walls.
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(kEdgeMaxLength / s.cellSize);
    config.maxSimplificationError = kEdgeMaxError;
    config.minRegionArea = kMinRegionCells;
    config.mergeRegionArea = kMergeRegionCells;
    config.maxVertsPerPoly = kMaxVertsPerPoly;
    // These two are in metres, unlike the cell counts above: by default 0.25 * 6 = 1.5 m between
    // samples and 0.1 m of error.
    config.detailSampleDist = s.cellSize * kDetailSampleCells;
    config.detailSampleMaxError = s.cellHeight * kDetailMaxErrorSteps;
    rcCalcBounds(verts, vertexCount, config.bmin, config.bmax);
    // Has to come before the grid size, which turns the bounds into whole numbers of cells.
    for (int i = 0; i < 3; ++i)
      if (!std::isfinite(config.bmin[i]) || !std::isfinite(config.bmax[i])) {
        Log::Error("the navigation mesh was given a point that is not finite");
        return false;
      }
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    // Each intermediate result sits in an Owned, so the early returns below release whatever was
    // made so far.
    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch))
      return Fail("could not make the height field");
    if (!rcRasterizeTriangles(&context, verts, vertexCount, tris.data(), areas.data(), triangleCount, *solid,
                              config.walkableClimb))
      return Fail("could not rasterise the ground");
    // The filters work on the rasterised spans and change which count as walkable, so they must
    // run before the compact field is built from them.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
      return Fail("could not compact the height field");
    // Shrinks the walkable area by the agent's radius. Paths can then treat the agent as a point,
    // since the mesh edge already lies that far from the walls.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return Fail("could not keep walls clear");
    // The region split below reads these distances, so this step cannot be moved after it or
    // dropped.
    if (!rcBuildDistanceField(&context, *compact)) return Fail("could not measure distances");
    if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
      return Fail("could not split the ground into regions");

    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
      return Fail("could not trace the outlines");
    Owned<rcPolyMesh, rcFreePolyMesh> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys))
      return Fail("could not make polygons");
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
      return Fail("could not fit the ground's heights");
    // Tested apart from the stage failures because Recast can succeed with an empty result, for
    // instance when the ground is too steep or the radius eats up a narrow floor.
    if (polys->npolys == 0) return Fail("nothing is walkable");
    // Without the flag the query filter would reject the polygons and no search would find ground.
    // Area 0 puts them all under one cost.
    for (int i = 0; i < polys->npolys; ++i) {
      polys->areas[i] = 0;
      polys->flags[i] = kWalkableFlag;
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes the walker's sizes in metres, so these come from the settings and not from the
    // cell counts in config.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return Fail("the mesh is too large for one tile");

    // From here on the earlier mesh is gone: a failure below ends with no mesh at all rather than
    // the old one. Agents leave the old crowd here and are placed again by the next Advance.
    Reset();
    mesh.reset(dtAllocNavMesh());
    // DT_TILE_FREE_DATA hands data to the mesh once init succeeds, so it is freed by hand only on
    // failure.
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
      dtFree(data);
      Reset();
      return Fail("could not load the mesh");
    }
    query.reset(dtAllocNavMeshQuery());
    crowd.reset(dtAllocCrowd());
    if (!query || dtStatusFailed(query->init(mesh.p, kMaxSearchNodes)) || !crowd ||
        !crowd->init(kMaxAgents, kMaxAgentRadius, mesh.p)) {
      Reset();
      return Fail("could not prepare path finding");
    }
    *crowd->getEditableFilter(0) = filter;
    // Low-quality avoidance is plenty for a handful of animals and raiders.
    dtObstacleAvoidanceParams avoidance;
    // Starts from the crowd's own preset 0, which exists only after init, and changes four fields.
    // ParamsOf selects this preset through obstacleAvoidanceType 0.
    std::copy_n(crowd->getObstacleAvoidanceParams(0), 1, &avoidance);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    return true;
  }

  static bool Fail(const char* what) {
    Log::Error(Str("navigation mesh: ", what));
    return false;
  }

  /// The polygon nearest a point within a box of half extents, with the nearest point on it.
  dtPolyRef Nearest(const Vec3& point, const Vec3& halfExtents, Vec3& nearest) const {
    // A result of 0 means no polygon, and nearest is then left untouched. The search can succeed
    // without finding anything in the box, which is why both the status and ref are tested below.
    if (!Has() || !IsFinite(point)) return 0;
    dtPolyRef ref = 0;
    float found[3];
    if (dtStatusFailed(query->findNearestPoly(&point.x, &halfExtents.x, &filter, &ref, found)) || !ref) return 0;
    nearest = {found[0], found[1], found[2]};
    return ref;
  }

  // ---- agents ----

  dtCrowdAgentParams ParamsOf(const NavAgent& agent) const {
    dtCrowdAgentParams params{};
    // The crowd was initialised for agents up to kMaxAgentRadius, so wider ones are capped. The
    // ranges below scale with the capped radius: 0.4 m gives 4.8 m for collisions and 12 m for
    // path optimisation.
    params.radius = std::min(agent.mRadius, kMaxAgentRadius);
    params.height = agent.mHeight;
    params.maxAcceleration = agent.mAcceleration;
    params.maxSpeed = agent.mSpeed;
    params.collisionQueryRange = params.radius * kCollisionRangeRadii;
    params.pathOptimizationRange = params.radius * kPathOptimisationRadii;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    params.separationWeight = kSeparationWeight;
    return params;
  }

  // Can be called on a slot that is not in the crowd: the index test keeps placed from being
  // lowered twice.
  void Unplace(Slot& slot) {
    if (slot.crowdIndex >= 0) {
      if (crowd) crowd->removeAgent(slot.crowdIndex);
      --placed;
    }
    slot.crowdIndex = -1;
    slot.moving = false;
  }

  // Tries to put an agent into the crowd at the mesh point nearest its object. On any early return
  // crowdIndex stays -1, so Advance tries again next time.
  void Place(Slot& slot, NavAgent& agent) {
    agent.mOnMesh = false;
    // A full crowd takes nobody: the agent waits, off the mesh, until one leaves it.
    if (placed >= crowd->getAgentCount()) return;
    Vec3 position = agent.GetObject().Position();
    Vec3 onMesh;
    if (!Nearest(
            position,
            Vec3(crowd->getQueryHalfExtents()[0], crowd->getQueryHalfExtents()[1], crowd->getQueryHalfExtents()[2]),
            onMesh))
      return;  // off the mesh: it waits where it is
    dtCrowdAgentParams params = ParamsOf(agent);
    int index = crowd->addAgent(&onMesh.x, &params);
    if (index < 0) return;
    ++placed;
    slot.crowdIndex = index;
    // Keeps the object's own position, not the snapped one, so the gap between the two is not
    // taken for a move by the game.
    slot.written = position;
    slot.moving = false;
    agent.mOnMesh = true;
    // A new crowd agent has no target, so the destination must be asked for again. Its parameters
    // were just passed to addAgent and need no second update.
    agent.mRequestDirty = true;
    agent.mParametersDirty = false;
  }

  // Brings the crowd's move target in line with the agent's state: sets one when the agent should
  // walk, clears it when it is stopped, has arrived or has no path. The slot must already be in
  // the crowd.
  void Request(Slot& slot, NavAgent& agent) {
    agent.mRequestDirty = false;
    bool go = agent.mHasPath && !agent.mStopped && !agent.mArrived;
    if (go) {
      if (slot.moving && glm::distance(slot.requested, agent.mDestination) <= kRetargetTolerance) return;
      Vec3 target;
      // Searches kSampleDistance further sideways than Project does, so a point that Project
      // accepted on this mesh is found again here.
      dtPolyRef ref = Nearest(agent.mDestination,
                              Vec3(kSampleDistance + crowd->getQueryHalfExtents()[0], crowd->getQueryHalfExtents()[1],
                                   kSampleDistance + crowd->getQueryHalfExtents()[2]),
                              target);
      if (ref && crowd->requestMoveTarget(slot.crowdIndex, ref, &target.x)) {
        slot.requested = agent.mDestination;
        slot.moving = true;
        return;
      }
      agent.mHasPath = false;  // the destination lies off this mesh
    }
    // Also reached when a new destination failed; an older target still standing is then dropped
    // instead of being walked to.
    if (slot.moving || !go) {
      crowd->resetMoveTarget(slot.crowdIndex);
      slot.moving = false;
    }
  }

  // Adds up the way along the corners the crowd currently knows. If the last of them is not the
  // end of the path, the rest is taken as a straight line, so the result can be shorter than the
  // real way. From (0,0,0) by a corner at (3,0,0) to a destination at (3,0,4) it gives 3 + 4 = 7.
  static float Remaining(const dtCrowdAgent& state, const Vec3& destination) {
    float sum = 0;
    const float* from = state.npos;
    for (int i = 0; i < state.ncorners; ++i) {
      sum += Distance(from, &state.cornerVerts[i * 3]);
      from = &state.cornerVerts[i * 3];
    }
    if (state.ncorners == 0 || !(state.cornerFlags[state.ncorners - 1] & DT_STRAIGHTPATH_END))
      sum += Distance(from, &destination.x);
    return sum;
  }

  void Advance(float dt) {
    if (!Has()) return;
    for (auto& [id, slot] : slots) {
      NavAgent* agent = slot.agent.Get();
      if (!agent) continue;
      // Must run before the crowd step, which would otherwise pull the object back to where its
      // agent stood.
      if (slot.crowdIndex >= 0 && glm::distance(agent->GetObject().Position(), slot.written) > kWarpTolerance)
        Unplace(slot);  // moved by the game: it starts again from where it was put
      if (slot.crowdIndex < 0) Place(slot, *agent);
      if (slot.crowdIndex < 0) continue;
      // Parameters and requests need a valid crowd index, so they follow placement. An agent that
      // could not be placed keeps its flags until it is.
      if (agent->mParametersDirty) {
        dtCrowdAgentParams params = ParamsOf(*agent);
        crowd->updateAgentParameters(slot.crowdIndex, &params);
        agent->mParametersDirty = false;
      }
      if (agent->mRequestDirty) Request(slot, *agent);
    }

    crowd->update(dt, nullptr);

    for (auto& [id, slot] : slots) {
      NavAgent* agent = slot.agent.Get();
      if (!agent || slot.crowdIndex < 0) continue;
      const dtCrowdAgent* state = crowd->getAgent(slot.crowdIndex);
      if (!state || !state->active) continue;
      Object& object = agent->GetObject();
      Vec3 velocity(state->vel[0], state->vel[1], state->vel[2]);
      agent->mVelocity = velocity;
      Vec3 position(state->npos[0], state->npos[1], state->npos[2]);
      if (IsFinite(position)) object.SetPosition(position);
      TurnTowards(object, velocity, agent->mAngularSpeed * dt);
      // Read back from the object rather than copied from the crowd, so the next move test
      // compares like with like.
      slot.written = object.Position();
      if (agent->mHasPath && !agent->mArrived) {
        agent->mRemaining = Remaining(*state, agent->mDestination);
        // Needs slot.moving, so a stopped agent standing near its destination does not count as
        // arrived. mArrived then makes later calls of Request see nothing to do, and mRemaining
        // keeps its last value.
        if (agent->mRemaining <= agent->mStoppingDistance && slot.moving) {
          agent->mArrived = true;
          crowd->resetMoveTarget(slot.crowdIndex);
          slot.moving = false;
        }
      } else if (!agent->mHasPath) {
        agent->mRemaining = 0.0f;
      }
    }
  }

  // Turns about the world's up axis towards the direction of travel, by no more than maxDegrees.
  // At 120 degrees per second and a step of 0.05 s the limit is 6 degrees, so a quarter turn takes
  // 15 steps.
  static void TurnTowards(Object& object, const Vec3& velocity, float maxDegrees) {
    if (std::hypot(velocity.x, velocity.z) < kTurnMinSpeed) return;
    float current = Heading(object.Forward());
    float turn = std::clamp(DeltaAngle(current, Heading(velocity)), -maxDegrees, maxDegrees);
    if (turn == 0.0f) return;
    object.SetRotation(glm::angleAxis(turn * kDegToRad, axis::Up) * object.Rotation());
  }
};

// ---- Navigation ----

Navigation::Navigation(Engine& engine) : mImpl(std::make_unique<Impl>()), mEngine(&engine) {
  gCurrent = this;
  engine.AddSystem(*this);
  for (NavAgent* agent : engine.GetWorld().FindComponents<NavAgent>())
    if (agent->IsActiveAndEnabled()) Add(*agent);
}

Navigation::~Navigation() {
  // Clears the ids first, so agents that outlive this object no longer refer to a slot in it.
  for (auto& [id, slot] : mImpl->slots)
    if (NavAgent* agent = slot.agent.Get()) agent->mNavId = 0;
  // The engine may already be gone or replaced by another, so it is touched only if it is still
  // the current one.
  if (Engine::Exists() && &Engine::Current() == mEngine) mEngine->RemoveSystem(*this);
  if (gCurrent == this) gCurrent = nullptr;
}

Navigation* Navigation::Current() { return gCurrent; }

bool Navigation::Build(const NavMeshSource& source) { return mImpl->Build(source); }

bool Navigation::HasMesh() const { return mImpl->Has(); }

void Navigation::Clear() { mImpl->Reset(); }

bool Navigation::SamplePosition(const Vec3& point, Vec3& nearest, float maxDistance) const {
  // The negated comparison turns away NaN as well as negative distances.
  if (!(maxDistance >= 0.0f) || !std::isfinite(maxDistance)) return false;
  Vec3 found;
  if (!mImpl->Nearest(point, Vec3(maxDistance), found)) return false;
  // The search covers a box, whose corners reach further than its half extent: with 0.1 they are
  // about 0.173 away. This test narrows it to a sphere.
  if (glm::distance(found, point) > maxDistance) return false;
  nearest = found;
  return true;
}

bool Navigation::Raycast(const Vec3& from, const Vec3& to, Vec3& stop) const {
  stop = from;
  if (!mImpl->Has() || !IsFinite(from) || !IsFinite(to)) return false;
  Vec3 start;
  dtPolyRef startRef = mImpl->Nearest(from, Vec3(kSampleDistance, 1.0f, kSampleDistance), start);
  if (!startRef) return true;  // a start off the mesh is blocked where it stands: nothing past it was tested
  float t = 0;
  float normal[3];
  dtPolyRef visited[kRaycastPolys];
  int visitedCount = 0;
  if (dtStatusFailed(mImpl->query->raycast(startRef, &start.x, &to.x, &mImpl->filter, &t, normal, visited,
                                           &visitedCount, kRaycastPolys)))
    return false;
  // t is the fraction of the way walked: from x = 0 to x = 10 with t = 0.4 the stop is at x = 4.
  bool blocked = t <= 1.0f;  // no hit reports FLT_MAX
  Vec3 end = blocked ? start + (to - start) * t : to;
  dtPolyRef last = visitedCount > 0 ? visited[visitedCount - 1] : startRef;
  // The walk keeps the start's height; put the stop back on the ground.
  float height = end.y;
  Vec3 closest;
  // The height comes from the last polygon reached. If the end does not lie over it, the closest
  // point on it is used: whole when blocked, but only its height when the end was reached, so that
  // x and z stay as asked.
  if (dtStatusSucceed(mImpl->query->getPolyHeight(last, &end.x, &height)))
    end.y = height;
  else if (dtStatusSucceed(mImpl->query->closestPointOnPoly(last, &end.x, &closest.x, nullptr)))
    end = blocked ? closest : Vec3(end.x, closest.y, end.z);
  stop = end;
  return blocked;
}

bool Navigation::Project(const Vec3& point, Vec3& onMesh) const {
  if (!mImpl->Has()) {
    onMesh = point;
    return true;
  }
  // The same box that Place uses, so a destination may lie as far off the mesh as an agent may
  // when it is set down.
  const float* extents = mImpl->crowd->getQueryHalfExtents();
  return mImpl->Nearest(point, Vec3(extents[0], extents[1], extents[2]), onMesh) != 0;
}

void Navigation::OnAfterFrame() {
  float dt = Time::DeltaTime();
  if (dt > 0.0f) mImpl->Advance(dt);
}

// Only registers the agent; a second call for one already held does nothing. Both flags start set,
// and the crowd is joined in the next Advance.
void Navigation::Add(NavAgent& agent) {
  if (agent.mNavId && mImpl->slots.count(agent.mNavId)) return;
  Slot slot;
  slot.agent = &agent;
  agent.mNavId = gNextId++;
  agent.mRequestDirty = true;
  agent.mParametersDirty = true;
  mImpl->slots.emplace(agent.mNavId, std::move(slot));
}

void Navigation::Remove(NavAgent& agent) {
  auto found = mImpl->slots.find(agent.mNavId);
  agent.mNavId = 0;
  if (found == mImpl->slots.end()) return;
  // Has to come before the erase: the slot holds the only record of the agent's crowd index.
  mImpl->Unplace(found->second);
  mImpl->slots.erase(found);
}

}  // namespace engine
