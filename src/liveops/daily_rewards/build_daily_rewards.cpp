/*
 * Builds the daily rewards calendar in code and hands its parts to the controller. Menu badge and
 * overview are each made twice, classic and made over, and the controller holds both pairs along
 * with its settings, the card templates and the choose-reward screen. The helpers for badge, row
 * and overview create the objects, store handles to the parts that change later in a component,
 * and return that component. Badges, overviews, check marks and ribbons begin hidden.
 */
#include "liveops/daily_rewards/build_daily_rewards.h"

#include "core/animation_views/animation_sequence_controller.h"
#include "core/animation_views/ui_scale_animation_view.h"
#include "core/features/ab_test_controller.h"
#include "core/localization/localized.h"
#include "engine/ui/kit.h"
#include "liveops/cards/build_choose_reward.h"
#include "liveops/cards/choose_reward_screen.h"
#include "liveops/daily_rewards/daily_rewards_controller.h"
#include "liveops/daily_rewards/daily_rewards_main_menu_screen.h"
#include "liveops/daily_rewards/daily_rewards_overview_screen.h"
#include "liveops/daily_rewards/daily_rewards_row_view.h"
#include "liveops/notifications/notification_controller.h"
#include "liveops/rewards/abstract_reward_handler.h"

namespace dorvent::liveops {
namespace {

constexpr Vec2 kPanelSize = {960, 1560};
// AddLine takes half of this for each piece of line, so that the pieces of neighbouring rows meet
// at the border: with 250, each is 125 high and centred 62.5 from the disc's middle.
constexpr float kRowHeight = 250;
constexpr float kDiscSize = 132;
// Disc, line, check mark and ribbon take their x from here and move together. The disc reaches
// from -406 to -274, and the well behind the cards begins at -200.
constexpr float kDiscX = -340;
constexpr float kLineWidth = 22;

Handle<DailyRewardsMainMenuScreen> AddMainMenuScreen(GameScene& scene, bool madeOver) {
  const ui::Sprite icon = madeOver ? ui::Sprite("🎁") : ui::Sprite("📅");
  const auto badge = ui::Badge(scene.leftBadges, "DailyRewardsButton", icon, "").Hidden();
  auto& screen = badge.Add<DailyRewardsMainMenuScreen>();
  screen.dailyRewardButton = badge;
  screen.dayText = badge.label;
  screen.claimableDot = badge.dot;
  if (madeOver) ui::Widget(badge.icon->object()).Wiggling(8);
  // The days in a row, under the badge and about as wide, clear of what stands beside the column.
  const auto streak = ui::Counter(badge, "Streak", "🔥", "1").At({0, -124}).Scaled(0.6f);
  screen.streakText = streak.label;
  return screen;
}

/// The half of the line between two discs, on the side of the day before or after.
Handle<ui::Image> AddLine(Object& row, std::string name, bool towardsNext, bool present) {
  const float height = kRowHeight / 2;
  const float y = towardsNext ? height / 2 : -height / 2;
  // Track and line share size and place. The green one is made second to lie on top, and at a fill
  // of 0 it leaves the track in full view.
  const auto track = ui::Box(row, name + "Track", ui::kMist, 0)
                         .Sized({kLineWidth, height})
                         .At({kDiscX, y})
                         .Hidden(!present);
  return ui::Box(row, std::move(name), ui::kGreen, 0)
      .Sized({kLineWidth, height})
      .At({kDiscX, y})
      .Filled(ui::Image::Fill::FromBottom, 0)
      .Hidden(!present);
}

Handle<DailyRewardsRowView> AddRow(Object& column, int day) {
  const auto row = ui::Node(column, fmt::format("Day{}", day + 1)).Sized({880, kRowHeight});
  auto& view = row.Add<DailyRewardsRowView>();
  ui::Box(row, "Well", ui::kMist.WithAlpha(0.55f), 40).Sized({620, 210}).At({110, 0});
  // The first day has no day below it and the last none above, so those two halves stay hidden;
  // their handles are set all the same.
  view.lineBottomImage = AddLine(row, "LineBottom", false, day > 0);
  view.lineTopImage =
      AddLine(row, "LineTop", true, day < DailyRewardsController::TotalDayCount - 1);

  // Made after the lines to cover their inner ends. Of each 125 the disc's radius hides 66 and
  // leaves 59, so 118 of line shows between two discs.
  const auto disc = ui::Box(row, "Disc", ui::kMist, ui::kRound)
                        .Sized(Vec2(kDiscSize))
                        .At({kDiscX, 0})
                        .Outlined(8, kWhite)
                        .Raised(8);
  view.dayBackgroundImage = disc;
  auto& pop = disc.Add<core::UiScaleAnimationView>();
  pop.fromMultiplier = 0.6f;
  pop.duration = 0.25f;
  view.dayBackgroundAnimation = pop;
  view.dayText = ui::Label(disc, "Number", "1", 70);
  view.checkmarkTransform =
      ui::Picture(row, "Claimed", "✅", 64).At({kDiscX + 52, 48}).Hidden().object();
  // A ribbon under the disc, clear of the cards.
  view.tomorrowTransform = ui::Chip(row, "Tomorrow", Localized("daily.tomorrow"), ui::kBlue)
                               .At({kDiscX, -82})
                               .Hidden()
                               .object();
  view.cardsContainer = ui::Node(row, "Cards").Sized({600, 220}).At({110, 0}).object();
  return view;
}

Handle<DailyRewardsOverviewScreen> AddOverview(bool madeOver) {
  Object& root = NewObject(madeOver ? "DailyRewardsMadeOver" : "DailyRewards");
  ui::SetTheme(root, madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic());
  const auto canvas = ui::ScreenCanvas(root, "DailyRewardsOverview", gameplay::order::kPopup);
  auto& screen = canvas.Add<DailyRewardsOverviewScreen>();
  ui::Dimmer(canvas);

  const auto content = ui::Node(canvas, "Content");
  // The entrance scales Content and not the canvas, so the dimmer behind the panel keeps its full
  // size.
  auto& entrance = content.Add<core::UiScaleAnimationView>();
  entrance.duration = 0.3f;
  auto& sequence = canvas.Add<core::AnimationSequenceController>();
  sequence.sequence = {entrance};
  screen.animationSequenceController = sequence;

  if (madeOver) ui::Rays(content, 1500, ui::kGold.WithAlpha(0.25f)).At({0, 640});
  // Its foot clear of the banner.
  const auto panel = ui::Panel(content, "Calendar").Centered(kPanelSize).At({0, -16});
  ui::Title(panel, Localized("daily.title"), madeOver ? ui::kViolet : ui::kBlue);
  screen.clickToCloseButton = ui::CloseButton(panel, "CloseDailyRewards");
  screen.streakText = ui::Paragraph(panel, "Streak", "", 44).Sized({760, 60}).At({0, 640});

  // The first day at the bottom: the line fills upwards as the days go by.
  const auto column = ui::Column(panel, "Days", 0).Sized({880, 5 * kRowHeight}).At({0, -90});
  // Filled by index while counting down: the last day is created first and lands on top, yet
  // rowViews[0] is still the first day. The column above has room for five rows of 250, 1250 in
  // all, so more days need a taller one.
  std::vector<Handle<DailyRewardsRowView>> rows(DailyRewardsController::TotalDayCount);
  for (int day = DailyRewardsController::TotalDayCount - 1; day >= 0; --day) {
    rows[day] = AddRow(column, day);
  }
  screen.rowViews = std::move(rows);

  // In front of everything, the close button too.
  screen.blocker =
      ui::Box(canvas, "Blocker", kWhite.WithAlpha(0), 0).Stretched().Blocking().Hidden().object();
  canvas.Hidden();
  return screen;
}

}  // namespace

void BuildDailyRewards(GameScene& scene) {
  auto& controller = scene.AddManager<DailyRewardsController>("DailyRewardsController");
  controller.settings = DailyRewardsSettingsModel::Load();
  // Both lookups run once, here, and cover inactive objects too, so the reward handler and the
  // notification controller have to be in the scene by now.
  controller.rewardHandler = Find<AbstractRewardHandler>(Inactive::Include);
  controller.notificationController = Find<NotificationController>(Inactive::Include);
  controller.mainMenuScreen = AddMainMenuScreen(scene, false);
  controller.mainMenuScreenUIMakeover = AddMainMenuScreen(scene, true);
  controller.overviewScreen = AddOverview(false);
  controller.overviewScreenUIMakeover = AddOverview(true);
  controller.rewardSettings = CardTemplates();
  controller.chooseRewardScreen = BuildChooseRewardScreen();
}

}  // namespace dorvent::liveops
