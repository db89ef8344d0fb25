/*
 * Presents the settings for adverts and offers to a FieldVisitor, field by field. Each goes under
 * a text key equal to its member's name, so renaming one means looking at the other. Numbers with
 * a limit pass through Within with their lowest and highest value, and the defaults stay in the
 * header.
 */
#include "core/config/advert_configs.h"

#include "core/config/field_ranges.h"
#include "corvane/remote_item.h"

namespace dorvent::core {

void GamifiedRewardConfig::VisitFields(corvane::FieldVisitor& field) {
  field("Enabled", Enabled);
  // The list holds floats, hence the cast of the int limit. From 1 upwards, no slot makes the
  // reward smaller.
  field.Within("Rewards", Rewards, 1.0f, static_cast<float>(kMostMultiplier));
}

void FinishRVMultiplierV2Config::VisitFields(corvane::FieldVisitor& field) {
  // The lower bound stays above 0, so that a swing of the pointer has a length.
  field.Within("LoopDuration", LoopDuration, 0.1f, 60.0f);
}

void PitStopConfig::VisitFields(corvane::FieldVisitor& field) {
  field("Enabled", Enabled);
  field("UseRV", UseRV);
}

void IAPPromptOfferConfig::VisitFields(corvane::FieldVisitor& field) {
  field.Within("FirstTimeAppearance", FirstTimeAppearance, 0, kMostCount);
  field.Within("AppearanceInterval", AppearanceInterval, 0, kMostCount);
  // In minutes, so the top is 1440, one day. That equals the default AppearanceInterval of 24
  // hours.
  field.Within("OfferDuration", OfferDuration, 1, 24 * 60);
  // At 99 percent at most, some of the price is left.
  field.Within("DiscountAmount", DiscountAmount, 0, 99);
  field.Within("RewardCashAmount", RewardCashAmount, 0, kMostCoins);
  field.Within("RewardTrailPrice", RewardTrailPrice, 0, kMostCoins);
}

void InactivityScreenConfig::VisitFields(corvane::FieldVisitor& field) {
  field("IsEnabled", IsEnabled);
  // The top is 86400 seconds, one day; the f on the last factor makes the product a float like the
  // field.
  field.Within("ShowDelay", ShowDelay, 1.0f, 24 * 60 * 60.0f);
}

void NativeSquareConfig::VisitFields(corvane::FieldVisitor& field) {
  field("IsEnabled", IsEnabled);
}

void FlightModeConfig::VisitFields(corvane::FieldVisitor& field) {
  field("FlightModeEnabled", FlightModeEnabled);
  field.Within("AllowedGames", AllowedGames, 0, kMostCount);
  field("UsePopUp", UsePopUp);
  field("PopUpText", PopUpText);
  field("UseFakeAd", UseFakeAd);
  field("ForceNoInterstitial", ForceNoInterstitial);
  field.Wait("AdSeconds", AdSeconds);
  field("InGamePopupEnabled", InGamePopupEnabled);
}

}  // namespace dorvent::core
