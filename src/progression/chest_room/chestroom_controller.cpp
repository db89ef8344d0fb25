/*
 * Keeps the count of held keys and the countdown to the next key level in the preference store,
 * and passes calls on to the two panels when they exist. A level without a key lowers the
 * countdown, a pickup sets it back to KeySpawnInterval, and opening a chest lowers the count of
 * keys.
 */
#include "progression/chest_room/chestroom_controller.h"

#include "core/config/remote_configuration.h"
#include "core/features/feature_manager.h"
#include "corvane/corvane.h"
#include "engine/scene/device.h"
#include "progression/chest_room/chestroom_keys_panel.h"
#include "progression/chest_room/chestroom_panel.h"

namespace dorvent::progression {
namespace {

void Store(const char* key, int value) {
  Prefs().SetInt(key, value);
  Prefs().Save();
}

}  // namespace

const core::ChestroomConfig& ChestroomController::Config() {
  return Remote().ChestroomConfig;
}

bool ChestroomController::IsFeatureOn() {
  return FeatureManager::Config().Chestroom.IsEnabled();
}

int ChestroomController::KeysCount() {
  return Prefs().GetInt(CHESTROOM_KEYS_KEY, 0);
}

void ChestroomController::SetKeysCount(int keys) {
  Store(CHESTROOM_KEYS_KEY, keys);
}

int ChestroomController::MissingLevelsForKey() {
  return Prefs().GetInt(MISSING_LEVELS_FOR_CHESTROOM_KEY, 0);
}

void ChestroomController::CollectKey(bool showSideUI, int qty) {
  int held = KeysCount();
  if (held < 0) {
    // Only a damaged store holds fewer than none, and the side panel has no place for such a key.
    LogWarning("The chest room's keys were counted as {}, and start again from none", held);
    held = 0;
  }
  // A batch is taken whole or not at all: with 2 held, 2 more would make 4, so the count stays at
  // 2 and neither the panel nor the countdown is touched.
  if (held >= kMostKeys || held + qty > kMostKeys) {
    LogWarning("Trying to add more than 3 keys");
    return;
  }
  // Stored before the panel is called, because its Show reads the count back to decide which keys
  // to light.
  SetKeysCount(held + qty);
  if (showSideUI) {
    if (const auto panel = GetChestroomKeysPanel()) panel->AddKey(held + qty);
    ChestroomKeyCollected();
  }
  Corvane::TrackCustomEvent("chestroom_key_collected");
}

void ChestroomController::ConsumeKey() {
  SetKeysCount(KeysCount() - 1);
}

bool ChestroomController::IsChestroomKeyLevel(int level) {
  return IsFeatureOn() && level >= Config().KeyFirstSpawn && MissingLevelsForKey() <= 0;
}

// With an interval of 2 and one call per level, a pickup sets 2, two levels without a key bring it
// to 0, and the next level carries one.
void ChestroomController::UpdateChestroomKeySpawnCounter() {
  Store(MISSING_LEVELS_FOR_CHESTROOM_KEY, SafeAdd(MissingLevelsForKey(), -1));
}

void ChestroomController::ChestroomKeyCollected() {
  Store(MISSING_LEVELS_FOR_CHESTROOM_KEY, Config().KeySpawnInterval);
}

void ChestroomController::ShowChestroomPanel() {
  if (const auto panel = GetChestroomPanel()) panel->Show();
}

void ChestroomController::ShowChestroomKeysPanel() {
  if (const auto panel = GetChestroomKeysPanel()) panel->Show();
}

void ChestroomController::HideChestroomKeysPanel() {
  if (const auto panel = GetChestroomKeysPanel()) panel->Hide(0);
}

Handle<ChestroomPanel> ChestroomController::GetChestroomPanel() {
  return ChestroomPanel::Instance();
}

Handle<ChestroomKeysPanel> ChestroomController::GetChestroomKeysPanel() {
  return ChestroomKeysPanel::Instance();
}

}  // namespace dorvent::progression
