/*
 * Builds the widgets shown during play and wires them to the game's values and events. The Add
 * functions make objects under the display, give them handler components and subscribe these, so
 * later changes come from raised events and not from calls into this code. The progress bar and
 * the bonus counter stand at one place, the multiplier ring and the combo display at another.
 * Reaching the top multiplier raises a text request, which the popups made by AddScorePopups
 * answer.
 */
#include "gameplay/score/score_views.h"

#include <array>

#include "core/displays/fill_image_handler.h"
#include "core/displays/write_ui_scriptable.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "engine/animation/animator.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/kit.h"
#include "gameplay/course/feed_back_handler.h"
#include "gameplay/score/bonus_cut_progression.h"
#include "gameplay/score/combo_display.h"
#include "gameplay/score/pop_value.h"
#include "gameplay/score/popup_value_display_handler.h"
#include "gameplay/score/score_cut_multiplier_handler.h"
#include "services/bonus_services.h"

namespace dorvent::gameplay {
namespace {

const Vec2 kBarPlace{0, -232};
const Vec2 kMultiplierPlace{0, -410};
/// As many as the places of a series, so that none is taken over while it is shown.
constexpr int kPooledPopups = PopValue::kColumns * PopValue::kRows;
/// Each drifts up a little from its place.
const Vec2 kPopupRise{0, 40};

/// A bar with a round badge over its left end.
ui::MeterWidget AddBadgedBar(Object& display, std::string name, Color color, ui::Sprite goal) {
  const auto bar =
      ui::Bar(display, std::move(name), color).Sized({570, 50}).At(ui::kTop, kBarPlace);
  ui::Picture(bar, "Goal", std::move(goal), 88).At(ui::kMiddleRight, {16, 6});
  return bar;
}

// The glow and rays go under a node at sibling index 0, ahead of the ring and label that the gauge
// already has, while the flame is added last. The look is therefore two objects, and the listener
// has to switch both.
void AddFeverLook(Object& gauge) {
  Object& fever = ui::Node(gauge, "Fever").Hidden().object().SetSiblingIndex(0);
  ui::Glow(fever, 400, ui::kOrange.WithAlpha(0.75f)).Pulsing(0.15f);
  ui::Rays(fever, 380, ui::kGold.WithAlpha(0.55f));
  Object& flame = ui::Picture(gauge, "Flame", "🔥", 84).At({0, -86}).Pulsing(0.18f).Hidden();
  core::Listen(gauge, Events().OnMaxMultiplierReached)
      .OnRaiseBool.Add(gauge, [&fever, &flame](bool on) {
        fever.SetActive(on);
        flame.SetActive(on);
        // Switching off just hides the look; the sound and the text belong to the start of the
        // fever.
        if (!on) return;
        core::RequestSound("fever");
        Events().OnPopTextRequest.RaiseString(LocalizedString("hud.fever"));
      });
}

// Makes one bar and one breathing curve for each colour, so that one step number fits all three
// lists. Five colours give five steps.
void AddComboSteps(Object& body, ComboDisplay& combo) {
  combo.colors = {kWhite, ui::kGreen, ui::kSky, ui::kGold, ui::kOrange};
  const int steps = static_cast<int>(combo.colors.size());
  for (int step = 0; step < steps; ++step) {
    // Each step's bar fills over the last, in the colour of the multiplier that it leads to.
    const Color next = combo.colors[std::min(step + 1, steps - 1)];
    // Step 0 is green, the colour at index 1. The last step has no next colour, so min(4 + 1, 4)
    // keeps it orange, like step 3.
    const auto bar = ui::Bar(body, "Step", next).Sized({270, 36}).At({0, -88});
    // The bars all lie at one place, so the track of a later step would cover the fills below it.
    bar.track->SetEnabled(step == 0);
    combo.sliders.push_back(bar);
    // Goes from 1 at step 0, which does not breathe, to 1 + 0.025 * 4 = 1.1 at step 4.
    const float swell = 1 + 0.025f * static_cast<float>(step);
    combo.breatheEffectCurve.push_back(
        {{0, 1}, {0.5f, swell, Ease::InOutSine}, {1, 1, Ease::InOutSine}});
  }
}

void AddPooledPopup(Object& pool) {
  const auto popup = ui::Node(pool, "Popup").Centered({}).Hidden();
  auto& handler = popup.Add<PopupValueDisplayHandler>();
  handler.myRect = popup;
  handler.popupValueText = ui::Label(popup, "Value", "", 70).Sized({400, 100}).Colored(ui::kGold);
  // The clip finds the label by its name, "Value", so the two must agree. The duration is read
  // while the clip is built, so another popupDuration has to be set before this.
  handler.popupAnimator = popup.Add<Animator>(AnimatorController().State(
      "Rise", AnimationClip(handler.popupDuration)
                  .Slide("Value", Vec3(kPopupRise, 0),
                         {{0, 0}, {handler.popupDuration, 1, Ease::OutCubic}})));
  // Overshoots to 1.15, settles, and ends at 0, so that the popup shrinks away instead of
  // vanishing at full size.
  handler.scaleCurve = {{0, 0.4f},
                        {0.15f, 1.15f, Ease::OutQuad},
                        {0.3f, 1, Ease::InOutSine},
                        {0.7f, 0.95f},
                        {1, 0, Ease::InQuad}};
}

// Fills a root with a popup that plays once and then destroys itself. It grows for 0.25 s, stays
// for 0.6 s and shrinks for 0.15 s, one second in all.
void BuildFreeTextPopup(Object& root) {
  ui::Widget(root).Centered({1000, 200}).Rotated(5).Scaled(0);
  ui::Label(root, "Text", "", 130).Colored(ui::kOrange);
  Sequence(root)
      .Append(TweenScale(root, 1, 0.25f).SetEase(Ease::OutBack))
      .AppendInterval(0.6f)
      .Append(TweenScale(root, 0, 0.15f).SetEase(Ease::InQuad))
      .OnComplete([&root] { root.Destroy(); });
}

}  // namespace

Object& AddProgressBar(Object& display) {
  const auto bar = AddBadgedBar(display, "ProgressBar", ui::kGold, "🏁");
  bar.Add<core::FillImageHandler>(*bar.fill, Values().levelProgress);

  const auto badge = ui::Box(bar, "Badge", ui::kInk, ui::kRound).At(ui::kMiddleLeft, {-30, 0});
  const auto number = ui::Label(badge, "Level", "", 54).Plain(kWhite).Stretched(12);
  // Written once, because the level's number goes up while the bar is still fading.
  core::Listen(bar, Events().OnLevelStart).OnRaiseEmpty.Add(*number, [number] {
    // The piggy bank's level has no number of its own.
    const auto piggybank = Find<services::PiggybankService>();
    // The stored level is one below the number shown: a stored 4 reads as 5.
    number->SetText(piggybank && piggybank->IsLevelLoaded()
                        ? std::string("🐷")
                        : std::to_string(SafeAdd(Values().playerLevel.Value, 1)));
  });
  return bar;
}

Object& AddBonusCounter(Object& display) {
  const auto bar = AddBadgedBar(display, "BonusCounter", ui::kViolet, "💎").Sized({570, 62});
  auto& counter = bar.Hidden().Add<BonusCutProgression>();
  counter.percentage = bar.label;
  counter.fillImage = bar.fill;
  core::Listen(Events().OnTargetCutPositionMultiplierScenario, counter,
               &BonusCutProgression::OnTargetCut);
  return bar;
}

Object& AddCutMultiplier(Object& display) {
  Object& gauge =
      ui::Node(display, "CutMultiplier").Centered({200, 200}).At(ui::kTop, kMultiplierPlace);
  auto& handler = gauge.Add<ScoreCutMultiplierHandler>();
  handler.normalColor = ui::kOrange;
  handler.feverColor = ui::kRed;

  // Turned so that the gap in the arc is at the bottom.
  const auto ring = ui::Ring(gauge, "Ring").Rotated(360 * handler.arcEnd / 2);
  // An arcEnd of 0.75, for example, turns the ring by 360 * 0.75 / 2 = 135 degrees and lets the
  // track cover three quarters of the circle.
  ring.track->fill = ui::Image::Fill::Clockwise;
  ring.track->fillAmount = handler.arcEnd;
  handler.fillUpBar = ring.fill;
  handler.scoreMultiplier_txt = ui::Label(gauge, "Multiplier", "1X", 76).Sized({124, 100});
  AddFeverLook(gauge);

  handler.OnMultiplierRaised.Add(gauge, [&gauge] {
    // Ends a punch that is still running, so that the next one starts from the normal scale and
    // the gauge does not keep an enlarged size.
    CompleteTweens(gauge);
    PunchScale(gauge, Vec3(0.3f), 0.35f, {.vibrato = 5, .elasticity = 0.3f});
    core::RequestSound("multiplier");
  });
  core::Listen(Events().OnTargetCutPositionMultiplierScenario, handler,
               &ScoreCutMultiplierHandler::OnTargetCut);
  return gauge;
}

Object& AddComboDisplay(Object& display) {
  const auto canvas =
      ui::Node(display, "Combo").Centered({300, 230}).At(ui::kTop, kMultiplierPlace);
  // Only the canvas component is off; the object itself stays active.
  canvas.Add<ui::Canvas>().SetEnabled(false);
  auto& combo = canvas.Add<ComboDisplay>();
  // The bars and texts all hang under this node, so a shake moves them together and leaves the
  // canvas at its place.
  combo.shakeObject = ui::Node(canvas, "Shake");
  Object& body = ui::Node(combo.shakeObject->object(), "Body");
  AddComboSteps(body, combo);

  const auto caption = ui::Label(body, "Caption", Localized("hud.combo"), 50).At({0, -36});
  const auto number = ui::Label(body, "Multiplier", "", 116).At({0, 52});
  number.Add<core::WriteUIScriptable>(*number, Values().comboMultiplier, "x");
  combo.textMeshes = {number};
  combo.failImages = {caption, number};
  combo.failColor = ui::kRed;
  combo.colorChange = {{0, 0}, {0.2f, 1}};
  // Returns to exactly 1, so that repeated increases do not add up.
  combo.multiplierIncreaseScaleCurve = {{0, 1}, {0.3f, 1.5f, Ease::OutQuad}, {1, 1, Ease::OutBack}};
  core::Listen(Events().comboEvent, combo, &ComboDisplay::UpdateCombo);
  return canvas;
}

void AddPraise(Object& display) {
  constexpr float kSeconds = 1.1f;
  // Under the knife, where no goal, counter or popup of the run has its home.
  constexpr float kPraiseY = -1300;
  const auto holder = ui::Node(display, "Praise").Centered({900, 150}).At(ui::kTop, {0, kPraiseY});
  auto& praise = holder.Add<FeedBackHandler>();
  praise.feedBackText = ui::Label(holder, "Word", "", 112).Rotated(-3);
  // A run of up to three cuts earns no word, and every four more a warmer one.
  praise.fedbackWords = {"", Localized("hud.praise.1"), Localized("hud.praise.2"),
                         Localized("hud.praise.3"), Localized("hud.praise.4")};
  // Five words at four cuts each make 20, so a sixth word would need 24 here to keep the steps.
  praise.maxCutMessage = 20;
  const Curve pop{{0, 0}, {0.25f, 1, Ease::OutBack}, {0.95f, 1.06f}, {kSeconds, 0, Ease::InQuad}};
  praise.animator = holder.Add<Animator>(AnimatorController().State(
      "Pop", AnimationClip(kSeconds).Scale("Word", pop).Event(0, "Shown")));
  // Off at first, because an enabled animator would enter its one state by itself and pop before
  // any cut.
  praise.animator->SetEnabled(false);
  praise.animator->OnEvent("Shown").Add(praise, [&praise] {
    // The first word is empty, and a short run must not make a sound without showing anything.
    if (!praise.feedBackText->text().empty()) core::RequestSound("pop");
  });
  core::Listen(Events().OnDoFeedback, praise, &FeedBackHandler::DoFeedback);
}

void AddScorePopups(Object& display) {
  // Nothing hands the popups to PopValue: they are children of the object that it is added to, and
  // are there before it.
  Object& pool = ui::Node(display, "ScorePopups");
  for (int i = 0; i < kPooledPopups; ++i) {
    AddPooledPopup(pool);
  }

  auto& popups = pool.Add<PopValue>();
  popups.myRect = ui::Node(display, "TextPopups").Centered({}).At(ui::kTop, {0, -760});
  popups.popupValue = {"TextPopup", BuildFreeTextPopup};
  // Numbers and free texts come by separate events. The fever's text takes the second.
  core::Listen(Events().OnPopValueRequest, popups, &PopValue::PopHere);
  core::Listen(Events().OnPopTextRequest, popups, &PopValue::PopFeedback);
}

}  // namespace dorvent::gameplay
