#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/boot/initializable.h"
#include "core/managers/singleton_mb.h"
#include "core/targets/mission_slice_target_type.h"
#include "core/values/game_values.h"
#include "engine/scene/template.h"
#include "gameplay/level/level_settings.h"

namespace dorvent::gameplay {

class CoursePlan;

/// The killing ground lies this far below a course's usual track.
inline constexpr float kGroundDepth = 6;
/// The coin level lies this far below the course.
inline constexpr float kCoinLevelDepth = 1000;

/// A course that stands complete.
struct CourseSite {
  const WorldHolder* world = nullptr;
  Vec3 start;   ///< Where its first chunk begins. The start platform lies before it.
  Vec3 finish;  ///< Where the run-up to its end begins. The end reaches up to 100 further.
  bool isCoinLevel = false;
  std::optional<Vec3> checkpoint;  ///< Where its checkpoint's piece begins, if it has one.
};

/// A debug choice that holds for the rest of the run: `Shared<WorldOverride>()`.
struct WorldOverride {
  const WorldHolder* OverrideWorld = nullptr;
};

using TargetCensus = std::map<core::MissionSliceTargetType, int>;

/// The start-up step that builds the level, one chunk to a frame: a normal course, the bonus world
/// or the piggy bank's level, and beneath a normal course the coin level.
class LevelGeneration final : public core::SingletonMB<LevelGeneration>,
                              public core::IInitializable,
                              public core::ICurrentWorld {
 public:
  int InitOrder() const override { return initID; }
  void OnInitialized(Action callback) override;
  /// With ForItemCollection set it only counts the targets of the level that `playerLevel` and the
  /// seed describe. That never waits, calls nobody and changes nothing else.
  Routine OnInitializedInternal(Action callback);

  const WorldList& AllWorlds();
  /// Levels in a world.
  core::IntValue& worldChangeInterval() const;
  /// Makes the player level's world the current one.
  void CalculateCurrentWorld();
  int currentWorldId() const override;

  bool UseNewLevels() const;
  int LevelSeed() const;
  void SetLevelSeed(int seed) { Values().levelSeed.SetMyValue(seed); }
  bool IsPortalAdded() const { return _portalAdded; }

  LevelSettings settings;
  int initID = 10;
  /// The origin of the course, and the parent of all of it but the finish checkpoint.
  Handle<Object> targetsHolder;
  Template finish;
  ChunkRef PortalElement = "pieces/portal";
  /// Without one, no level has apple-head chunks.
  Template appleHeadRef;
  /// Put at each place of a chunk's `knives`. Without one, chunks carry no spare knives.
  Template knifePickup;

  /// Called for the course just before the start-up chain goes on, and again for the coin level.
  Callbacks<const CourseSite&> OnCourseBuilt;
  /// Follows the game event of that name.
  Callbacks<> OnLevelGenerated;

  /// Null until the generation starts.
  const WorldHolder* currentWorldHolder = nullptr;
  std::string loadedWorld;
  /// The course's start, then the exits of its plain chunks and of its checkpoint.
  std::vector<Vec3> ChunkPoints;
  /// The targets of each kind in the normal course. Counted only while a feature that needs it is
  /// on, and absent in other levels (the bonus world, the piggy bank's) and before the first.
  std::optional<TargetCensus> SliceTargetData;

  bool ForItemCollection = false;
  /// Every preview adds to it.
  TargetCensus SliceTargetDataForItemCollection;

  core::IntValue& playerLevel = Values().playerLevel;
  core::BoolValue& BonusLevelActive = Values().bonusLevelActive;

 private:
  void OnDisable() override;

  bool IsBonusWorldDue() const;
  int WorldIndex();
  CoursePlan PlanNormalLevel() const;
  CoursePlan PlanSpecialLevel(const std::vector<ChunkRef>& pool, int slots) const;
  void EnterWorld(const WorldHolder& world);
  CourseSite NewSite() const;

  Routine GenerateNormalLevel();
  Routine GenerateBonusLevel();
  Routine GeneratePiggybankLevel();
  /// The coin level.
  Routine CreateBonusLevel(int slots);
  /// A whole level of plain chunks, with its checkpoint and its end.
  Routine InstantiateSpecialTargets(CoursePlan plan, CourseSite site);
  /// Always of the normal course: the special levels come before it and do not replace it.
  void Preview();
  /// Has the models of the course's chunks built while its first are placed.
  void PrepareCourse(const CoursePlan& plan, const WorldHolder& world) const;

  // These three move `site.finish` on to the exit of what they have placed. A chunk that cannot be
  // loaded is logged and left out.
  Routine InstantiateTargets(CoursePlan& plan, CourseSite& site);
  Routine PlaceChunk(Template chunk, CourseSite& site, Handle<Object>& placed);
  Handle<Object> PlaceAtOnce(const ChunkRef& chunk, CourseSite& site);

  Routine PlaceEnd(CourseSite site, bool withFinish);
  Routine Load(Template chunk, Placement placement, Handle<Object>& placed);

  void AddKnifeTargets(const Object& chunk);
  void AddKnifePickups(Object& placed, const ChunkRef& chunk);
  /// False if the chunk cannot be loaded.
  bool AddKnifeTargetsForItemCollection(const ChunkRef& chunk);
  void SpreadKnives();
  void AnnounceLevel();

  WorldList allWorlds;
  std::vector<Handle<Object>> _knifeChunkList;
  Action initializedDOne;
  bool _portalAdded = false;
};

}  // namespace dorvent::gameplay
