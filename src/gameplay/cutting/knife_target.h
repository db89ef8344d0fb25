#pragma once

#include "core/sound/soundable.h"
#include "core/targets/mission_slice_target_type.h"
#include "core/targets/targetable.h"
#include "engine/scene/component.h"
#include "gameplay/cutting/conveyable.h"

namespace dorvent::gameplay {

/// Something that the knife can cut: it scores once, and tells the counters of its kind. Its object
/// outlives the cut, unseen. SpawnTarget builds a complete one.
class KnifeTarget final : public Component,
                          public core::ITargetable,
                          public core::ISoundable,
                          public IConveyable {
 public:
  void Hit() override;
  bool wasHit() const { return used; }
  void PlayCOllision() { OnCut.Invoke(); }

  MaterialPtr GetMat() const override { return capMat; }
  Object& GetMyTarget() override { return object(); }
  Object& GetMyTransform() override { return object(); }

  Callbacks<> OnCut;
  MaterialPtr capMat;
  core::MissionSliceTargetType SliceTargetType = core::MissionSliceTargetType::None;
  bool cutBySeparation = false;  ///< Keeps its collider after the hit.
  bool ignorePopup = false;      ///< Counts as a cut, but scores nothing.

  /// Sounds through the PlaySound on its object instead of the PlaySoundClip.
  bool UseNewSound = false;
  bool playDefault = false;

  /// In a bonus level, a hit sets the points of a cut to the custom score.
  bool followsBonusLevel = false;
  int customScore = 0;
  int customScoreEconomyBalance = 0;

  /// A diamond pays a fixed score, and counts neither as a cut nor toward a combo.
  bool diamond = false;
  int diamondScoree = 10;
  int diamondScoreEconomyBalance = 10;

  /// Likewise, but its score is multiplied by what the piggy bank's level was bought at.
  bool isPiggybank = false;
  int piggybankScore = 0;

 private:
  void OnStart() override;

  void RaiseScore();
  void PlayCutSound();
  void ReportKind() const;

  bool used = false;
};

/// Whether the object, or one above it, is marked as a vertical stack.
bool StandsInStack(const Object& target);

}  // namespace dorvent::gameplay
