/*
 * Builds the objects of the older daily rewards in code and wires their components together
 * through handles. The streak and the panel sit on one holder under the menu, and a popup canvas
 * below it carries the strip, the reward panel and the skipped-day card. The badge hangs on the
 * scene's right side instead, and reaches the panel through a handle. Texts and pictures that
 * depend on the streak start empty, and DayIcon and DailyRewardsPanel fill them at run time.
 */
#include "liveops/first_daily_rewards/build_first_daily_rewards.h"

#include "core/localization/localized.h"
#include "engine/ui/kit.h"
#include "liveops/first_daily_rewards/daily_rewards.h"
#include "liveops/first_daily_rewards/daily_rewards_panel.h"
#include "liveops/first_daily_rewards/day_icon.h"
#include "liveops/first_daily_rewards/reward_panel.h"
#include "liveops/rewards/reward_catalogue.h"
#include "liveops/rewards/reward_handler.h"
#include "shop/knives/shop_data.h"
#include "shop/trails/trail_catalogue.h"

namespace dorvent::liveops {
namespace {

// Four ordinary days and the last one take 4 * 168 + 200 = 872 of the row's width of 940, which
// leaves 68 for the gaps. A wider day or a longer streak has to fit the same sum.
constexpr Vec2 kDaySize{168, 250};
constexpr Vec2 kLastDaySize{200, 290};

/// A knife of the shop, or a trail of the daily ones, by its ID.
ui::Sprite PictureOf(const Reward& reward) {
  if (reward.Type == RewardType::Skin) {
    const auto shop = RewardHandler::CurrentShopData();
    // There may be no shop data, or no item with this ID; both end in an empty sprite.
    const auto item = shop ? shop->GetItemByInitialId(reward.SkinId) : nullptr;
    return item ? item->MyIconSprite() : ui::Sprite{};
  }
  // Whatever is not a skin is looked up here, and the first trail with the ID wins.
  for (const auto& trail : Shared<shop::TrailCatalogue>().Settings().rewardTrailItems) {
    if (trail->id == reward.SkinId) return trail->icon;
  }
  return {};
}

// Builds one day's cell and hands its parts to a DayIcon. The colours set here are a palette by
// state, from which the icon picks at each Refresh.
DayIcon& AddDay(Object& row, int day, bool last) {
  const Vec2 size = last ? kLastDaySize : kDaySize;
  const auto container = ui::Node(row, fmt::format("Day{}", day)).Sized(size);
  auto& icon = container.Add<DayIcon>();
  icon.isLastDay = last;
  icon.pictureOf = PictureOf;
  icon.ObtainedImageColor = kWhite.WithAlpha(0.55f);
  icon.WaitingImageColor = kWhite;
  icon.FutureImageColor = kWhite;
  icon.ObtainedTextColor = ui::kSlate;
  icon.WaitingTextColor = ui::kInk;
  icon.FutureTextColor = ui::kInk;
  icon.WaitingBackgroundColor = ui::kCream;
  icon.OtherBackgroundColor = ui::kMist;
  icon.BackgroundContainer = container;
  icon.Border = ui::Frame(container, "Border", ui::kGold, DayIcon::kBorderPadding * 2, 30);
  // The last day is cream from the start because DayIcon leaves its background alone in every
  // state; the others are recoloured by state.
  icon.Background = ui::Box(container, "Background", last ? ui::kCream : ui::kMist, 28)
                        .Stretched({DayIcon::kBorderPadding, DayIcon::kBorderPadding,
                                    DayIcon::kBorderPadding, DayIcon::kBorderPadding});
  icon.DayLabel = ui::Label(container, "DayLabel", "", 34)
                      .Plain(ui::kInk)
                      .Sized({size.x - 16, 48})
                      .At(ui::kTop, {0, -36});
  // The picture and the coin label share the middle of the cell. DayIcon::Refresh shows one and
  // hides the other, by the reward's type.
  icon.Visual = ui::Picture(container, "Visual", {}, size.x - 30).At({0, -6});
  icon.CoinLabel = ui::Label(container, "CoinLabel", "", 34)
                       .Plain(ui::kInk)
                       .Sized({size.x - 12, 56})
                       .At({0, -12});
  const auto status =
      ui::Box(container, "Status", ui::kGreen, ui::kRound).Sized({64, 64}).At(ui::kBottom, {0, 44});
  ui::Picture(status, "Tick", ui::Icon::Tick, 42);
  icon.Status = status;
  return icon;
}

// Fills in daysPanel, which AddSkippedDayPanel copies later, so this has to run first.
void AddStrip(Object& screen, DailyRewardsPanel& panel) {
  Object& strip = ui::Panel(screen, "DaysPanel").Centered({1000, 760}).At({0, 60});
  panel.daysPanel = strip;
  ui::Title(strip, Localized("daily.title"));
  ui::Picture(strip, "Gift", "🎁", 170).At({0, 200}).Bobbing();
  const auto row = ui::Row(strip, "DaysContainer", 14).Centered({940, 300}).At({0, -40});
  // Icons are matched to rewards by position, so the first one pushed shows the first entry of the
  // settings.
  for (int day = 1; day <= DailyRewards::kStreakLength; ++day) {
    panel.days.push_back(AddDay(row, day, day == DailyRewards::kStreakLength));
  }
  // Left empty because DailyRewardsPanel::Update rewrites the countdown all the time.
  panel.TimeTitle = ui::Chip(strip, "TimeTitle", "").Sized({620, 76}).At(ui::kBottom, {0, 96});
  panel.closeButton =
      ui::CloseButton(strip, "CloseDaily").OnClick(panel, &DailyRewardsPanel::ClosePanel);
}

void AddRewardPanel(Object& screen, DailyRewardsPanel& panel, const DailyStreakSettings&) {
  Object& holder = ui::Node(screen, "RewardPanel");
  auto& reward = holder.Add<RewardPanel>();
  panel.rewardPanel = reward;
  // Only the address is kept, so the shared catalogue's category has to outlive the panel.
  reward.SkinRewards = &Shared<RewardCatalogue>().Category("FirstDailySkins");
  reward.pictureOf = PictureOf;
  reward.bg = ui::Dimmer(holder, 0.5f);
  Object& card = ui::Panel(holder, "DayReward").Centered({860, 1040});
  reward.panel = card;
  ui::Title(card, Localized("daily.today"));
  ui::Rays(card, 760, ui::kGold.WithAlpha(0.45f)).At({0, 170});
  ui::Sparkles(card, ui::kGold).Centered({640, 420}).At({0, 170});
  reward.icon = ui::Picture(card, "Icon", {}, 300).At({0, 170}).Pulsing(0.04f);
  reward.amountLabel = ui::Label(card, "Amount", "", 110).At({0, -80});
  // The confetti is attached to this hidden node, so it comes and goes with it.
  reward.Dots = ui::Node(card, "Dots").Hidden();
  ui::ConfettiRain(*reward.Dots);

  const auto buttons = ui::Column(card, "Buttons", 26).Sized({700, 360}).At(ui::kBottom, {0, 200});
  reward.doubleButton = ui::VideoButton(buttons, "DoubleDaily", Localized("daily.double"))
                            .Sized({600, 160})
                            .OnClick(reward, &RewardPanel::DoubleAmount);
  reward.closeButton =
      ui::TextButton(buttons, "CollectDaily", Localized("common.claim"), ui::kGreen)
          .Sized({520, 140})
          .OnClick(reward, &RewardPanel::HidePanel);
}

void AddSkippedDayPanel(Object& screen, DailyRewardsPanel& panel) {
  Object& card = ui::Panel(screen, "SkippedDay").Centered({860, 760}).At({0, 60});
  auto& skipped = card.Add<SkippedDayPanel>();
  panel.skippedPanel = skipped;
  // Copies the handle as it stands now; before AddStrip it would still be empty.
  skipped.hiddenElements = {panel.daysPanel};
  ui::Title(card, Localized("daily.title"));
  ui::Picture(card, "Clock", "⏰", 200).At({0, 150}).Wiggling(6);
  skipped.label = ui::Label(card, "Label", Localized("daily.missed"), 60).Plain().At({0, -50});
  ui::TextButton(card, "RestartStreak", Localized("daily.start_again"), ui::kGreen)
      .Sized({560, 150})
      .At(ui::kBottom, {0, 130})
      .OnClick(skipped, &SkippedDayPanel::RevertToInitialStreak);
}

void AddBadge(GameScene& scene, DailyRewardsPanel& panel) {
  // On the right, where the promotional slot leaves room under it.
  const auto badge = ui::Badge(scene.rightBadges, "DailyButton", "🎁", Localized("daily.badge"));
  // Has to sit on the badge itself, as its OnStart looks for the ui::Button on its own object.
  auto& button = badge.Add<DailyHomeScreenBtn>();
  button.panel = panel;
  button.dot = badge.dot;
  // Under the badge's caption, where the calendar keeps its days in a row.
  panel.TimeButton = ui::Chip(badge, "TimeButton", "").Sized({170, 46}).At(ui::kBottom, {0, -50});
  panel.TimeButton->format.size = 28;
}

}  // namespace

// The panel component lives on the holder and not on the screen, so closing the strip turns off
// the screen without turning off the panel's own object. The badge lies outside the holder and
// therefore checks the feature switch for itself.
void BuildFirstDailyRewards(GameScene& scene) {
  const DailyStreakSettings settings = DailyStreakSettings::Load();
  Object& holder = scene.menu.AddChild("DailyRewards");
  auto& streak = holder.Add<DailyRewards>();
  // DailyRewards::OnCreate copies this list into its working one, so it has to be filled before
  // that runs.
  streak.Rewards = settings.rewards;
  auto& panel = holder.Add<DailyRewardsPanel>();
  panel.dailyRewards = streak;
  panel.stillNeedToAwardToday = settings.stillNeedToAwardToday;

  Object& screen = ui::ScreenCanvas(holder, "Screen", gameplay::order::kPopup);
  panel.screen = screen;
  ui::Dimmer(screen);
  AddStrip(screen, panel);
  AddRewardPanel(screen, panel, settings);
  AddSkippedDayPanel(screen, panel);
  AddBadge(scene, panel);
}

}  // namespace dorvent::liveops
