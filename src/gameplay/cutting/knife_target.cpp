/*
 * Turns the first hit on a target into score, effects, sound and progress, and ignores later hits.
 * Score goes out through the global events, chosen by whether the target is a diamond, a piggy
 * bank or an ordinary one. The counters for its kind are looked up as services, and one that is
 * absent is skipped. At its start, each target also announces itself through an event.
 */
#include "gameplay/cutting/knife_target.h"

#include <algorithm>

#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/objects/taggable.h"
#include "core/pool/particle_worker.h"
#include "core/sound/play_sound.h"
#include "core/sound/play_sound_clip.h"
#include "core/values/game_values.h"
#include "engine/physics/collider.h"
#include "gameplay/cutting/falling_target.h"
#include "gameplay/tags.h"
#include "services/liveops_services.h"
#include "services/progression_services.h"

namespace dorvent::gameplay {

void KnifeTarget::Hit() {
  // The flag is set before any event goes out, so a listener that calls Hit again returns here
  // instead of scoring twice.
  if (std::exchange(used, true)) return;
  if (followsBonusLevel && Values().bonusLevelActive.Value) {
    // This has to precede RaiseScore, so that whoever handles the cut already finds the new value.
    Values().multiplier.SetMyValue(core::IsEconomyBalanceActive() ? customScoreEconomyBalance
                                                                  : customScore);
  }
  RaiseScore();

  if (const auto pWorker = object().GetComponent<core::ParticleWorker>()) pWorker->PlayParticle();
  OnCut.Invoke();
  const auto myCollider = object().GetComponent<Collider>();
  if (myCollider && !cutBySeparation) {
    // The bounds must be read while the collider still exists. With cutBySeparation the collider
    // stays, and nothing above is released from here.
    FallingTarget::ReleaseAbove(myCollider->bounds());
    myCollider->DestroyComponent();
  }

  DefaultEventcall.Invoke();
  PlayCutSound();
  if (SliceTargetType != core::MissionSliceTargetType::None) ReportKind();
}

void KnifeTarget::OnStart() {
  Events().OnItargetableRaise.RaiseITargetable(*this);
}

void KnifeTarget::RaiseScore() {
  const Vec3 position = object().position();
  // The first match wins: a diamond that is also marked as a piggy bank pays as a diamond.
  if (diamond) {
    const int score = core::IsEconomyBalanceActive() ? diamondScoreEconomyBalance : diamondScoree;
    Events().OnTargetCutCustomScore.RaiseIntVector3(score, position);
  } else if (isPiggybank) {
    // A multiplier below 1 from the remote configuration would take the cut's worth away.
    const int multiplier = std::max(Values().piggybankLevelMultiplier.Value, 1);
    // A score of 50 pays 150 at a multiplier of 3, and still 50 at 0.
    const int score = SafeMultiply(piggybankScore, multiplier);
    Events().OnTargetCutCustomScore.RaiseIntVector3(score, position);
  } else {
    Events().OnTargetCut.RaiseITargetable(*this);
    // ignorePopup holds back only this second event; OnTargetCut has gone out by now.
    if (!ignorePopup) Events().OnTargetCutPositionMultiplierScenario.RaiseVector3(position);
  }
}

void KnifeTarget::PlayCutSound() {
  // Without a PlaySoundClip the old way is merely silent, whereas UseNewSound requires MyPlaySound
  // to be set before the hit.
  if (!UseNewSound) {
    if (const auto psc = object().GetComponent<core::PlaySoundClip>()) psc->PlaySound();
  } else if (playDefault) {
    MyPlaySound->PlayDefault();
  } else {
    MyPlaySound->PlayRandom();
  }
}

void KnifeTarget::ReportKind() const {
  using namespace services;
  constexpr bool kTemporary = true;
  if (auto mission = Find<SingularMissionService>()) mission->ReportCut(SliceTargetType);
  if (auto collection = Find<ItemCollectionService>()) collection->ReportCut(SliceTargetType);
  if (auto achievements = Find<LongTermAchievementService>()) {
    achievements->Progress(LTAchievementType::SliceThroughXPieces, SliceTargetType, 1, kTemporary);
    achievements->Progress(LTAchievementType::SliceThroughXType, SliceTargetType, 1, kTemporary);
    achievements->AddCurrentlySlicedType(SliceTargetType);
  }
  if (auto community = Find<CommunityEventsService>()) community->Progress(1, kTemporary);
}

bool StandsInStack(const Object& target) {
  // The climb starts at the target itself, so a mark on it counts as much as one on a parent.
  for (const Object* node = &target; node; node = node->parent()) {
    if (core::CompareMYTaggable(*node, marks::kVerticalityChunk) ||
        core::CompareMYTaggable(*node, marks::kMiniVerticality)) {
      return true;
    }
  }
  return false;
}

}  // namespace dorvent::gameplay
