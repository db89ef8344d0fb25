/*
 * Reads the wheel's settings from JSON and refuses unknown keys, numbers below their limit and an
 * empty prize list. Constructing the asset loads the file and passes both of its entries through
 * the same Read. Numbers missing from an entry keep the struct's defaults. PlayerLevel, the menu
 * events and Level are not read from JSON and leave here unset.
 */
#include "bonus/wheel_of_fortune/wheel_of_fortune_config.h"

#include "engine/data/json.h"

namespace dorvent::bonus {
namespace {

// The fallback is returned unchecked, so it may lie below `least`; ReadPart relies on that to tell
// a missing value from a bad one.
int ReadAtLeast(const Json& json, std::string_view key, int least, int fallback) {
  const Json* member = json.Find(key);
  if (!member) return fallback;
  const int value = member->As<int>();
  if (value < least) member->Fail(fmt::format("must be at least {}", least));
  return value;
}

float ReadNotNegative(const Json& json, std::string_view key, float fallback) {
  const Json* member = json.Find(key);
  if (!member) return fallback;
  const float value = member->As<float>();
  if (value < 0) member->Fail("must not be negative");
  return value;
}

WheelPart ReadPart(const Json& json) {
  json.AllowOnly({"Type", "Amount"});
  WheelPart part;
  part.Type = json["Type"].AsOneOf<WheelPartType>(
      {{"Coin", WheelPartType::Coin}, {"Skin", WheelPartType::Skin}});
  // A knife segment keeps its amount for the day every knife is owned.
  part.Amount = ReadAtLeast(json, "Amount", 1, 0);
  // Only the fallback can be 0 here, since a written 0 has already failed the minimum of 1. This
  // catches a prize with no Amount at all.
  if (part.Amount == 0) json.Fail("needs an Amount of coins");
  return part;
}

}  // namespace

// ChangedToCoin is left out and so starts false. A field added to WheelPart has to be added here
// too, or clones lose it.
WheelPart WheelPart::Clone() const {
  return {.Type = Type, .Amount = Amount, .SkinId = SkinId, .Sprite = Sprite};
}

WheelOfFortuneConfig WheelOfFortuneConfig::Read(const Json& json) {
  json.AllowOnly({"AppearanceInterval", "WonPanelDelay", "EntranceFee", "RotationAngle",
                  "RotationSpeed", "NoThanksButtonWaitDuration", "WheelParts"});
  WheelOfFortuneConfig config;
  config.AppearanceInterval = ReadAtLeast(json, "AppearanceInterval", 1, 1);
  config.WonPanelDelay = ReadNotNegative(json, "WonPanelDelay", config.WonPanelDelay);
  config.EntranceFee = ReadAtLeast(json, "EntranceFee", 0, config.EntranceFee);
  config.RotationAngle = json.Get("RotationAngle", config.RotationAngle);
  config.RotationSpeed = ReadNotNegative(json, "RotationSpeed", config.RotationSpeed);
  config.NoThanksButtonWaitDuration =
      ReadNotNegative(json, "NoThanksButtonWaitDuration", config.NoThanksButtonWaitDuration);
  // The order of the file is kept, because WheelLevelController::Setup gives entry i to segment i.
  for (const Json& part : json["WheelParts"].items()) {
    config.WheelParts.push_back(ReadPart(part));
  }
  if (config.WheelParts.empty()) json["WheelParts"].Fail("needs a prize for each segment");
  return config;
}

WheelOfFortuneConfigAsset::WheelOfFortuneConfigAsset() {
  const Json file = Json::LoadAsset(WheelOfFortuneConfig::kFile);
  file.AllowOnly({"wheelOfFortuneConfig", "wheelOfFortuneConfigEconomyBalance"});
  wheelOfFortuneConfig = WheelOfFortuneConfig::Read(file["wheelOfFortuneConfig"]);
  wheelOfFortuneConfigEconomyBalance =
      WheelOfFortuneConfig::Read(file["wheelOfFortuneConfigEconomyBalance"]);
}

}  // namespace dorvent::bonus
