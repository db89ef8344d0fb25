/*
 * Decides at a finish whether to put up the offer, and holds back the landing callback while the
 * player chooses. TryShowOffer either runs that callback at once or stores it and shows the
 * screen. A yes goes through AlternatPathManager's video and comes back as OnYesInternal or, when
 * the video fails, as OnNoClicked. A refusal runs the stored callback; an acceptance drops it and
 * lets the next finish pass without an offer.
 */
#include "bonus/portal/bonus_level_offer_controller.h"

#include "bonus/portal/alternat_path_manager.h"
#include "bonus/portal/bonus_level_offer_screen.h"
#include "core/features/feature_manager.h"
#include "corvane/corvane.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/knife/knife_stopper.h"
#include "gameplay/level/level_generation.h"

namespace dorvent::bonus {

Promise BonusLevelOfferController::TryShowOffer(int /*playerLevel*/, Action noCallback) {
  if (isOfferShowing) return Promise::Resolved();
  // This is the finish of the coin level itself. Reading the flag also clears it, so the finish
  // after this one is judged afresh.
  if (std::exchange(bonusLevelInProgress, false)) {
    if (noCallback) noCallback();
    return Promise::Resolved();
  }
  const auto path = AlternatPathManager::Instance();
  const bool portalPassedBy =
      levelGeneration && levelGeneration->IsPortalAdded() && path && !path->IsUsed();
  if (!portalPassedBy) {
    if (noCallback) noCallback();
    return Promise::Resolved();
  }
  // The saved flag alternates. Starting from true, the first eligible finish shows the offer and
  // stores false, the second stores true and just lands, and the third shows the offer again.
  if (!persistenceController.ShowOffer()) {
    persistenceController.SetShowOffer(true);
    persistenceController.Save();
    if (noCallback) noCallback();
    return Promise::Resolved();
  }

  persistenceController.SetShowOffer(false);
  persistenceController.Save();
  const int shown = persistenceController.ShowCount() + 1;
  persistenceController.SetShowCount(shown);
  persistenceController.Save();
  Corvane::TrackCustomEvent("BonusLevelOffer_show", Json::Object({{kCountProperty, shown}}), {},
                            AnalyticsProviders);
  isOfferShowing = true;
  // The parameter hides the field of the same name, so without "this->" the callback would never
  // be stored.
  this->noCallback = std::move(noCallback);
  if (playerHolder) {
    if (const auto mover = playerHolder->GetComponent<gameplay::KnifeMover>()) {
      mover->Stop();
      mover->myRigid->SetKinematic();
    }
    if (const auto stopper = playerHolder->GetComponent<gameplay::KnifeStopper>()) {
      stopper->RemoveTouchListeners();
    }
  }
  return CurrentBonusLevelOfferScreen().Show(true).Catch([](const std::string& reason) {
    LogError("The bonus level offer could not be shown: {}", reason);
  });
}

void BonusLevelOfferController::OnYesClicked() {
  // A second tap before the video has come would ask for another.
  if (!isOfferShowing || waitingForVideo) return;
  const auto path = AlternatPathManager::Instance();
  // With no path to take, a yes counts as a refusal, so that the knife still lands.
  if (!path) return OnNoClicked();
  waitingForVideo = true;
  path->TriggerAlternativePathRv(
      [self = Handle<BonusLevelOfferController>(this)](bool success) {
        // The result comes later, when this controller may be gone, hence the handle instead of a
        // plain pointer.
        if (!self) return;
        self->waitingForVideo = false;
        if (success) {
          self->OnYesInternal();
        } else {
          self->OnNoClicked();
        }
      },
      YesRvTag);
}

void BonusLevelOfferController::OnNoClicked() {
  if (!isOfferShowing) return;
  const int refused = persistenceController.NoCount() + 1;
  persistenceController.SetNoCount(refused);
  persistenceController.Save();
  Corvane::TrackCustomEvent("BonusLevelOffer_no", Json::Object({{kCountProperty, refused}}), {},
                            AnalyticsProviders);
  HideOffer();
  // The callback is taken out of the field before it runs, so even if it leads back here it cannot
  // run twice.
  if (const Action land = std::exchange(noCallback, {})) land();
}

// Runs for the portal as well as for the offer, since both raise Use. The next eligible finish
// then goes without an offer.
void BonusLevelOfferController::OnBonusLevelUsed() {
  persistenceController.SetShowOffer(false);
  persistenceController.Save();
}

void BonusLevelOfferController::HideOffer() {
  CurrentBonusLevelOfferScreen().Show(false);
  isOfferShowing = false;
}

void BonusLevelOfferController::OnYesInternal() {
  if (playerHolder) {
    if (const auto stopper = playerHolder->GetComponent<gameplay::KnifeStopper>()) {
      // Undoes the removal in TryShowOffer, so that touches count again in the coin level.
      stopper->AddTouchListeners();
    }
  }
  bonusLevelInProgress = true;
  // Dropped without being run, because the coin level's own finish brings a new callback.
  noCallback = {};
  HideOffer();
}

BonusLevelOfferScreen& BonusLevelOfferController::CurrentBonusLevelOfferScreen() const {
  return core::IsUIMakeoverActive() ? *uiMakeoverBonusLevelOfferScreen : *bonusLevelOfferScreen;
}

void BonusLevelOfferController::OnStart() {
  for (const auto& screen : {bonusLevelOfferScreen, uiMakeoverBonusLevelOfferScreen}) {
    if (!screen) continue;
    screen->Yes.Add(this, &BonusLevelOfferController::OnYesClicked);
    screen->No.Add(this, &BonusLevelOfferController::OnNoClicked);
  }
  if (const auto path = AlternatPathManager::Instance()) {
    path->Use.Add(this, &BonusLevelOfferController::OnBonusLevelUsed);
  }
}

void BonusLevelOfferController::OnDisable() {
  if (const auto path = AlternatPathManager::Instance()) path->Use.RemoveAllOf(this);
}

}  // namespace dorvent::bonus
