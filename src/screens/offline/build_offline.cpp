/*
 * Builds the offline guard with its popup and house video, and ties the guard to the levels of a
 * game scene. The popup and the video hang under the guard's object, so they survive scene loads
 * with it. Their widgets are handed over as handles, which the guard and the house ad use from
 * OnCreate onwards. In a game scene, ConnectionWatch starts the guard's check when a level starts
 * and stops it when the level ends or the scene is destroyed.
 */
#include "screens/offline/build_offline.h"

#include <utility>

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/kit.h"
#include "screens/offline/flight_mode_controller.h"
#include "screens/offline/house_ad.h"
#include "screens/offline/spinners.h"

namespace dorvent::screens {
namespace {

/// The guard's tie to one game scene, which can also end in the middle of a level.
class ConnectionWatch final : public Component {
 public:
  void Start() {
    guard_ = FlightModeController::Instance();
    if (guard_) guard_->StartDisconnectionCheck();
  }

  void Stop() {
    // Giving up the handle makes a second stop harmless, such as a success followed by the scene's
    // end.
    if (const auto guard = std::exchange(guard_, nullptr)) guard->StopDisconnectionCheck();
  }

 private:
  // The guard outlives the scene, so a check left running would go on after it.
  void OnDestroy() override { Stop(); }

  Handle<FlightModeController> guard_;
};

/// Springs its object up, with a sound, whenever it is activated.
class AlertEntrance final : public Component {
 private:
  void OnEnable() override {
    // Unscaled, because the popup can appear over a level whose game time is stopped.
    TweenScale(object().SetLocalScale(0.7f), 1, 0.3f).SetEase(Ease::OutBack).SetUnscaled();
    core::RequestSound("denied");
  }
};

void AddSpinner(Object& panel) {
  const auto spinner = ui::Node(panel, "Spinner").Centered({340, 340}).At(ui::kTop, {0, -290});
  // At 30 degrees a second a full turn takes 12 seconds of game time; the rays stand still in a
  // pause, while the ring below goes on.
  ui::Rays(spinner, 520, ui::kSky.WithAlpha(0.22f)).Add<LoadingRotation>().m_Rotation = {0, 0, 30};
  const auto ring = ui::Ring(spinner, "Ring", ui::kBlue).Sized({340, 340}).Value(0.3f);
  ring.track->color = ui::kMist;
  // A full turn takes 90 frames.
  ring.Add<RotateLoop>().m_Rotation = {0, 0, -4};
  ui::Picture(spinner, "Aerial", "📡", 170);
}

void AddPopup(FlightModeController& guard) {
  const auto screen =
      ui::ScreenCanvas(guard.object(), "OfflinePopup", gameplay::order::kOffline).Hidden();
  // The guard shows and hides the popup through this object. Activating it also sets off the
  // panel's AlertEntrance, both before a level and during one.
  guard._PopUpBlocker = screen;
  ui::Dimmer(screen);

  const auto panel = ui::Panel(screen, "Panel").Centered({860, 1000});
  panel.Add<AlertEntrance>();
  AddSpinner(panel);
  ui::Title(panel, Localized("offline.title"), ui::kRed);
  // Kept so that the guard can replace this text with one from its configuration.
  guard._popUpText =
      ui::Paragraph(panel, "Text", Localized("offline.text")).Sized({740, 240}).At({0, -120});
  // In play there is no button, and this shows from behind it.
  ui::Label(panel, "Waiting", Localized("offline.waiting"), 44)
      .Plain(ui::kBlue)
      .Sized({440, 70})
      .At(ui::kBottom, {0, 145})
      .Pulsing(0.04f);
  // Built after the waiting label and larger than it, 600 by 150 against 440 by 70, so it covers
  // the label until the guard hides it.
  guard._popupCloseButton = ui::TextButton(panel, "CloseOffline", Localized("common.ok"))
                                .Sized({600, 150})
                                .At(ui::kBottom, {0, 140})
                                .OnClick(guard, &FlightModeController::HidePopup);
}

// Starts with no picture; HouseAd puts the video's frames on it once the player is ready. The
// frame reaches 14 beyond each edge.
ui::ImageWidget AddSurface(Object& screen, std::string name, Vec2 size) {
  const auto surface = ui::Picture(screen, std::move(name), {}).Sized(size).At({0, -20});
  ui::Frame(surface, "Frame", kWhite, 22, 36).Stretched({-14, -14});
  return surface;
}

HouseAd& AddHouseAd(Object& parent) {
  auto& ad = parent.AddChild("HouseAd").Add<HouseAd>();
  // HouseAd makes one player for each entry, and reports the entry's name with its events.
  ad._ads = {"dorvent.ogv"};

  const auto screen = ui::ScreenCanvas(ad.object(), "Screen", gameplay::order::kHouseAd);
  ad._videoParent = screen;
  ui::Backdrop(screen);
  ui::Rays(screen, 2600);
  // Both surfaces have a 9:16 shape, and the second is just smaller. HouseAd keeps the one that
  // suits the window and destroys the other.
  ad._ShortAspectRenderer = AddSurface(screen, "UprightVideo", {810, 1440});
  ad._TallAspectRenderer = AddSurface(screen, "WideVideo", {720, 1280});
  ui::Label(screen, "Name", "DORVENT", 110).Colored(ui::kGold).Sized({640, 140}).At({0, 820});
  ui::Label(screen, "Slogan", Localized("offline.slogan"), 64).At({0, -840}).Pulsing(0.04f);

  // The counter and the close button share this corner. They are not shown together: the button
  // appears when the countdown has ended.
  const Vec2 corner{-100, -112};
  const auto counter = ui::Ring(screen, "Counter", ui::kGold).Sized({120, 120});
  counter.At(ui::kTopRight, corner).label->format.size = 54;
  ad._counterObject = counter;
  ad._counterText = counter.label;
  ad._counterFill = counter.fill;
  ad._closeButton = ui::CloseButton(screen, "CloseHouseAd")
                        .At(ui::kTopRight, corner)
                        .OnClick(ad, &HouseAd::CloseAd);
  return ad;
}

}  // namespace

void BuildOfflineGuard() {
  auto& guard = NewObject("FlightModeController").Add<FlightModeController>();
  AddPopup(guard);
  guard.houseAd = AddHouseAd(guard.object());
}

void BuildConnectionWatch(GameScene& scene) {
  auto& watch = scene.AddManager<ConnectionWatch>("ConnectionWatch");
  // A level can start again in the same scene: Start fetches the guard anew, and the guard ignores
  // a start while its check is running.
  Listen(Events().OnLevelStart, watch, &ConnectionWatch::Start);
  Listen(Events().OnGameSuccess, watch, &ConnectionWatch::Stop);
  Listen(Events().OnGameFailed, watch, &ConnectionWatch::Stop);
}

}  // namespace dorvent::screens
