#include "core/config/advert_configs.h"

#include "corvane/remote_item.h"

namespace dorvent::core {

void GamifiedRewardConfig::VisitFields(corvane::FieldVisitor& field) {
  field("Enabled", Enabled);
  field("Rewards", Rewards);
}

void FinishRVMultiplierV2Config::VisitFields(corvane::FieldVisitor& field) {
  field("LoopDuration", LoopDuration);
}

void PitStopConfig::VisitFields(corvane::FieldVisitor& field) {
  field("Enabled", Enabled);
  field("UseRV", UseRV);
}

void IAPPromptOfferConfig::VisitFields(corvane::FieldVisitor& field) {
  field("FirstTimeAppearance", FirstTimeAppearance);
  field("AppearanceInterval", AppearanceInterval);
  field("OfferDuration", OfferDuration);
  field("DiscountAmount", DiscountAmount);
  field("RewardCashAmount", RewardCashAmount);
  field("RewardTrailPrice", RewardTrailPrice);
}

void InactivityScreenConfig::VisitFields(corvane::FieldVisitor& field) {
  field("IsEnabled", IsEnabled);
  field("ShowDelay", ShowDelay);
}

void NativeSquareConfig::VisitFields(corvane::FieldVisitor& field) {
  field("IsEnabled", IsEnabled);
}

void FlightModeConfig::VisitFields(corvane::FieldVisitor& field) {
  field("FlightModeEnabled", FlightModeEnabled);
  field("AllowedGames", AllowedGames);
  field("UsePopUp", UsePopUp);
  field("PopUpText", PopUpText);
  field("UseFakeAd", UseFakeAd);
  field("ForceNoInterstitial", ForceNoInterstitial);
  field.Wait("AdSeconds", AdSeconds);
  field("InGamePopupEnabled", InGamePopupEnabled);
}

}  // namespace dorvent::core
