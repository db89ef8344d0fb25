/*
 * Watches the time since the last touch and, once the configured delay has passed and an advert is
 * ready, covers the game and shows it. The continue button grows in after a short wait and becomes
 * usable when its animation ends. Hide takes the advert down first and uncovers the game when the
 * button has shrunk.
 */
#include "screens/inactivity/inactivity_screen_controller.h"

#include "core/config/remote_configuration.h"
#include "corvane/corvane.h"
#include "engine/animation/object_tweens.h"
#include "engine/input/touch.h"
#include "engine/scene/screen.h"
#include "engine/ui/modifiers.h"
#include "engine/ui/projection.h"
#include "screens/promo/promo_helper.h"

namespace dorvent::screens {
namespace {

constexpr float kButtonDelay = 0.25f;
constexpr float kButtonInSeconds = 0.25f;
constexpr float kButtonOutSeconds = 0.15f;

}  // namespace

void InactivityScreenController::Initialize(const core::InactivityScreenConfig& config) {
  active_ = config.IsEnabled;
  _time = Time::Now();
  _showDelay = config.ShowDelay;
}

void InactivityScreenController::Show() {
  if (_isShowing) return;
  _isShowing = true;
  Cover(true);
  PromoHelper::Hide();
  const Vec2 centre = ui::ScreenPointOf(object());
  // The vertical coordinate is measured from the opposite edge here: on a screen 2000 high, 1200
  // becomes 800.
  Corvane::ShowMrec(centre.x, Vec2(Screen::Size()).y - centre.y, "Inactivity Screen MREC");

  // A closing animation still running would end in Cover(false) and uncover the screen just shown.
  KillTweens(_button);
  _button->SetLocalScale(0);
  Sequence(_button)
      .AppendInterval(kButtonDelay)
      .Append(TweenScale(*_button, 1, kButtonInSeconds).SetEase(Ease::OutBack))
      .SetUnscaled()
      .OnComplete([this] { _root->interactable = true; });
}

void InactivityScreenController::Hide() {
  if (!_isShowing) return;
  _isShowing = false;
  _root->interactable = false;
  Corvane::HideMrec();

  // Stops an opening animation, whose end would make the root interactable again.
  KillTweens(_button);
  TweenScale(*_button, 0, kButtonOutSeconds).SetUnscaled().OnComplete([this] {
    _button->SetLocalScale(1);
    Cover(false);
  });
}

void InactivityScreenController::OnCreate() {
  Cover(false);
  // A quick tap can come and go between two frames.
  Shared<Touch>().OnFingerUp.Add(this, [this] { _time = Time::Now(); });
}

void InactivityScreenController::OnStart() {
  Initialize(Remote().InactivityScreenConfig);
}

void InactivityScreenController::Update() {
  if (!active_) return;
  if (HasAnyInput()) {
    _time = Time::Now();
  } else if (Time::Now() - _time >= _showDelay && Corvane::IsMrecAvailable()) {
    // With no advert ready _time is left alone, so this follows as soon as one is. While the
    // screen is up, further calls return at once.
    Show();
  }
}

void InactivityScreenController::OnDestroySpecific() {
  // The advert would stay up across the load, without its close button.
  if (_isShowing) Corvane::HideMrec();
}

bool InactivityScreenController::HasAnyInput() {
  return !Shared<Touch>().fingers().empty();
}

void InactivityScreenController::Cover(bool covered) {
  _root->alpha = covered ? 1 : 0;
  _root->blocksInput = covered;
  // Stays false even when covered; Show turns it on once the button is in place.
  _root->interactable = false;
}

}  // namespace dorvent::screens
