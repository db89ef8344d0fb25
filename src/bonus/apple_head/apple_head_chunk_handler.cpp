/*
 * Builds the head and apple stack of one chunk and turns knife hits on them into score. Initialize
 * hooks CutApple to the apples' targets and CutHead to the face's event, so from then on the knife
 * drives the scoring. The cut flags belong to one chunk, whereas the counts, the collected flag
 * and the config pointer sit in a single state shared by the chunks. LevelRestartReset has to run
 * before the first Initialize of a level, or the stacks go on growing from the last level's count.
 */
#include "bonus/apple_head/apple_head_chunk_handler.h"

#include "bonus/apple_head/apple_head_controller.h"
#include "bonus/apple_head/apple_head_facial_expression.h"
#include "bonus/apple_head/apple_score.h"
#include "core/config/remote_configuration.h"
#include "core/features/feature_manager.h"
#include "engine/render/particle_system.h"
#include "engine/scene/shared.h"
#include "gameplay/cutting/knife_target.h"

namespace dorvent::bonus {
namespace {

/// The head's child that holds its hit effects, as a chunk finds it.
constexpr int kEffectsChild = 3;

Handle<ParticleSystem> EffectOf(const Object& head, int index) {
  if (head.childCount() <= kEffectsChild) return nullptr;
  const Object& effects = head.child(kEffectsChild);
  if (effects.childCount() <= index) return nullptr;
  return effects.child(index).GetComponent<ParticleSystem>();
}

}  // namespace

AppleHeadChunkState& AppleHeadChunkHandler::Shared() {
  return engine::Shared<AppleHeadChunkState>();
}

void AppleHeadChunkHandler::LevelRestartReset() {
  AppleHeadChunkState& state = Shared();
  state.appleCount = 0;
  state.appleCutCount = 0;
  state.currentMultiplierStack = 0;
  state.isBonusCollected = false;
}

void AppleHeadChunkHandler::Initialize() {
  AppleHeadChunkState& state = Shared();
  // Counted before anything is built, and even when a template or parent is unset. The third chunk
  // of a level thus sees 3 and, with the default offset, stacks apples at 0, 1.924 and 3.848 along
  // the parent's up axis.
  state.appleCount = SafeAdd(state.appleCount, 1);
  isCut = false;
  isHeadCut = false;
  isActive = true;

  if (headPrefab && headParent) {
    Object& head = Instantiate(headPrefab, {headParent->position(), {}, headParent});
    facialExpressions = head.GetComponentInChildren<AppleHeadFacialExpression>(Inactive::Include);
    if (facialExpressions)
      facialExpressions->headCutEvent.Add(this, &AppleHeadChunkHandler::CutHead);
    appleHitVFX = EffectOf(head, 0);
    headHitVFX = EffectOf(head, 1);
  }
  if (!applePrefab || !appleParent) return;
  for (int i = 0; i < state.appleCount; ++i) {
    const Vec3 at = appleParent->position() + appleParent->rotation() * kUp * (appleOffset * i);
    Object& apple = Instantiate(applePrefab, {at, {}, appleParent});
    if (const auto target =
            apple.GetComponentInChildren<gameplay::KnifeTarget>(Inactive::Include)) {
      target->OnCut.Add(this, &AppleHeadChunkHandler::CutApple);
      target->ignorePopup = true;
    }
  }
}

void AppleHeadChunkHandler::CutApple() {
  if (isHeadCut) return;
  AppleHeadChunkState& state = Shared();
  const float factor = Factor();
  state.appleCutCount = SafeAdd(state.appleCutCount, 1);
  currentBonusValue.SetMyValue(ShownMultiplier(factor, state.appleCutCount));
  inGameScore.SetMyValue(MultipliedScore(inGameScore.Value, factor));
  if (facialExpressions) facialExpressions->Smile();
  if (appleHitVFX) appleHitVFX->Play();
  appleCutEvent.Invoke();
  if (std::exchange(isCut, true)) return;
  appleFirstCutEvent.Invoke();
}

void AppleHeadChunkHandler::CutHead() {
  // The face reports every entry of the knife into the head; the flag lets just the first one
  // count.
  if (std::exchange(isHeadCut, true)) return;
  if (facialExpressions) facialExpressions->Frown();
  if (appleHitVFX) appleHitVFX->Stop();
  if (headHitVFX) headHitVFX->Play();
  headCutEvent.Invoke();
  // The shared count may include apples cut in other chunks, so leaving here keeps a chunk whose
  // own apples are whole from changing the score.
  if (!isCut) {
    onlyHeadCutEvent.Invoke();
    return;
  }
  // After a reset no apple is counted any more, and the score stays as it is.
  inGameScore.SetMyValue(ScoreAfterHeadCut(inGameScore.Value, Factor(), Shared().appleCutCount));
}

void AppleHeadChunkHandler::ResetValues() {
  if (std::exchange(reset, true)) return;
  AppleHeadChunkState& state = Shared();
  // appleCount is left alone, so the next chunk is still one apple taller.
  state.appleCutCount = 0;
  state.isBonusCollected = false;
  currentBonusValue.SetMyValue(0);
}

void AppleHeadChunkHandler::SetLastLevel() {
  if (isActive) lastLevel.SetMyValue(currentLevel.Value);
}

void AppleHeadChunkHandler::GetBonusMoney() {
  if (std::exchange(Shared().isBonusCollected, true)) return;
  CountLevelScoreIn();
}

void AppleHeadChunkHandler::OnCreate() {
  if (FeatureManager::Config().AppleHeadChunk.IsEnabled()) {
    Shared().Config = &Remote().AppleheadConfig;
  }
}

float AppleHeadChunkHandler::Factor() const {
  // Config stays null until a chunk is created with the feature on; until then the remote values
  // are read directly.
  const core::AppleheadConfig* config = Shared().Config;
  return config ? config->AppleMultiplierValue : Remote().AppleheadConfig.AppleMultiplierValue;
}

}  // namespace dorvent::bonus
