/*
 * Turns a landing into the level's reward. Listeners to IAmHit hear of it first, then the product
 * is stored, and OnScored comes last, so that a win set off by it finds the final score.
 */
#include "gameplay/finish/slab_handler.h"

#include "core/movement/rotate.h"
#include "core/values/game_values.h"
#include "gameplay/course/blip_manager.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/score/score_manager.h"
#include "services/screen_services.h"

namespace dorvent::gameplay {

void SlabHandler::SlabHit() {
  const bool calculatedOnce = std::exchange(hit, true);
  if (auto tracking = Find<services::TrackingService>()) tracking->SetEndMultiplier(myScore);
  IAmHit.Invoke(*this);

  if (!calculatedOnce) oldScore = Values().inGameScore.Value;
  // Multiplies the score kept from the first hit: 40 on an x3 block gives 120, and a second hit
  // gives 120 again, not 360.
  const int product = SafeMultiply(oldScore, myScore);
  Values().inGameScore.SetMyValue(product);
  Values().extraScore.SetMyValue(product);
  Blip();

  if (stickKnife) {
    Require<KnifeMover>().object().SetParent(&object());
    wheelRotation->speed = 1;
  }
  OnScored.Invoke();
}

void SlabHandler::OnCoinCollectionStarted() {
  constexpr float kCountDelay = 0.75f;
  if (const auto score = Find<ScoreManager>(); score && hit) {
    score->levelReward().CountUp(core::CountStyle::FromHalfway(kCountDelay));
  }
}

void SlabHandler::Blip() {
  if (const auto bm = object().GetComponent<BlipManager>()) bm->ColorBlippingRepeatedly();
}

}  // namespace dorvent::gameplay
