/*
 * Builds the card picker as a tree of UI objects and stores handles to its parts in the components
 * that run it. BuildChooseRewardView lays out the dimmer, stage, title, grid and buttons, and
 * gathers the entrance animations in one list for the picker's sequence controller. The grid gets
 * no cards here: CardTemplates gives the picker functions that call BuildCard, one for each colour
 * and look. Clips find their targets by name, so "Flip", "Shake", "Glow" and "Rays" must match
 * between the clip functions and the builders. BuildChooseRewardScreen puts the daily picker on a
 * canvas with an input blocker.
 */
#include "liveops/cards/build_choose_reward.h"

#include <utility>

#include "core/animation_views/animation_sequence_controller.h"
#include "core/animation_views/fade_animation_view.h"
#include "core/animation_views/ui_scale_animation_view.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "engine/animation/animator.h"
#include "engine/ui/kit.h"
#include "gameplay/game_scene.h"
#include "liveops/cards/card_view.h"
#include "liveops/cards/choose_reward_screen.h"
#include "screens/menu/coin_display.h"

namespace dorvent::liveops {
namespace {

constexpr Vec2 kCardSize{300, 420};
constexpr float kCardGap = 36;
// Like kTitleY and kHintY, this is an offset from the middle of the view, with positive values
// upwards.
constexpr float kCardsY = 30;
constexpr float kTitleY = 560;
constexpr float kButtonY = 300;  // From the bottom.
constexpr float kHintY = -520;

constexpr float kFlipSeconds = 0.44f;
constexpr float kShakeSeconds = 0.55f;

const Color kDeepBlue = Color::Hex(0x2456d6);

// The card's animations.

AnimatorController CardAnimations() {
  // The turn is faked by squeezing the width to 0 at the halfway point, 0.22 s of 0.44 s. The flip
  // moment fires at that same instant, so the back is swapped for the face while the card has no
  // visible width. Moving the event away from kHalf would make the swap show.
  constexpr float kHalf = kFlipSeconds / 2;
  AnimationClip flip(kFlipSeconds);
  flip.Stretch("Flip", {{0, Vec3(1)},
                        {kHalf, {0, 1.08f, 1}, Ease::InQuad},
                        {kFlipSeconds, Vec3(1), Ease::OutBack}})
      .Slide("Flip", kUp, {{0, 0}, {kHalf, 30, Ease::OutQuad}, {kFlipSeconds, 0, Ease::InQuad}})
      .Event(kHalf, CardView::kFlipMoment)
      .Event(kFlipSeconds, CardView::kPlayEffects);

  AnimationClip shake(kShakeSeconds);
  // The swings die down, -9, 8, -6, 3 and then 0 degrees, and the scale returns to 1, so the card
  // ends in the pose it started from and the shake can be played again.
  shake
      .Turn("Shake", kForward,
            {{0, 0},
             {0.07f, -9, Ease::OutQuad},
             {0.19f, 8, Ease::InOutSine},
             {0.31f, -6, Ease::InOutSine},
             {0.43f, 3, Ease::InOutSine},
             {kShakeSeconds, 0, Ease::OutQuad}})
      .Scale("Shake", {{0, 1}, {0.12f, 1.07f, Ease::OutQuad}, {kShakeSeconds, 1, Ease::InOutSine}});

  AnimatorController controller;
  controller.State("Back", AnimationClip(0.1f))
      .State("Face", std::move(flip))
      .Switch(CardView::FlipProperty, "Back", "Face", 0);
  // The shake has a layer of its own, so it plays without leaving the "Back" or "Face" state of
  // the flip layer.
  controller.NextLayer()
      .State("Still", AnimationClip(0.1f))
      .OneShot(CardView::ShakeProperty, shake);
  return controller;
}

// Plays on the "Burst" node, which stays inactive until CardView::OnPlayEffects. The glow
// overshoots to 1.25 at 0.25 s and settles at 1, while the rays open from 0.4 to 1.
AnimatorController BurstAnimations() {
  constexpr float kSeconds = 0.5f;
  return AnimatorController().State(
      "Burst", AnimationClip(kSeconds)
                   .Scale("Glow", {{0, 0.2f}, {0.25f, 1.25f, Ease::OutQuad}, {kSeconds, 1}})
                   .Scale("Rays", {{0, 0.4f}, {kSeconds, 1, Ease::OutBack}}));
}

// The card's parts.

struct CardLook {
  // Passed by value into the template functions, so it holds plain values and no references.
  CardTypes type;
  bool madeOver;

  bool gold() const { return type == CardTypes::Gold; }
  Color main() const { return gold() ? ui::kGold : ui::kBlue; }
  Color deep() const { return gold() ? ui::kOrange : kDeepBlue; }
};

void AddBack(Object& flip, CardView& card, const CardLook& look) {
  const auto back = ui::Box(flip, "Back", look.main()).Stretched().Gradient(look.deep()).Raised(12);
  if (look.madeOver) back.Outlined(8, kWhite);
  // SetFlipped shows either this object or frontTransform, so whatever belongs to one side must be
  // built beneath that side.
  card.backTransform = back;
  ui::Frame(back, "Inlay", kWhite.WithAlpha(0.4f), 5, 24).Stretched(22);
  const auto disc = ui::Box(back, "Disc", kWhite.WithAlpha(0.22f), ui::kRound).Centered({176, 176});
  if (look.gold()) {
    ui::Picture(disc, "Star", ui::Icon::Star, 138).Colored(kWhite);
  } else {
    ui::Label(disc, "Mark", "?", 150).Centered({160, 170});
  }
  card.backCardButton = ui::TapArea(back, "ContinueCard");
}

// The parent passed in is the whole front panel, not the white "Face" box inside it, so the button
// is placed against the card's bottom edge.
void AddVideoButton(Object& face, CardView& card) {
  const auto holder = ui::Node(face, "Video").Centered({250, 96}).At(ui::kBottom, {0, 4});
  card.rvTransform = holder;
  const auto button =
      ui::VideoButton(holder, "WatchCard", Localized("common.claim")).Centered({250, 96});
  card.rvButton = button;
  card.rvIconImage = button.icon;

  const auto overlay = ui::Box(button, "Waiting", ui::kInk.WithAlpha(0.5f)).Stretched();
  // The overlay fades out and the spinner shrinks away when a video arrives:
  // CardView::OnVideoLoaded plays both together, which is why their durations are equal.
  auto& fade = overlay.Add<core::FadeAnimationView>();
  fade.from = 1;
  fade.to = 0;
  fade.duration = 0.2f;
  card.rvDisabledOverlay = fade;

  const auto spinner = ui::Node(button, "Spinner").Centered({64, 64}).At(ui::kMiddleLeft, {52, 0});
  ui::Ring(spinner, "Arc", kWhite).Stretched().Value(0.7f).Spinning(-400);
  auto& shrink = spinner.Add<core::UiScaleAnimationView>();
  shrink.fromMultiplier = 1;
  shrink.toMultiplier = 0;
  shrink.duration = 0.2f;
  shrink.easeIn = Ease::InBack;
  card.rvSpinner = shrink;
}

void AddFront(Object& flip, CardView& card, const CardLook& look) {
  // Hidden from the start, because CardView::IsFlipped reads this object's active flag: a new card
  // must count as face down.
  const auto front =
      ui::Box(flip, "Front", look.main()).Stretched().Gradient(look.deep()).Raised(12).Hidden();
  if (look.madeOver) front.Outlined(8, kWhite);
  card.frontTransform = front;
  card.titleText =
      ui::Label(front, "Kind", "", 40).OnColor().Centered({270, 60}).At(ui::kTop, {0, -44});
  const auto face = ui::Box(front, "Face", kWhite, 26).Stretched({14, 84, 14, 66});
  if (look.madeOver && look.gold()) ui::Rays(face, 420, ui::kGold.WithAlpha(0.35f)).At({0, 30});
  // The prize picture and the coin icon share one spot. CardView::SetCardContent turns one on and
  // the other off, according to the category and the look.
  card.iconImage = ui::Picture(face, "Prize", {}, 170).At({0, 44});
  card.coinIconImageUIMakeover = ui::CoinIcon(face, 150).At({0, 44}).Hidden();
  card.descriptionText =
      ui::Label(face, "Words", "", 50).Plain(ui::kInk).Centered({250, 66}).At(ui::kBottom, {0, 70});
  AddVideoButton(front, card);
}

/// A glow, rays and confetti that come with the face.
void AddBurst(Object& flip, CardView& card, const CardLook& look) {
  const auto burst = ui::Node(flip, "Burst").Hidden();
  ui::Glow(burst, 560, (look.gold() ? ui::kGold : kWhite).WithAlpha(0.55f)).Named("Glow");
  if (look.madeOver) {
    ui::Rays(burst, 700, (look.gold() ? ui::kGold : kWhite).WithAlpha(0.3f)).Named("Rays");
  } else {
    // An empty node stands in for the rays, so the name that BurstAnimations scales exists in the
    // classic look too.
    ui::Node(burst, "Rays");
  }
  ui::Confetti(burst).Centered({600, 700});
  card.effectsAnimator = burst.Add<Animator>(BurstAnimations());
}

// View is CardView or GoldCardView. The gold parts need `if constexpr` because CardView has no
// effectsTransform, and an ordinary `if` would not compile for it.
template <class View>
void BuildCard(Object& root, const CardLook& look) {
  ui::SetTheme(root, look.madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic());
  ui::RectOf(root).SetSize(kCardSize);
  // The view is added before its parts so that the helpers can fill in its handles.
  // CardView::OnCreate uses backCardButton, rvButton and animator without checking them, so all
  // three must be set before it runs.
  auto& card = root.Add<View>();
  card.cardType = look.type;

  // Three nested nodes keep the movements apart: SetRotation tilts "Rotation", the shake clip
  // turns "Shake" and the flip clip stretches "Flip". On a single node they would overwrite each
  // other.
  const auto rotation = ui::Node(root, "Rotation");
  card.rotationTransform = rotation;
  const auto shake = ui::Node(rotation, "Shake");
  const auto flip = ui::Node(shake, "Flip");
  if constexpr (std::is_same_v<View, GoldCardView>) {
    // It shines until it is turned.
    const auto effects = ui::Node(flip, "Effects");
    if (look.madeOver) ui::Rays(effects, 640, ui::kGold.WithAlpha(0.5f));
    ui::Glow(effects, 520, ui::kGold.WithAlpha(0.5f));
    card.effectsTransform = effects;
  }
  AddBurst(flip, card, look);
  AddBack(flip, card, look);
  AddFront(flip, card, look);
  if constexpr (std::is_same_v<View, GoldCardView>) {
    // As a child of "Effects", the sparkles go out with the glow when GoldCardView turns
    // effectsTransform off.
    ui::Sparkles(ui::Node(*card.effectsTransform, "Shine").Stretched(-30), kWhite);
  }
  // The hand hangs from the root, outside "Rotation", so it neither tilts nor flips with the card.
  card.tutorialTransform =
      ui::Picture(root, "Hand", "👆", 140).At(ui::kBottomRight, {-40, 20}).Bobbing().Hidden();
  card.animator = root.Add<Animator>(CardAnimations());
}

CardViewTemplate Template(CardTypes type, bool madeOver) {
  const CardLook look{type, madeOver};
  // A classic gold card is named "ClassicGoldCard" and a made-over blue one "BlueCard".
  std::string name =
      fmt::format("{}{}Card", madeOver ? "" : "Classic", type == CardTypes::Gold ? "Gold" : "Blue");
  if (type == CardTypes::Gold) {
    // The function outlives this call, so it captures `look` by copy.
    return {type, {std::move(name), [look](Object& root) { BuildCard<GoldCardView>(root, look); }}};
  }
  return {type, {std::move(name), [look](Object& root) { BuildCard<CardView>(root, look); }}};
}

// The picker's parts.

ui::Theme ThemeOf(const PickerSettings& settings) {
  // A theme set by the host wins; the makeover feature decides only when there is none.
  if (settings.theme) return *settings.theme;
  return core::IsUIMakeoverActive() ? ui::Theme::MadeOver() : ui::Theme::Classic();
}

// The caller decides whether the returned view joins the entrance sequence. The title, stage and
// grid do; the buttons do not.
core::UiScaleAnimationView& PopIn(Object& object, float from, float seconds) {
  auto& pop = object.Add<core::UiScaleAnimationView>();
  pop.fromMultiplier = from;
  pop.duration = seconds;
  return pop;
}

void AddTitle(Object& view, ChooseRewardView& picker, bool madeOver,
              std::vector<Handle<core::AbstractAnimationView>>& sequence) {
  if (madeOver) {
    const auto title =
        ui::Label(view, "Title", "", 124).Colored(ui::kGold).Centered({980, 170}).At({0, kTitleY});
    picker.titleText = title;
    sequence.emplace_back(PopIn(title, 0, 0.25f));
  } else {
    // In the classic look the whole ribbon pops in and carries its words along; in the made-over
    // look the label itself does.
    const auto ribbon = ui::Box(view, "Title", ui::kBlue, 0).Across(ui::kCenter, kTitleY, 170);
    picker.titleText = ui::Label(ribbon, "Words", "", 104).Plain(kWhite).Centered({960, 150});
    sequence.emplace_back(PopIn(ribbon, 0, 0.2f));
  }
}

ui::ButtonWidget AddContinue(Object& view, const ui::Theme& theme) {
  // The sign of `relief` is what tells the two themes apart here, as in BuildChooseRewardView. A
  // classic theme given a positive relief would be treated as made over in both places.
  const auto layer = ui::Node(view, theme.relief > 0 ? "MadeOverButtons" : "ClassicButtons");
  ui::SetTheme(layer, theme);
  const auto button = ui::TextButton(layer, "ContinueCards", Localized("common.continue"))
                          .Sized({520, 150})
                          .At(ui::kBottom, {0, kButtonY});
  PopIn(button, 0, 0.25f);
  return button;
}

void AddButtons(Object& view, ChooseRewardView& picker) {
  // Both Continue buttons are built whatever the picker's look, each on a layer with its own
  // theme. They and the "no thanks" link occupy the same spot, so they would overlap if shown
  // together.
  picker.okButton = AddContinue(view, ui::Theme::Classic());
  picker.uiMakeoverOkButton = AddContinue(view, ui::Theme::MadeOver());
  const auto noThanks = ui::LinkButton(view, "NoThanksCards", Localized("common.no_thanks"))
                            .At(ui::kBottom, {0, kButtonY});
  PopIn(noThanks, 0, 0.25f);
  picker.noThanksButton = noThanks;
}

}  // namespace

// Defined here rather than beside the struct, since they are the hosts' table.

PickerSettings PickerSettings::Daily() {
  // Designated initializers must follow the order in which PickerSettings declares its members;
  // those left out keep their defaults. The same holds for the presets below.
  return {.name = "DailyCards", .tutorial = Tutorial::WhenOneCard};
}

PickerSettings PickerSettings::Pickup() {
  return {.name = "PickupCards", .tutorial = Tutorial::Always};
}

PickerSettings PickerSettings::Giftbox() {
  return {.name = "GiftCards",
          .freeCards = 0,
          .rvTag = "Giftbox_cardRv",
          .idleShakes = true,
          .showNoThanks = true};
}

PickerSettings PickerSettings::Boss() {
  return {.name = "BossCards", .freeCards = 0, .idleShakes = true, .tapToOpen = true};
}

RewardSettingsModel CardTemplates() {
  RewardSettingsModel settings;
  for (const bool madeOver : {false, true}) {
    // The first pass fills the classic list and the second the made-over one, each with blue
    // before gold.
    auto& list = madeOver ? settings.uiMakeoverCardPrefabs : settings.cardPrefabs;
    list.push_back(Template(CardTypes::Blue, madeOver));
    list.push_back(Template(CardTypes::Gold, madeOver));
  }
  return settings;
}

ChooseRewardView& BuildChooseRewardView(Object& parent, const PickerSettings& settings) {
  const ui::Theme theme = ThemeOf(settings);
  const bool madeOver = theme.relief > 0;
  const auto view = ui::Node(parent, settings.name).Hidden();
  ui::SetTheme(view, theme);
  auto& picker = view.Add<ChooseRewardView>();
  picker.preset = settings;
  picker.settings = CardTemplates();
  picker.rvTag = settings.rvTag;
  picker.showNoThanks = settings.showNoThanks;
  picker.titleTextSingular = Localized("cards.title.one");
  picker.titleTextPlural = Localized("cards.title.many");

  // The order of appending is the order of the sequence: dimmer if there is one, stage, title,
  // grid. Without `dim` it starts with the stage.
  std::vector<Handle<core::AbstractAnimationView>> sequence;
  if (settings.dim) {
    auto& fade = ui::Dimmer(view, 0.88f).Add<core::FadeAnimationView>();
    fade.duration = 0.2f;
    sequence.emplace_back(fade);
  }
  const auto stage = ui::Node(view, "Stage");
  if (madeOver) ui::Glow(stage, 1200, ui::kBlue.WithAlpha(0.5f)).At({0, kCardsY});
  ui::Rays(stage, 1400, kWhite.WithAlpha(madeOver ? 0.1f : 0.07f)).At({0, kCardsY});
  sequence.emplace_back(PopIn(stage, 0.6f, 0.2f));

  const auto counter = ui::CoinCounter(view);
  auto& coins = counter.Add<screens::CoinDisplay>();
  coins.label = counter.label;
  coins.icon = counter.icon->object();

  AddTitle(view, picker, madeOver, sequence);
  const auto grid =
      ui::Grid(view, "Cards", 3, kCardSize, kCardGap).Centered(kCardSize).At({0, kCardsY});
  picker.gridLayout = grid;
  sequence.emplace_back(PopIn(grid, 0.5f, 0.3f));

  if (settings.tapToOpen) {
    picker.tapToOpenText = ui::Label(view, "TapToOpen", Localized("cards.tap_to_open"), 84)
                               .Centered({900, 120})
                               .At({0, kHintY})
                               .Pulsing(0.05f);
  }
  AddButtons(view, picker);

  auto& animations = view.Add<core::AnimationSequenceController>();
  // The list is moved away here, so any new entrance step must be appended above this line.
  animations.sequence = std::move(sequence);
  picker.animationSequenceController = animations;
  return picker;
}

ChooseRewardScreen& BuildChooseRewardScreen() {
  const auto canvas = ui::ScreenCanvas("ChooseRewardScreen", gameplay::order::kPopup + 2).Hidden();
  auto& screen = canvas.Add<ChooseRewardScreen>();
  screen.chooseRewardView = BuildChooseRewardView(canvas, PickerSettings::Daily());
  // Clear but blocking: it stops taps without darkening the cards. ChooseRewardScreen raises and
  // lowers it.
  screen.blocker = ui::Box(canvas, "Blocker", kClear).Stretched().Blocking().Hidden();
  // Separate from the picker's own controller: ChooseRewardScreen::Show plays this one first and
  // then shows the picker.
  screen.animationSequenceController = canvas.Add<core::AnimationSequenceController>();
  return screen;
}

}  // namespace dorvent::liveops
