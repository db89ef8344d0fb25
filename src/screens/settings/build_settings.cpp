/*
 * Builds the settings panel, with two switch rows above its action buttons, and the gear that
 * opens it. Each row carries an on face and an off face, and SettingsManager gets handles to both
 * so that it can show the one that fits the current value. Restore and privacy clicks go to
 * OpenGdpr. Analytics handlers are bound last, because they read values that the earlier click
 * handlers change.
 */
#include "screens/settings/build_settings.h"

#include "core/localization/localized.h"
#include "corvane/no_ads_button.h"
#include "engine/ui/kit.h"
#include "screens/analytics/tracking_in_game_events.h"
#include "screens/no_ads/fix_no_ads_button.h"
#include "screens/settings/open_gdpr.h"
#include "screens/settings/settings_manager.h"

namespace dorvent::screens {
namespace {

constexpr float kRowWidth = 740;

/// A row that is one large button, with a face for each of its two states.
struct SettingRow {
  ui::ButtonWidget button;
  Handle<Object> on;
  Handle<Object> off;
};

// Builds one look of a switch. The off look has a faded icon, and its knob and word change sides.
Object& StateFace(Object& row, bool on, ui::Sprite icon) {
  const auto face = ui::Node(row, on ? "On" : "Off");
  ui::Picture(face, "Icon", std::move(icon), 104)
      .At(ui::kMiddleLeft, {88, 0})
      .Faded(on ? 1 : 0.55f);

  // The sign mirrors the switch: when on, the knob sits at x = 60 and the word at -38; when off,
  // they sit at -60 and 38.
  const float side = on ? 1 : -1;
  const auto track = ui::Box(face, "Track", on ? ui::kGreen : ui::kSlate, ui::kRound)
                         .Sized({220, 100})
                         .At(ui::kMiddleRight, {-138, 0});
  ui::Box(track, "Knob", kWhite, ui::kRound).Sized({80, 80}).At({60 * side, 0}).Raised(6);
  ui::Label(track, "State", on ? Localized("settings.on") : Localized("settings.off"), 40)
      .Plain(on ? kWhite : ui::kInk)
      .Sized({100, 60})
      .At({-38 * side, 0});
  return face;
}

SettingRow AddSetting(Object& panel, std::string name, ui::Words caption, ui::Sprite onIcon,
                      ui::Sprite offIcon) {
  const auto row = ui::TapArea(panel, std::move(name)).Centered({kRowWidth, 160});
  ui::Box(row, "Well", ui::kMist, 44).Stretched();
  ui::Label(row, "Caption", std::move(caption), 54)
      .Plain()
      .Aligned(TextAlign::Left)
      .Pivot(ui::kMiddleLeft)
      .Sized({306, 80})
      .At(ui::kMiddleLeft, {164, 0});
  // Both faces exist from the start. SettingsManager::ShowSettings leaves one of them active.
  return {row, StateFace(row, true, std::move(onIcon)), StateFace(row, false, std::move(offIcon))};
}

ui::ButtonWidget AddAction(Object& panel, std::string name, ui::Words words,
                           Color color = ui::kBlue) {
  const auto button =
      ui::TextButton(panel, std::move(name), std::move(words), color).Sized({kRowWidth, 136});
  button.label->format.size = 50;
  return button;
}

/// As tall as the rows that are shown.
Object& AddPanel(Object& screen) {
  const auto panel = ui::Panel(screen, "Panel");
  ui::Title(panel, Localized("settings.title"));
  // Deactivating the screen also sets game time running again, through SettingsManager::OnDisable.
  ui::CloseButton(panel).OnClick(screen, [&screen] { screen.SetActive(false); });
  // This has to run before any row is added. The mark then goes to the trim alone, such as the
  // title and the close button, and the later rows take part in the column.
  for (Object* trim : panel.object().children()) {
    trim->Add<ui::OutsideLayout>();
  }

  auto& rules = panel.Add<ui::Layout>().EditRules();
  rules.kind = ui::LayoutRules::Kind::Column;
  rules.spacing = Vec2(30);
  rules.padding.top = 120;
  rules.padding.bottom = 76;
  rules.fitContent = true;
  return panel;
}

/// After the buttons' own actions, so that each reports the setting's new state.
void BindAnalytics(const ui::ButtonWidget& opener, const ui::ButtonWidget& sound,
                   const ui::ButtonWidget& vibration) {
  const auto tracking = Find<TrackingInGameEvents>();
  // Without a tracker the buttons still work, and nothing is reported.
  if (!tracking) return;
  opener.OnClick(tracking, &TrackingInGameEvents::TrackSettingsClciked);
  sound.OnClick(tracking, [tracking] {
    Values().soundOn.Value ? tracking->EnableSound() : tracking->DisableSound();
  });
  vibration.OnClick(tracking, [tracking] {
    Values().vibrationOn.Value ? tracking->EnableVibration() : tracking->DisableVibration();
  });
}

}  // namespace

void BuildSettings(GameScene& scene) {
  Object& screen = ui::ScreenCanvas("SettingsPanel", gameplay::order::kPopup);
  auto& manager = screen.Add<SettingsManager>();
  auto& gdpr = scene.AddManager<OpenGdpr>("OpenGdpr");
  ui::Dimmer(screen);

  Object& panel = AddPanel(screen);
  const SettingRow sound = AddSetting(panel, "Sound", Localized("settings.sound"), "🔊", "🔇");
  sound.button.OnClick(manager, &SettingsManager::SoundChange);
  // SettingsManager::OnCreate already switches the faces through these handles, so all four have
  // to be set before it runs.
  manager.SoundOn = sound.on;
  manager.SoundOff = sound.off;

  const SettingRow vibration =
      AddSetting(panel, "Vibration", Localized("settings.vibration"), "📳", "📴");
  vibration.button.OnClick(manager, &SettingsManager::VibrationChange);
  manager.VibeOn = vibration.on;
  manager.VibeOFF = vibration.off;

  const auto noAds = AddAction(panel, "NoAds", Localized("no_ads.title"), ui::kGreen);
  noAds.Add<FixNoAdsButton>();
  noAds.Add<corvane::NoAdsButton>();

  // The manager keeps this handle because it hides the button in the China app.
  manager.RestorePurchases = AddAction(panel, "Restore", Localized("settings.restore"))
                                 .OnClick(gdpr, &OpenGdpr::RestorePurchase);
  // Hidden until the SDK has answered OpenGdpr's request on whether the rules apply.
  gdpr.privacyButton = AddAction(panel, "Privacy", Localized("settings.privacy"))
                           .OnClick(gdpr, &OpenGdpr::ShowGDPR)
                           .Hidden();

  // The gear is not a child of the panel's screen, so it can be clicked while that screen is
  // inactive.
  const auto opener = ui::IconButton(scene.events, "Settings", "⚙️")
                          .At(ui::kTopLeft, {96, -112})
                          .OnClick(screen, [&screen] { screen.SetActive(true); });
  BindAnalytics(opener, sound.button, vibration.button);
}

}  // namespace dorvent::screens
