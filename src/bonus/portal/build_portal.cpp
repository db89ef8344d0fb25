/*
 * Assembles the ways into the coin level: the path manager with its fade and start marker, and,
 * behind a second switch, the offer controller with one screen for each look. The screens and the
 * fade are built once and stay inactive until they are needed, while the start marker is moved
 * whenever a coin level is built. The offer depends on the path manager, because an accepted video
 * runs through it.
 */
#include "bonus/portal/build_portal.h"

#include "bonus/portal/alternat_path_manager.h"
#include "bonus/portal/bonus_level_offer_controller.h"
#include "bonus/portal/bonus_level_offer_screen.h"
#include "core/animation_views/animation_sequence_controller.h"
#include "core/animation_views/fade_animation_view.h"
#include "core/animation_views/ui_scale_animation_view.h"
#include "core/features/ab_test_controller.h"
#include "core/localization/localized.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/kit.h"
#include "gameplay/level/level_generation.h"

namespace dorvent::bonus {
namespace {

/// Over the course and its counters, under the adverts.
constexpr int kOfferOrder = gameplay::order::kOffer;
/// Hides the move from the course down to the coin level.
constexpr int kFadeOrder = gameplay::order::kCurtain - 1;
const ui::ModelPicture kPortalPicture{"course/portal", {0, -20, 0}};
const Vec2 kPanelSize(860, 1120);

// Both looks share this layout and differ in theme and canvas name. The canvas is left inactive
// until the controller calls Show(true).
BonusLevelOfferScreen& BuildOfferScreen(bool madeOver) {
  const ui::Theme theme = madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic();
  const auto canvas = ui::ScreenCanvas(madeOver ? "BonusLevelOfferUIMakeover" : "BonusLevelOffer",
                                       kOfferOrder, theme);
  auto& screen = canvas.Add<BonusLevelOfferScreen>();

  const auto background = ui::Node(canvas, "Background").Faded(1);
  ui::Dimmer(background, 0.8f);
  ui::Rays(background, 1700, ui::kGold.WithAlpha(0.25f)).At({0, 160});
  auto& fade = background.Add<core::FadeAnimationView>();
  fade.duration = 0.25f;

  const auto panel = ui::Panel(canvas, "Panel").Centered(kPanelSize).At({0, 40});
  ui::Title(panel, Localized("bonus_offer.title"), ui::kGold);
  ui::Glow(panel, 760, ui::kGold.WithAlpha(0.5f)).At({0, 160});
  ui::Picture(panel, "Portal", kPortalPicture, 520).At({0, 160}).Bobbing(12);
  const auto coins = ui::Row(panel, "Coins", 18).Centered({420, 110}).At({0, -150});
  for (int i = 0; i < 3; ++i)
    ui::CoinIcon(coins, 96);
  ui::Label(panel, "Caption", Localized("bonus_offer.caption"), 48)
      .Plain(ui::kInk)
      .Sized({740, 130})
      .At({0, -270})
      .Wrapped();
  screen.yesButton = ui::VideoButton(panel, "BonusLevelOfferYes", Localized("bonus_offer.play"))
                         .Sized({560, 150})
                         .At(ui::kBottom, {0, 120});
  auto& grow = panel.Add<core::UiScaleAnimationView>();
  grow.duration = 0.35f;

  // The button hangs from the canvas and not from the panel, so it does not grow with it. Its
  // height comes to -1120 / 2 - 60 = -620.
  const auto no = ui::LinkButton(canvas, "NoThanksBonusLevelOffer", Localized("common.no_thanks"))
                      .Sized({420, 100})
                      .At({0, -kPanelSize.y / 2 - 60});
  screen.noButton = no;
  auto& noFade = no.Add<core::FadeAnimationView>();
  noFade.duration = 0.3f;
  // Handed to the screen, whose Update plays it when the delay is over.
  screen.noButtonAnimation = noFade;

  auto& sequence = canvas.Add<core::AnimationSequenceController>();
  // The button's fade is left out on purpose: the end of this sequence is what starts the button's
  // delay.
  sequence.sequence = {fade, grow};
  canvas.object().SetActive(false);
  return screen;
}

Object& BuildFade() {
  const auto canvas = ui::ScreenCanvas("BonusLevelFade", kFadeOrder);
  ui::Box(canvas, "Fade", kBlack, 0).Stretched().Blocking();
  canvas.object().SetActive(false);
  return canvas;
}

/// The knife starts the coin level as it starts the course, on a start platform of its own.
void PlaceStart(gameplay::LevelGeneration& generator, AlternatPathManager& path) {
  // Shared between calls of the listener: the course stores its start here and the coin level
  // reads it, so the course has to be reported first.
  auto courseStart = std::make_shared<Vec3>();
  generator.OnCourseBuilt.Add(path, [&path, courseStart](const gameplay::CourseSite& site) {
    if (!site.isCoinLevel) {
      *courseStart = site.start;
      return;
    }
    const Object& knife = *path._playerHolder;
    // Keeps the knife's offset from its platform. With the course starting at (0, 0, 0), the knife
    // at (0, 3, -1) and the coin level at (0, -1000, 0), the marker goes to (0, -997, -1). The
    // knife must still stand at its starting place when this runs.
    path._knifeStart->SetPosition(site.start + (knife.position() - *courseStart))
        .SetRotation(knife.rotation());
  });
}

}  // namespace

void BuildPortal(GameScene& scene) {
  // No path manager is made in this case, which is why users of its Instance() check for null.
  if (!core::AbTestController::IsAlternatePathEnabled()) return;
  auto& generator = Require<gameplay::LevelGeneration>(Inactive::Include);

  auto& path = scene.AddManager<AlternatPathManager>("AlternatPathManager");
  path._playerHolder = scene.knife;
  // May be absent from the scene; the path manager checks this handle before using it.
  path._playerFollower = FindObject("FollowCamera", Inactive::Include);
  path._knifeStart = NewObject("BonusLevelKnifeStart");
  path._canvasFade = BuildFade();
  path._goldWorld = generator.settings.CoinEnvironment->skyBoxSetting;
  PlaceStart(generator, path);

  if (!core::AbTestController::BonusLevelOffer()) return;
  auto& offer = scene.AddManager<BonusLevelOfferController>("BonusLevelOfferController");
  // Both screens are needed, as the controller picks the look each time it shows or hides the
  // offer.
  offer.bonusLevelOfferScreen = BuildOfferScreen(/*madeOver=*/false);
  offer.uiMakeoverBonusLevelOfferScreen = BuildOfferScreen(/*madeOver=*/true);
  offer.playerHolder = scene.knife;
  offer.levelGeneration = generator;
}

}  // namespace dorvent::bonus
