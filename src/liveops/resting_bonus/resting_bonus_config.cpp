/*
 * Loads the bonus's tuning and keeps the last played day in the preferences as round-trip text.
 * The date is written as the end of the current day and parsed when read; a missing or unreadable
 * one turns into now, which amounts to no day away. Tuning and stored date are independent, so
 * Load and Reset leave the date alone.
 */
#include "liveops/resting_bonus/resting_bonus_config.h"

#include "engine/data/json.h"
#include "engine/scene/device.h"
#include "liveops/resting_bonus/date_time_extensions.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace dorvent::liveops {

RestingBonusConfig RestingBonusConfig::Load() {
  const Json file = Json::LoadAsset("welcome_back.json");
  file.AllowOnly({"amountPerDay", "maximumRewardDay"});
  RestingBonusConfig config;
  config.AmountPerDay = file["amountPerDay"].As<int>();
  config.MaximumRewardDay = file["maximumRewardDay"].As<int>();
  if (config.AmountPerDay < 0) file["amountPerDay"].Fail("expected 0 or more");
  if (config.MaximumRewardDay < 1 || config.MaximumRewardDay > 365) {
    file["maximumRewardDay"].Fail("expected 1 to 365");
  }
  return config;
}

DateTime RestingBonusConfig::GetNow() const {
  return LocalNow();
}

std::string RestingBonusConfig::GetNowString() const {
  return DateToString(GetNow());
}

std::string RestingBonusConfig::DateToString(DateTime time) {
  return time.ToRoundTripText();
}

DateTime RestingBonusConfig::GetLastPlayed() const {
  const std::string text = Prefs().GetString(LastPlayedDayKey, "");
  if (text.empty()) return GetNow();
  const auto parsed = TheDevice().clock().ParseRoundTrip(text);
  if (!parsed) {
    Log("The last day played, \"{}\", cannot be read: it counts as today", text);
    return GetNow();
  }
  return *parsed;
}

void RestingBonusConfig::SaveLastPlayed() const {
  // The late hour does not shorten the time away, since the day count compares dates only.
  Prefs().SetString(LastPlayedDayKey, DateToString(DateTimeExtensions::EndOfTheDay(GetNow())));
}

void RestingBonusConfig::DeleteLastPlayed() const {
  Prefs().DeleteKey(LastPlayedDayKey);
}

bool RestingBonusConfig::HasLastPlayed() const {
  // True also for a stored text that GetLastPlayed cannot read.
  return Prefs().HasKey(LastPlayedDayKey);
}

void RestingBonusConfig::Reset() {
  // The same numbers as the members' defaults in the header; change both together.
  AmountPerDay = 2000;
  MaximumRewardDay = 30;
}

}  // namespace dorvent::liveops
