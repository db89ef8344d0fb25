/*
 * Decides whether the level ends in an apple-head finish, builds that finish and scores the cuts
 * made there. OnCreate fixes isActive from the level number; SwapFinish then puts the ending where
 * the usual finish stood, and PlaceObjects hooks CutApple and CutHead to the new apples and head.
 * Those two change the score and the stack kept in Values(), and the stack sets the height of the
 * next ending. SetLastLevel records the level from which a later OnCreate counts its interval. The
 * cut flags belong to the controller, not to an ending, so one head cut closes the scoring for the
 * whole level.
 */
#include "bonus/apple_head/apple_head_controller.h"

#include <algorithm>

#include "bonus/apple_head/apple_head_facial_expression.h"
#include "bonus/apple_head/apple_score.h"
#include "core/config/remote_configuration.h"
#include "core/features/feature_manager.h"
#include "engine/render/particle_system.h"
#include "engine/scene/find.h"
#include "gameplay/cutting/knife_target.h"
#include "gameplay/score/score_manager.h"
#include "gameplay/tags.h"

namespace dorvent::bonus {
namespace {

/// The finish that the ending replaces, as the level builds it.
constexpr std::string_view kUsualFinish = "EndsHolder(Clone)";
/// Seconds before the count of the level's score begins.
constexpr float kCountDelay = 0.75f;

/// The holder of the head's hit effects, as the ending finds it.
const Object* EndingEffects(const AppleHeadFacialExpression& face) {
  // The face sits on a child of the head, so its parent is the head's root. Callers may pass a
  // null result straight on, since PlayHitEffect and StopHitEffect return at once on a null
  // holder.
  const Object* head = face.object().parent();
  constexpr int kEffectsChild = 4;
  if (!head || head->childCount() <= kEffectsChild) return nullptr;
  return &head->child(kEffectsChild);
}

}  // namespace

void CountLevelScoreIn() {
  const auto score = Find<gameplay::ScoreManager>();
  if (score && score->levelReward()) {
    score->levelReward().CountUp(core::CountStyle::FromHalfway(kCountDelay));
  }
}

void PlayHitEffect(const Object* holder, int index) {
  if (!holder || holder->childCount() <= index) return;
  Object& effect = holder->child(index);
  effect.SetActive(true);
  if (const auto particles = effect.GetComponent<ParticleSystem>()) particles->Play();
}

void StopHitEffect(const Object* holder, int index) {
  if (!holder || holder->childCount() <= index) return;
  if (const auto particles = holder->child(index).GetComponent<ParticleSystem>()) {
    particles->Stop();
  }
}

const core::AppleheadConfig& AppleHeadController::Config() {
  return Remote().AppleheadConfig;
}

void AppleHeadController::SwapFinish() {
  if (!isActive || !endingPrefab) return;
  for (const Handle<Object>& finish : FindAllWithTag(gameplay::tags::kFinish)) {
    if (!finish || finish->name() != kUsualFinish) continue;
    finish->SetActive(false);
    Object& ending = Instantiate(endingPrefab, {finish->position(), {}, finish->parent()});
    PlaceObjects(ending);
  }
}

void AppleHeadController::CutApple() {
  if (isHeadCut) return;
  const float factor = Config().AppleMultiplierValue;
  const int score = inGameScore.Value;
  appleCutCount.SetMyValue(SafeAdd(appleCutCount.Value, 1));
  currentBonusValue.SetMyValue(ShownMultiplier(factor, appleCutCount.Value));
  inGameScore.SetMyValue(MultipliedScore(score, factor));
  for (const auto& face : expressionHandlers) {
    if (!face) continue;
    face->Smile();
    PlayHitEffect(EndingEffects(*face), 0);
  }
  appleCutEvent.Invoke();
  if (std::exchange(isCut, true)) return;
  // Reached just at the first apple: a stack of 1 becomes 2, and one already at the maximum stays.
  // A later head cut still puts it back to 1.
  if (currentMultiplierStack.Value < Config().MaxMultiplierStack) {
    currentMultiplierStack.SetMyValue(std::max(currentMultiplierStack.Value, 1) + 1);
  }
  appleFirstCutEvent.Invoke();
}

void AppleHeadController::CutHead() {
  if (std::exchange(isHeadCut, true)) return;
  currentMultiplierStack.SetMyValue(1);
  for (const auto& face : expressionHandlers) {
    if (!face) continue;
    face->Frown();
    StopHitEffect(EndingEffects(*face), 0);
    PlayHitEffect(EndingEffects(*face), 1);
  }
  headCutEvent.Invoke();
  // With no apple cut there is no gain to take back, so the score is left alone.
  if (!isCut) {
    onlyHeadCutEvent.Invoke();
    return;
  }
  inGameScore.SetMyValue(
      ScoreAfterHeadCut(inGameScore.Value, Config().AppleMultiplierValue, appleCutCount.Value));
}

// A level without the ending can also move the record. With MiniGameBugFix on, an interval of 5
// and a last level of 10, level 12 records nothing, while level 15 or a later one is recorded.
// With it off, multiples of the interval are recorded, and the zero test keeps the remainder from
// dividing by zero.
void AppleHeadController::SetLastLevel() {
  const int level = currentLevel.Value;
  const int interval = Config().LevelInterval;
  bool recorded = isActive;
  if (!recorded && FeatureManager::Config().MiniGameBugFix.IsEnabled()) {
    recorded = level == 1 || level >= SafeAdd(lastLevel.Value, interval);
  } else if (!recorded) {
    recorded = interval != 0 && SafeRemainder(level, interval) == 0;
  }
  if (recorded) lastLevel.SetMyValue(level);
}

void AppleHeadController::DisplayExtraEarnings() {
  if (isActive) CountLevelScoreIn();
}

void AppleHeadController::OnCreate() {
  appleCutCount.SetMyValue(0);
  isHeadCut = false;
  const int level = SafeAdd(currentLevel.Value, 1);
  const auto& config = Config();
  isActive = FeatureManager::Config().AppleHeadEnding.IsEnabled() && level >= config.InitialLevel;
  if (level > config.InitialLevel) {
    // The match is exact: with a last level of 10 and an interval of 5, level 15 has the ending,
    // but level 16 has none until SetLastLevel has moved the record.
    isActive = isActive && level == SafeAdd(lastLevel.Value, config.LevelInterval);
  }
  // Drops the handles of earlier heads, so that smiles and hit effects go to the heads that
  // PlaceObjects adds next.
  if (isActive) expressionHandlers.clear();
  // A save may hold anything.
  if (currentMultiplierStack.Value < 1) currentMultiplierStack.SetMyValue(1);
}

void AppleHeadController::OnStart() {
  if (!FeatureManager::Config().AppleHeadEnding.IsEnabled()) object().SetActive(false);
}

void AppleHeadController::PlaceObjects(Object& ending) {
  constexpr int kSpotChild = 1;
  // Both depths are checked before the children are indexed. On failure the ending stays in the
  // level without head or apples, as SwapFinish has already switched the usual finish off.
  if (ending.childCount() <= kSpotChild || ending.child(kSpotChild).childCount() < 2) {
    LogError("The apple-head ending has no holders for its apples and head");
    return;
  }
  Object& appleHolder = ending.child(kSpotChild).child(0);
  Object& headHolder = ending.child(kSpotChild).child(1);

  Object& head = Instantiate(headPrefab, {headHolder.position(), {}, &headHolder});
  if (const auto face = head.GetComponentInChildren<AppleHeadFacialExpression>(Inactive::Include)) {
    face->headCutEvent.Add(this, &AppleHeadController::CutHead);
    expressionHandlers.push_back(face);
  }
  const int apples = StackHeight();
  for (int i = 0; i < apples; ++i) {
    const Vec3 at = appleHolder.position() + appleHolder.rotation() * kUp * (appleOffset * i);
    Object& apple = Instantiate(applePrefab, {at, {}, &appleHolder});
    if (const auto target =
            apple.GetComponentInChildren<gameplay::KnifeTarget>(Inactive::Include)) {
      target->OnCut.Add(this, &AppleHeadController::CutApple);
      target->ignorePopup = true;
    }
  }
  isCut = false;
}

int AppleHeadController::StackHeight() const {
  // std::clamp needs a lower bound that is not above the upper one, so a configured maximum below
  // 1 is lifted to 1. With a maximum of 5, a stored 9 gives 5 apples.
  return std::clamp(currentMultiplierStack.Value, 1, std::max(1, Config().MaxMultiplierStack));
}

}  // namespace dorvent::bonus
