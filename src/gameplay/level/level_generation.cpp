/*
 * Builds the level piece by piece, each starting at the exit of the one before.
 * OnInitializedInternal picks the preview, the bonus world, the piggy bank or the normal course;
 * each build enters its world, makes a CourseSite at targetsHolder and places pieces at
 * site.finish, which moves on as they are placed. PlaceEnd then reports the course and releases
 * the start-up callback, and AnnounceLevel follows. The routines wait on loads, so work that needs
 * the placed chunks, such as SpreadKnives, has to come after them. A planned course is walked
 * twice, first on a copy for PrepareCourse and then for placing.
 */
#include "gameplay/level/level_generation.h"

#include <algorithm>

#include "core/collectibles/collectible_controller.h"
#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/features/ab_test_controller.h"
#include "core/features/feature_manager.h"
#include "core/lists/lists.h"
#include "core/sound/background_music.h"
#include "gameplay/course/transform_connections_handler.h"
#include "gameplay/level/build_chunk.h"
#include "gameplay/level/course_plan.h"
#include "services/bonus_services.h"

namespace dorvent::gameplay {
namespace {

using core::AbTestController;
using core::MissionSliceTargetType;
using Kind = CoursePlan::Piece::Kind;

bool IsCensusWanted() {
  const auto& features = FeatureManager::Config();
  return features.SingularMission.IsEnabled() || features.FollowerSystem.IsEnabled() ||
         core::IsAnyAvatarActive();
}

bool IsPiggybankLevelDue() {
  return FeatureManager::Config().Piggybank.IsEnabled() && Values().isPiggybankLevel.Value;
}

/// The chunk that a piece other than an apple head places.
ChunkRef ChunkOf(const CoursePlan::Piece& piece, const WorldHolder& world, const ChunkRef& portal) {
  switch (piece.kind) {
    case Kind::Portal:
      return portal;
    case Kind::Checkpoint:
      return world.checkPoint;
    default:
      return piece.chunk;
  }
}

bool IsPortalDue(int level) {
  const auto& config = Remote().AlternatePathConfig;
  // The config is compared with level + 1: a MinLevel of 5 and an EveryXLevel of 3 make levels 4,
  // 7 and 10 due.
  const int sinceFirst = SafeSubtract(SafeAdd(level, 1), config.MinLevel);
  return AbTestController::IsAlternatePathEnabled() && sinceFirst >= 0 &&
         SafeRemainder(sinceFirst, config.EveryXLevel) == 0;
}

bool IsAppleLevel(int level) {
  // With the last apple level at 10 and an interval of 3, level 13 is still too early and 14 is
  // the first to qualify.
  return FeatureManager::Config().AppleHeadChunk.IsEnabled() &&
         SafeAdd(Values().lastAppleLevel.Value, Remote().AppleheadConfig.LevelInterval) < level;
}

Vec3 ExitOf(const Object& piece) {
  return piece.GetComponent<TransformConnectionsHandler>()->GetMyTransformConnection();
}

}  // namespace

void LevelGeneration::OnInitialized(Action callback) {
  StartRoutine(OnInitializedInternal(std::move(callback)));
}

Routine LevelGeneration::OnInitializedInternal(Action callback) {
  if (ForItemCollection) {
    Preview();
    co_return;
  }
  // Stored before any building, since PlaceEnd calls it from within the chosen routine. The
  // preview above returns without storing or calling it.
  initializedDOne = std::move(callback);
  // The bonus world is asked first, so it wins on a level where the piggy bank is due as well.
  if (IsBonusWorldDue()) {
    co_await GenerateBonusLevel();
  } else if (IsPiggybankLevelDue()) {
    co_await GeneratePiggybankLevel();
  } else {
    co_await GenerateNormalLevel();
  }
}

const WorldList& LevelGeneration::AllWorlds() {
  if (const WorldHolder* forced = Shared<WorldOverride>().OverrideWorld) {
    allWorlds = {forced};
  } else if (allWorlds.empty()) {
    allWorlds = settings.worldNames_Base;
    if (AbTestController::MoreWorlds()) {
      std::ranges::copy(settings.worldNames_MoreWorldsAbTest, std::back_inserter(allWorlds));
    }
  }
  return allWorlds;
}

core::IntValue& LevelGeneration::worldChangeInterval() const {
  return FeatureManager::Config().WorldProgression.IsEnabled()
             ? Values().worldChangeInterval_WorldProgression
             : Values().WorldChangeValue;
}

void LevelGeneration::CalculateCurrentWorld() {
  Values().currentWorld.SetMyValue(WorldIndex());
  EnterWorld(*AllWorlds()[Values().currentWorld.Value]);
}

int LevelGeneration::currentWorldId() const {
  return currentWorldHolder ? currentWorldHolder->world_ID : -1;
}

bool LevelGeneration::UseNewLevels() const {
  return AbTestController::MoreLevels() &&
         playerLevel.Value >= settings.newLevelSettings.useNewLevelChunksFromLevel;
}

int LevelGeneration::LevelSeed() const {
  // With more levels on, the seed follows the settings and the level: a levelSeed of 1000 at level
  // 7 gives 1007, and SetLevelSeed has no effect here.
  return AbTestController::MoreLevels()
             ? SafeAdd(settings.newLevelSettings.levelSeed, playerLevel.Value)
             : Values().levelSeed.Value;
}

void LevelGeneration::OnDisable() {
  if (Values().useBonusLevel.Value) BonusLevelActive.SetMyValue(false);
}

bool LevelGeneration::IsBonusWorldDue() const {
  const int level = playerLevel.Value;
  // An interval of 5 makes levels 5, 10 and 15 due, except the one held in currentBonusLevel.
  return Values().useBonusLevel.Value && level > 1 && level != Values().currentBonusLevel.Value &&
         SafeRemainder(level, worldChangeInterval().Value) == 0;
}

int LevelGeneration::WorldIndex() {
  // With an interval of 5 and 3 worlds, level 17 has passed 3 and is back at index 0. The floor of
  // 0 keeps a negative level from giving a negative index.
  const int worldsPassed = std::max(0, SafeDivide(playerLevel.Value, worldChangeInterval().Value));
  return worldsPassed % static_cast<int>(AllWorlds().size());
}

CoursePlan LevelGeneration::PlanNormalLevel() const {
  const int level = playerLevel.Value;
  const NewLevelSettingsModel& pools = settings.newLevelSettings;
  std::vector<ChunkRef> pool = pools.defaultLevelChunksRef;
  int poolSize = PoolSize(settings, level, std::ssize(pool));
  if (UseNewLevels()) {
    const int levelsSince = SafeSubtract(level, pools.useNewLevelChunksFromLevel);
    // If new chunks start at level 10 with 2 and 3 more join per level, level 12 adds 2 + 3 * 2 =
    // 8, cut to the number there are.
    const int joined = SafeAdd(pools.addChunksToPoolInitial,
                               SafeMultiply(pools.addChunksToPoolPerLevelCount, levelsSince));
    const auto& extra = pools.newLevelChunksAbTestRef;
    std::copy_n(extra.begin(), std::clamp<int>(joined, 0, std::ssize(extra)),
                std::back_inserter(pool));
    // The extra chunks sit at the end of the pool, so the whole of it has to be open to draws. No
    // chunk is then waiting to join, and the plan draws its first slot like the others.
    poolSize = std::max<int>(settings.minNumberOfTargetsInPool, std::ssize(pool));
  }

  // With item collection on, a preview and a build of the same level have to agree on the slot
  // count, so it comes from the seed and not from Rng().
  const bool seeded =
      AbTestController::MoreLevels() || FeatureManager::Config().ItemCollection.IsEnabled();
  const int slots = CountSlots(settings, level, seeded ? std::optional(LevelSeed()) : std::nullopt);
  Log("player level : {} level seed : {}", level, LevelSeed());
  CoursePlan plan(std::move(pool), poolSize, slots, LevelSeed());
  plan.portalDue = IsPortalDue(level);
  plan._isAppleLevel = appleHeadRef && IsAppleLevel(level);
  return plan;
}

// The portal and apple flags stay off, so such a plan yields plain chunks and at most one
// checkpoint, which InstantiateSpecialTargets relies on.
CoursePlan LevelGeneration::PlanSpecialLevel(const std::vector<ChunkRef>& pool, int slots) const {
  return {pool, PoolSize(settings, playerLevel.Value, std::ssize(pool)), slots, LevelSeed()};
}

void LevelGeneration::EnterWorld(const WorldHolder& world) {
  currentWorldHolder = &world;
  loadedWorld = world.assetName;
  Shared<Environment>().fog.enabled = world.UseFog;
  core::ChooseMusic(world.music);
}

CourseSite LevelGeneration::NewSite() const {
  return {currentWorldHolder, targetsHolder->position(), targetsHolder->position()};
}

Routine LevelGeneration::GenerateNormalLevel() {
  // Has to come before NewSite, which copies currentWorldHolder into the site.
  CalculateCurrentWorld();
  CoursePlan plan = PlanNormalLevel();
  CourseSite site = NewSite();
  PrepareCourse(plan, *site.world);
  ChunkPoints = {site.start};
  SliceTargetData.reset();
  if (IsCensusWanted()) SliceTargetData.emplace();
  co_await InstantiateTargets(plan, site);
  co_await PlaceEnd(site, /*withFinish=*/true);
  // PlaceEnd has already let the start-up chain go on, so all from here runs after that. The
  // knives wait until _knifeChunkList is complete.
  SpreadKnives();

  // Walking the plan does not change slots(), so the coin level gets as many slots as the course.
  if (AbTestController::IsAlternatePathEnabled()) co_await CreateBonusLevel(plan.slots());
  AnnounceLevel();
  if (const auto collectibles = core::CollectibleController::Instance()) {
    collectibles->OnLevelLoaded(playerLevel.Value);
  }
}

Routine LevelGeneration::GenerateBonusLevel() {
  EnterWorld(*settings.BONUSLEVEL);
  BonusLevelActive.SetMyValue(true);
  CourseSite site = NewSite();
  // The bonus world is a single chunk, the first of the default pool, with the run-up but no
  // finish piece. ChunkPoints and the census are left as they are.
  const ChunkRef& first = settings.newLevelSettings.defaultLevelChunksRef.front();
  Handle<Object> placed;
  co_await PlaceChunk(ChunkTemplate(first, site.world->track), site, placed);
  co_await PlaceEnd(site, /*withFinish=*/false);
  Events().OnBonusWorldReady.RaiseEmpty();
  AnnounceLevel();
}

Routine LevelGeneration::GeneratePiggybankLevel() {
  Log("Generating PiggyBank Level");
  EnterWorld(*settings.PiggybankLevel);
  const auto seed = AbTestController::MoreLevels() ? std::optional(LevelSeed()) : std::nullopt;
  const int slots = CountSlots(settings, playerLevel.Value, seed);
  const CourseSite site = NewSite();
  ChunkPoints = {site.start};
  co_await InstantiateSpecialTargets(PlanSpecialLevel(settings.piggybankChunks, slots), site);
  AnnounceLevel();
}

Routine LevelGeneration::CreateBonusLevel(int slots) {
  const WorldHolder& world = *settings.CoinEnvironment;
  const Vec3 start = targetsHolder->position() - kUp * kCoinLevelDepth;
  co_await InstantiateSpecialTargets(PlanSpecialLevel(world.customTargetElements, slots),
                                     {&world, start, start, /*isCoinLevel=*/true});
}

void LevelGeneration::Preview() {
  // Apple heads may be drawn by chance, and the live level must not feel that.
  const Random untouched = Rng();
  // WorldIndex is read directly because CalculateCurrentWorld would also change the current world,
  // the fog and the music.
  const WorldHolder& world = *AllWorlds()[WorldIndex()];
  CoursePlan plan = PlanNormalLevel();
  while (const auto piece = plan.Next()) {
    if (piece->kind == Kind::AppleHead || piece->kind == Kind::InsteadOfAppleHead) continue;
    if (piece->kind == Kind::Plain) {
      Log("Player Level: <color=green>{0}</color> Chunk: <color=green>{1}</color>",
          playerLevel.Value, piece->chunk);
    }
    if (!AddKnifeTargetsForItemCollection(ChunkOf(*piece, world, PortalElement))) break;
  }
  Rng() = untouched;
}

void LevelGeneration::PrepareCourse(const CoursePlan& plan, const WorldHolder& world) const {
  // Drawing the pieces ahead must leave the draws of the course itself as they are.
  const Random untouched = Rng();
  // A copy, because Next moves the plan on and the real one still has to be placed from its first
  // slot.
  CoursePlan ahead = plan;
  std::vector<ChunkRef> chunks;
  while (const auto piece = ahead.Next()) {
    if (piece->kind == Kind::AppleHead) continue;
    chunks.push_back(ChunkOf(*piece, world, PortalElement));
  }
  chunks.push_back(world.finishCheckPointRef);
  Rng() = untouched;
  PrepareChunks(chunks, world.track);
}

Routine LevelGeneration::InstantiateTargets(CoursePlan& plan, CourseSite& site) {
  while (const auto piece = plan.Next()) {
    Handle<Object> placed;
    switch (piece->kind) {
      case Kind::Portal:
        placed = PlaceAtOnce(PortalElement, site);
        _portalAdded = static_cast<bool>(placed);
        break;
      case Kind::Checkpoint:
        // Taken before placing, since PlaceAtOnce moves site.finish on to the checkpoint's exit.
        site.checkpoint = site.finish;
        placed = PlaceAtOnce(site.world->checkPoint, site);
        break;
      case Kind::AppleHead:
        co_await PlaceChunk(appleHeadRef, site, placed);
        if (placed) placed->GetComponentInChildren<services::AppleHeadChunkService>()->Initialize();
        // Apple heads take no part in the census, the chunk points or the knife handling below.
        continue;
      case Kind::Plain:
      case Kind::InsteadOfAppleHead:
        co_await PlaceChunk(ChunkTemplate(piece->chunk, site.world->track), site, placed);
        break;
    }
    if (!placed) continue;

    if (piece->kind != Kind::InsteadOfAppleHead) AddKnifeTargets(*placed);
    if (piece->kind != Kind::Portal) ChunkPoints.push_back(site.finish);
    // For a checkpoint, the piece's chunk is the drawn one and not the one placed, so its knives
    // would land in the wrong piece.
    if (piece->kind == Kind::Plain) AddKnifePickups(*placed, piece->chunk);
    if (placed->GetComponentInChildren<services::AddKnifeService>()) {
      _knifeChunkList.push_back(placed);
    }
  }
}

Routine LevelGeneration::InstantiateSpecialTargets(CoursePlan plan, CourseSite site) {
  PrepareCourse(plan, *site.world);
  while (const auto piece = plan.Next()) {
    if (piece->kind == Kind::Checkpoint) {
      site.checkpoint = site.finish;
      PlaceAtOnce(site.world->checkPoint, site);
    } else {
      Handle<Object> placed;
      co_await PlaceChunk(ChunkTemplate(piece->chunk, site.world->track), site, placed);
    }
  }
  co_await PlaceEnd(site, /*withFinish=*/true);
}

Routine LevelGeneration::PlaceChunk(Template chunk, CourseSite& site, Handle<Object>& placed) {
  co_await Load(std::move(chunk), {site.finish, {}, targetsHolder}, placed);
  // After a failed load site.finish stays put, and the next piece goes where this one would have
  // stood.
  if (placed) site.finish = ExitOf(*placed);
}

Handle<Object> LevelGeneration::PlaceAtOnce(const ChunkRef& chunk, CourseSite& site) {
  try {
    const Placement placement{site.finish, {}, targetsHolder};
    Object& placed = Instantiate(ChunkTemplate(chunk, site.world->track), placement);
    site.finish = ExitOf(placed);
    return placed;
  } catch (const DataError& failure) {
    LogError("Could not load {}: {}", chunk, failure.what());
    return nullptr;
  }
}

Routine LevelGeneration::PlaceEnd(CourseSite site, bool withFinish) {
  if (withFinish) {
    // This does not move site.finish on: the finish piece and the run-up are placed at the same
    // point.
    Object& placed = Instantiate(finish, {site.finish, {}, targetsHolder});
    // The ending is chosen before anything of it can be seen.
    if (auto ends = placed.GetComponent<services::EndsABTestService>()) ends->Initialize();
  }
  Handle<Object> runUp;
  co_await Load(ChunkTemplate(site.world->finishCheckPointRef, site.world->track),
                {site.finish, {}, nullptr}, runUp);
  OnCourseBuilt.Invoke(site);
  // Emptied before the call, so that the coin level's later pass through here finds no callback to
  // run a second time.
  if (const Action done = std::exchange(initializedDOne, {})) done();
}

Routine LevelGeneration::Load(Template chunk, Placement placement, Handle<Object>& placed) {
  // Shared, since the answer still comes if this routine is stopped meanwhile.
  const auto answer = std::make_shared<std::optional<Handle<Object>>>();
  InstantiateAsync(this, std::move(chunk), std::move(placement),
                   [answer](Handle<Object> instance) { *answer = std::move(instance); });
  // The optional tells whether an answer has come at all. The handle inside it may still be empty,
  // which callers take as a chunk that failed to load.
  co_await Until([answer] { return answer->has_value(); });
  placed = **answer;
}

void LevelGeneration::AddKnifeTargets(const Object& chunk) {
  if (!SliceTargetData) return;
  for (const auto& target : chunk.GetComponentsInChildren<KnifeTarget>(Inactive::Include)) {
    const MissionSliceTargetType kind = target->SliceTargetType;
    if (kind != MissionSliceTargetType::None) ++(*SliceTargetData)[kind];
  }
}

void LevelGeneration::AddKnifePickups(Object& placed, const ChunkRef& chunk) {
  if (!knifePickup) return;
  for (const Vec3& place : LoadChunk(chunk).knives) {
    // The places are in the chunk's own space, so they are turned into world positions, and the
    // knives become children of the chunk.
    Instantiate(knifePickup, {placed.LocalToWorld(place), placed.rotation(), placed});
  }
}

bool LevelGeneration::AddKnifeTargetsForItemCollection(const ChunkRef& chunk) {
  // True with the feature off, so that Preview does not take it for a failed load and stop.
  if (!FeatureManager::Config().ItemCollection.IsEnabled()) return true;
  try {
    for (const Chunk::Group& group : LoadChunk(chunk).groups) {
      for (const Chunk::Target& target : group.targets) {
        const MissionSliceTargetType kind = target.description->kind;
        if (kind != MissionSliceTargetType::None) ++SliceTargetDataForItemCollection[kind];
      }
    }
    return true;
  } catch (const DataError& failure) {
    LogError("Could not load {}: {}", chunk, failure.what());
    return false;
  }
}

void LevelGeneration::SpreadKnives() {
  const auto throwing = Find<services::KnifeThrowService>();
  if (!Remote().KnivesThrowConfig.Enabled || !throwing || _knifeChunkList.empty()) return;
  const int knives = throwing->KnivesInLevel();
  const int chunks = std::ssize(_knifeChunkList);
  for (int i = 0; i < chunks; ++i) {
    // 10 knives over 4 chunks give 3, 3, 2, 2. With 2 knives over 5 chunks the shares are 1, 1, 0,
    // 0, 0, and the floor of 1 below raises each to 1, so 5 are given out.
    const int share = knives / chunks + (i < knives % chunks ? 1 : 0);
    const auto pickup = _knifeChunkList[i]->GetComponentInChildren<services::AddKnifeService>();
    pickup->SetValue(std::max(1, share));
  }
}

void LevelGeneration::AnnounceLevel() {
  Events().OnLevelGenerated.RaiseEmpty();
  OnLevelGenerated.Invoke();
}

}  // namespace dorvent::gameplay
