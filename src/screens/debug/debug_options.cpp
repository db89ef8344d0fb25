/*
 * Writes the debug panel's choices into the shared game values, one setter per switch, and reloads
 * the game scene to put them into effect. Setters for switches that exclude or need one another
 * call each other, and Apply runs a whole preset through the same setters. Typed numbers are
 * parsed strictly before they are stored.
 */
#include "screens/debug/debug_options.h"

#include <array>
#include <charconv>
#include <optional>

#include "core/boot/scene_index.h"
#include "core/coins/wallet.h"
#include "core/events/game_events.h"
#include "core/levels/restart_scriptable_object.h"
#include "core/save/data_center.h"
#include "engine/ui/text_field.h"

namespace dorvent::screens {
namespace {

using Preset = DebugOptions::Preset;
using enum Preset::Set;

constexpr int kGift = 100000;
constexpr std::array kChoosableWorlds{0, 1, 2, 100};

constexpr Preset kPresets[] = {
    {.name = "ABBaseGame"},
    {.name = "ABUseKitchenAndBedroom"},
    {.name = "ABUseBaseKitchenAndBedroom"},
    {.name = "ABShop", .shop = true},
    {.name = "ABBaseExtraMoney", .extraMoney = true},
    {.name = "ABSpinnWheel", .baseEnd = false, .spinWheelEnd = true},
    {.name = "ABEnemyObstacles", .verticality = false, .shop = true, .enemyObstacles = true},
    {.name = "ABCutPercentage", .shop = true, .cutPercentage = true, .customLevel = Unchanged},
    {.name = "ABCustomLevel",
     .verticality = false,
     .zonning = false,
     .extraLife = false,
     .shop = true,
     .cutPercentage = true,
     .customLevel = On},
    {.name = "ABDiamonds", .diamonds = true},
    {.name = "ABBonusLevel", .bonusLevel = true},
    {.name = "ABUseCutMultiplier", .cutMultiplier = On},
};

// Accepts the text only if from_chars consumes all of it: "12" gives 12 and "-3" gives -3, while
// "12a", " 12", "+5", empty text and numbers too large for int give nullopt.
std::optional<int> NumberIn(const ui::TextField& field) {
  const char* end = field.text().data() + field.text().size();
  int number = 0;
  const auto [stop, error] = std::from_chars(field.text().data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::span<const Preset> DebugOptions::Presets() {
  return kPresets;
}

// The calls between these setters cannot loop, because a setter given false calls no other.
// UseBaseEndExtraMoney(true) goes to UseBaseEnd(true) and on to UseSpinWheelEnd(false), where it
// stops.
void DebugOptions::UseBaseEnd(bool on) {
  values_.useBaseEnd.SetMyValue(on);
  if (on) UseSpinWheelEnd(false);
}

void DebugOptions::UseSpinWheelEnd(bool on) {
  values_.useSpinWheelEnd.SetMyValue(on);
  if (!on) return;
  UseBaseEnd(false);
  UseBaseEndExtraMoney(false);
}

void DebugOptions::UseBaseEndExtraMoney(bool on) {
  values_.useBaseEndMoneyMultiplier.SetMyValue(on);
  if (on) UseBaseEnd(true);
}

void DebugOptions::UseVerticality(bool on) {
  values_.verticality.SetMyValue(on);
  if (on) UseEnemyObstacles(false);
}

void DebugOptions::UseEnemyObstacles(bool on) {
  values_.useEnemyObstacles.SetMyValue(on);
  if (on) UseVerticality(false);
}

void DebugOptions::SetAndRestart() {
  // Saving comes before the load, so that the values just set are kept.
  Events().OnTriggerSave.RaiseEmpty();
  core::RestartScriptableObject::LoadScene(core::kGameScene);
}

// The order matters where switches exclude each other, as the later one wins: with verticality
// left at its default of true, enemyObstacles = true still ends with verticality off.
void DebugOptions::Apply(const Preset& preset) {
  UseDebug(true);
  UseBaseEnd(preset.baseEnd);
  UseVerticality(preset.verticality);
  UseZonning(preset.zonning);
  UseExtraLifeRW(preset.extraLife);
  UseShopHandler(preset.shop);
  UseBaseEndExtraMoney(preset.extraMoney);
  UseSpinWheelEnd(preset.spinWheelEnd);
  UseEnemyObstacles(preset.enemyObstacles);
  UseCutPercentage(preset.cutPercentage);
  if (preset.customLevel != Unchanged) UseCustomLevel(preset.customLevel == On);
  UseDiamonds(preset.diamonds);
  UseBonusLevel(preset.bonusLevel);
  if (preset.cutMultiplier != Unchanged) UseCutMultiplier(preset.cutMultiplier == On);
  SetAndRestart();
}

void DebugOptions::TotalReset() {
  // The wipe has to come first, since Apply writes the base game's switches and then saves and
  // restarts.
  Require<core::DataCenter>().ResetData();
  Apply({.cutMultiplier = Unchanged});
}

void DebugOptions::OnInputPlayerLevel() {
  if (const auto level = NumberIn(*inpt_playerLevel)) {
    values_.playerLevel.SetMyValue(std::max(*level, 0));
  }
}

void DebugOptions::OnInputCurentWorldChange() {
  if (const auto world = NumberIn(*inpt_curentWorld)) {
    // A world outside the list becomes 0, so 100 is kept and 7 turns into 0.
    values_.currentWorld.SetMyValue(std::ranges::count(kChoosableWorlds, *world) > 0 ? *world : 0);
  }
}

void DebugOptions::GiveMoney() {
  Coins().Add(kGift);
}

}  // namespace dorvent::screens
