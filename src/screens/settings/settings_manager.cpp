/*
 * Keeps the sound and vibration settings, the faces that show them, and the pause while the panel
 * is open. A click flips the value, refreshes all four faces and raises the save event. On
 * creation the one-time default comes first, so that the faces already show its result, and the
 * panel deactivates itself last.
 */
#include "screens/settings/settings_manager.h"

#include "core/events/game_events.h"
#include "core/values/game_values.h"
#include "corvane/corvane.h"
#include "engine/render/quality.h"
#include "engine/scene/device.h"

namespace dorvent::screens {
namespace {

// Quality levels up to and including this one start with vibration off.
constexpr int kHighestWeakQuality = 1;

}  // namespace

bool SettingsManager::DefaultValueApplied() {
  return Prefs().GetInt(DefaultValueAppliedKey) == 1;
}

void SettingsManager::SoundChange() {
  Flip(Values().soundOn);
}

void SettingsManager::VibrationChange() {
  Flip(Values().vibrationOn);
}

void SettingsManager::OnCreate() {
  if (!DefaultValueApplied()) {
    if (Shared<Quality>().level() <= kHighestWeakQuality) {
      Values().vibrationOn.SetMyValue(false);
      // Or the next scene would restore it from the save.
      Events().OnTriggerSave.RaiseEmpty();
    }
    // Set on stronger devices too, so the default is considered once and never overrides a later
    // choice by the player.
    Prefs().SetInt(DefaultValueAppliedKey, 1);
    Prefs().Save();
  }
  ShowSettings();
  if (Corvane::IsChinaApp()) RestorePurchases->SetActive(false);
  object().SetActive(false);
}

void SettingsManager::OnEnable() {
  Time::SetScale(0);
}

void SettingsManager::OnDisable() {
  Time::SetScale(1);
}

void SettingsManager::Flip(core::BoolValue& setting) {
  setting.SetMyValue(!setting.MyValue());
  ShowSettings();
  Events().OnTriggerSave.RaiseEmpty();
}

void SettingsManager::ShowSettings() {
  SoundOn->SetActive(Values().soundOn.MyValue());
  SoundOff->SetActive(!Values().soundOn.MyValue());
  VibeOn->SetActive(Values().vibrationOn.MyValue());
  VibeOFF->SetActive(!Values().vibrationOn.MyValue());
}

}  // namespace dorvent::screens
