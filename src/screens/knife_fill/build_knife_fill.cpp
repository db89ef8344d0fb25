/*
 * Runs the page that fills up a knife picture after a win. A won level earns a share, and when the
 * coins have been collected the page is created under a holder in the scene. From there events
 * lead on: the end of the entrance activates the handler, onFilled brings up the buttons, and the
 * player either continues, which reloads the game scene, or watches a video for a further fill.
 * OnUnlocked starts the celebration.
 */
#include "screens/knife_fill/build_knife_fill.h"

#include "core/boot/scene_index.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/levels/restart_scriptable_object.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/kit.h"
#include "screens/adverts/adds_manager.h"
#include "screens/knife_fill/cut_percengatge_ui_handler.h"
#include "screens/knife_fill/knife_mask_fill_up_ui_handler.h"
#include "screens/knife_fill/on_animation_end_popup.h"
#include "screens/win/coin_effect_handler.h"
#include "screens/win/entrance.h"
#include "screens/worlds/progression_unlock_picture_provider.h"

namespace dorvent::screens {
namespace {

using Handler = KnifeMaskFIllUpUIHandler;

constexpr float kKnifeY = 130;
constexpr float kKnifeSize = 600;

void AddCutShare(Object& stage) {
  const auto row = ui::Node(stage, "CutShare").Centered({760, 160}).At({0, 540});
  ui::Label(row, "Caption", Localized("fill.sliced"), 46).At({0, 46});
  const auto bar = ui::Bar(row, "Bar", ui::kGreen).Sized({640, 64}).At({0, -30});
  auto& handler = row.Add<CutPercengatgeUIHandler>();
  handler.fillImage = bar.fill;
  handler.percentageText = bar.label;
}

Handler& AddKnife(Object& stage) {
  const auto knife = ui::Node(stage, "Knife").Centered(Vec2(kKnifeSize)).At({0, kKnifeY});
  ui::Glow(knife, 900, kWhite.WithAlpha(0.45f));
  // Hidden until the entrance has ended, when BuildScreen's listener activates it. ShowProgress
  // below sets up the display for the time before that.
  auto& handler = ui::Node(stage, "Fill").Hidden().Add<Handler>();
  handler.maskKnifeIcon = ui::Picture(knife, "Icon", {}, kKnifeSize);
  // A dark silhouette over the icon; at 1 it covers the whole picture.
  handler.fillUpImage = ui::Picture(knife, "Unfilled", {}, kKnifeSize)
                            .Silhouette(ui::kInk)
                            .Filled(ui::Image::Fill::FromTop, 1);
  handler.percentageTextKnifeFIll = ui::Label(stage, "Percent", "", 130).At({0, -245});
  handler.ShowProgress();
  return handler;
}

/// Returns the video button, which is there for one use.
Object& AddButtons(Object& stage, Handler& handler) {
  Object& buttons = ui::Node(stage, "Buttons").Hidden();
  const auto watch = ui::VideoButton(buttons, "WatchFill", Localized("fill.more")).At({0, -450});
  // Clicking hides the button for good and the group for now: onFilled later shows the group
  // again, with Continue alone. Without a video available when the page is built, the button
  // starts out hidden.
  watch.Hidden(!AddsManager::Instance()->CheckRWAvailability()).OnClick(buttons, [&buttons, watch] {
    watch.Hidden();
    buttons.SetActive(false);
    AddsManager::Instance()->ShowRewardedAd("fillup");
  });
  ui::TextButton(buttons, "Continue", Localized("common.continue"))
      .Sized({500, 144})
      .At({0, -665})
      .OnClick(buttons, [] { core::RestartScriptableObject::LoadScene(core::kGameScene); });
  handler.onFilled.Add(buttons, [&buttons] { buttons.SetActive(true); });
  core::Listen(Events().OnFillUpKnifePlayed, handler, &Handler::OnFillUpMorePlyaed);
  return watch;
}

void BuildScreen(Object& root) {
  Object& stage = ui::Node(ui::ScreenCanvas(root, "Screen", gameplay::order::kPage), "Stage");
  ui::Backdrop(stage);
  Object& celebration = ui::Node(stage, "Celebration").Hidden();
  ui::Rays(celebration, 1500).At({0, kKnifeY});
  ui::ConfettiRain(celebration);
  const auto title = ui::Label(stage, "Title", Localized("fill.title"), 96).At({0, 700});
  AddCutShare(stage);
  Handler& handler = AddKnife(stage);
  Object& watch = AddButtons(stage, handler);

  // The provider is given the handler's own icon image, and sits on an object that is inactive
  // until OnUnlocked.
  celebration.Add<ProgressionUnlockPictureProvider>().knifeDisplayImage = handler.maskKnifeIcon;
  handler.OnUnlocked.Add(handler, &Handler::RefreshShop);
  handler.OnUnlocked.Add(stage, [&celebration, &watch, title] {
    celebration.SetActive(true);
    // An unlocked knife needs no further filling, so the video offer goes.
    watch.SetActive(false);
    title.Colored(ui::kGold)->SetText(Localized("shop.new_knife"));
    core::RequestSound("unlock");
  });

  auto& popup = stage.Add<OnAnimationEndPopup>();
  AddEntrance(stage, 0, {"Title", "Knife"})
      .OnEvent(kEntranceEnded)
      .Add(popup, &OnAnimationEndPopup::OnAnimationEnded);
  popup.OnAnimationEndEvent.Add(handler, [&handler] {
    handler.object().SetActive(true);
    core::RequestSound("multiplier");
  });
}

}  // namespace

void BuildKnifeFill(GameScene& scene) {
  Object& holder = scene.managers.AddChild("KnifeFill");
  core::Listen(holder, Events().OnGameSuccess).OnRaiseEmpty.Add([] {
    // Read at each win, not when the scene is built, so a change made in between counts.
    const core::GameValues& values = Values();
    if (!values.useCutPercentageProgression.Value) return;
    if (!values.allItemsUnlocked.Value && !values.bonusLevelActive.Value) Handler::EarnShare();
  });
  Require<CoinEffectHandler>().OnMoneyCollected_ABCutPercentage.Add(holder, [&holder] {
    // A page already under the holder means that the event came again; without the test a second
    // page would lie over the first.
    if (holder.childCount() == 0) Instantiate({"KnifeFillScreen", BuildScreen}, &holder);
  });
}

}  // namespace dorvent::screens
