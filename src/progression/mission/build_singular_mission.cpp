/*
 * Builds everything the singular mission shows and connects it to the game. BuildSingularMission
 * creates the manager, lends it the config and the level generator's data, and then has the
 * indicator, the run's counter, the win burst and two win panels made, one for each look. The
 * first three builders leave their handles in the mission, while the panels register as features
 * of the end screen manager. Event listeners come last, when the handles they may need are in
 * place.
 */
#include "progression/mission/build_singular_mission.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "engine/ui/kit.h"
#include "engine/ui/particles.h"
#include "gameplay/level/level_generation.h"
#include "progression/mission/mission_status.h"
#include "progression/mission/singular_mission.h"
#include "progression/mission/singular_mission_win_screen.h"
#include "screens/win/end_screen_manager.h"
#include "screens/win/win_screen.h"

namespace dorvent::progression {
namespace {

// The indicator, under the level's progress on the menu, narrow enough to leave room for the
// menu's badges at both sides.
constexpr Vec2 kIndicatorSize{660, 210};
// Measured down from the top edge of the screen, where the indicator is anchored.
constexpr float kIndicatorY = -590;

// The counter during the run, at the left edge under the multiplier.
constexpr Vec2 kStatusSize{440, 150};
constexpr float kStatusY = -560;
// The x of the panel's centre, from the screen's left edge: 220 + 24 = 244 leaves a gap of 24
// beside the panel.
constexpr float kStatusShownX = kStatusSize.x / 2 + 24;
/// Only the icon at its right end is left in sight.
constexpr float kStatusTuckedX = -kStatusSize.x / 2 + 110;
// At -220 - 30 = -250 the panel's right edge lies 30 outside the screen.
constexpr float kStatusHiddenX = -kStatusSize.x / 2 - 30;

// The panel on the win screen, between the reward and the continue button.
constexpr Vec2 kPanelSize{860, 510};
/// The made-over panel sits 50 lower within it.
constexpr float kPanelSlotY = -250;
// Being 80 narrower than the panel, it leaves 40 at each side, which AddPanel reuses as the margin
// below it.
constexpr Vec2 kRewardSize{780, 100};
// Measured from the panel's centre; AddPanel turns it into an offset from the top edge.
constexpr float kRewardY = -42;

constexpr Color kFailRed = ui::kRed;

// Starts and ends at 1 with a peak of 1.25 at 0.4, so whatever it scales returns to its own size.
Curve PopCurve() {
  return {{0, 1}, {0.4f, 1.25f, Ease::OutQuad}, {1, 1, Ease::InOutSine}};
}

// Disc and mark are children of the returned plate, so switching the plate on or off takes the
// whole icon along. The mark scales with it: a size of 96 gives about 60.
Object& AddResultIcon(Object& parent, std::string name, ui::Icon icon, Color color, float size) {
  const auto plate = ui::Picture(parent, std::move(name), ui::Icon::Glow, size).Colored(color);
  ui::Box(plate, "Disc", color, size / 2).Stretched();
  ui::Picture(plate, "Mark", icon, size * 0.62f);
  return plate;
}

void BuildIndicator(SingularMission& mission) {
  // Beneath the menu's own canvases, so that the badges and the floating offers stay in sight and
  // within reach over it.
  const auto canvas = ui::ScreenCanvas("MissionIndicator", gameplay::order::kMenu - 1);
  const auto indicator = ui::Panel(canvas, "Indicator")
                             .Sized(kIndicatorSize)
                             .At(ui::kTop, {0, kIndicatorY})
                             .Blocking(false);
  ui::Chip(indicator, "Heading", Localized("mission.title"), ui::kViolet).At(ui::kTop, {0, 0});
  const auto row = ui::Row(indicator, "Task", 20).Centered({600, 130}).At({0, -14});
  ui::Picture(row, "Target", "🎯", 96);
  mission.MissionIndicatorText =
      ui::Label(row, "Text", "", 50).Sized({480, 120}).Aligned(TextAlign::Left).Wrapped();
  mission.indicator = indicator;
}

void BuildStatus(SingularMission& mission) {
  const auto canvas = ui::ScreenCanvas("MissionStatus", gameplay::order::kHud + 1);
  // Placed at the hidden x from the start, the same value that SlideStartingValue gets below; the
  // two have to agree or the first slide would jump.
  const auto root =
      ui::Node(canvas, "Status").Sized(kStatusSize).At(ui::kTopLeft, {kStatusHiddenX, kStatusY});
  auto& status = root.Add<MissionStatus>();
  status.SlideStartingValue = kStatusHiddenX;
  status.SlideToLeftValue = kStatusTuckedX;
  status.SlideToRightValue = kStatusShownX;
  status.PopCurve = PopCurve();
  status.FailColor = kFailRed;

  ui::Box(root, "Plate", ui::kInk.WithAlpha(0.72f), 40).Stretched();
  // Centred at 176 and 300 wide, it spans 26 to 326, as does the bar below, and stops short of the
  // icon's area, which begins at 330.
  status.Description = ui::Label(root, "Description", "", 34)
                           .Sized({300, 70})
                           .At(ui::kTopLeft, {176, -42})
                           .Aligned(TextAlign::Left);
  const auto bar =
      ui::Bar(root, "Progress", ui::kGold).Sized({300, 34}).At(ui::kBottomLeft, {176, 40});
  // The mission drives the fill alone; the track behind it stays as it is.
  status.ProgressImage = bar.fill;
  status.Counter = ui::Label(bar, "Count", "0", 40).Sized({120, 56});
  // Centred 62 from the right edge and 96 wide, the icons span 14 to 110 from it, which fits the
  // 110 that kStatusTuckedX leaves in sight. A change to one needs the other. Target, tick and
  // cross share this one spot.
  Object& icons = ui::Node(root, "Icons").Centered(Vec2(96)).At(ui::kMiddleRight, {-62, 0});
  ui::Picture(icons, "Target", "🎯", 84);
  status.CompleteIcon = AddResultIcon(icons, "Complete", ui::Icon::Tick, ui::kGreen, 96);
  status.UnCompleteIcon = AddResultIcon(icons, "Failed", ui::Icon::Cross, kFailRed, 96);
  const auto sparkles = ui::Sparkles(icons, ui::kGold);
  // Otherwise the sparkles would go off whenever their object is switched on, and not just when
  // they are played.
  sparkles->playsOnEnable = false;
  sparkles->loops = false;
  status.WinParticle = sparkles;
  mission.Status = status;
}

void BuildWinParticle(SingularMission& mission) {
  // One above the end screen's order, so the burst is drawn over the win screen.
  const auto canvas = ui::ScreenCanvas("MissionWinParticle", gameplay::order::kEndScreen + 1);
  const auto burst = ui::Node(canvas, "Burst").Centered({700, 700});
  mission.WinParticle = ui::StarBurst(burst, 24);
}

void AddPanel(bool madeOver) {
  screens::WinScreen& screen = screens::WinScreen::OfLook(madeOver);
  const auto slot =
      ui::Node(*screen.offers, "MissionSlot").Centered(kPanelSize).At({0, kPanelSlotY});
  const auto root = ui::Node(slot, madeOver ? "SingularMissionUIMakeover" : "SingularMission")
                        .Sized(kPanelSize)
                        .At({});
  auto& panel = root.Add<SingularMissionWinScreen>();
  // The made-over panel grows its first child; the classic one grows itself.
  const auto content = ui::Panel(root, "Content").Stretched();
  if (madeOver) content.Hidden();
  ui::Title(content, Localized("mission.title"), ui::kViolet);

  // Hung from the top, so that they keep their places in a panel that gives up the video
  // button's room.
  const float top = kPanelSize.y / 2;
  // With top at 255 the offset is 108 - 255 = -147, so the box spans 52 to 242 below the panel's
  // top edge. The reward box follows at 247 to 347.
  const auto info =
      ui::Box(content, "Info", ui::kMist, 36).Sized({780, 190}).At(ui::kTop, {0, 108 - top});
  panel.InfoBackground = info;
  panel.MissionText =
      ui::Label(info, "Text", "", 46).Sized({700, 100}).At({0, 44}).Wrapped().Plain();
  // Spans -330 to 210 around the box's centre, which leaves room for the result icons at 245 to
  // 345.
  const auto bar = ui::Bar(info, "Progress", ui::kGold).Sized({540, 50}).At({-60, -52});
  bar.track->color = ui::kInk.WithAlpha(0.18f);
  panel.StatusProgress = bar.fill;
  panel.StatusCount = ui::Label(bar, "Count", "0", 48).Sized({160, 70});
  Object& icons = ui::Node(info, "Icons").Centered(Vec2(100)).At({295, -52});
  panel.CompleteIcon = AddResultIcon(icons, "Complete", ui::Icon::Tick, ui::kGreen, 100);
  panel.UnCompleteIcon = AddResultIcon(icons, "Failed", ui::Icon::Cross, kFailRed, 100);

  const auto reward = ui::Box(content, "Reward", ui::kCream, 36)
                          .Sized(kRewardSize)
                          .At(ui::kTop, {0, kRewardY - top});
  panel.RewardBackground = reward;
  panel.RewardText = ui::Label(reward, "Caption", Localized("mission.reward"), 44)
                         .Sized({320, 90})
                         .At({-200, 0})
                         .Plain();
  // The icon, the gap and the label take 86 + 12 + 260 = 358 of the row's 360.
  const auto amount = ui::Row(reward, "Amount", 12).Centered({360, 100}).At({190, 0});
  panel.coinIconUIMakeover = ui::CoinIcon(amount, 86);
  // The handle is set in both looks, but the classic panel keeps its coin switched off.
  if (!madeOver) panel.coinIconUIMakeover->SetActive(false);
  panel.RewardAmount = ui::Label(amount, "Coins", "", 64).Sized({260, 90}).Aligned(TextAlign::Left);
  // Lies across the same box as the caption and the amount, so showing it together with them would
  // put text on text.
  panel.IncompleteText =
      ui::Label(reward, "Failed", Localized("mission.failed"), 50).Sized({740, 100});

  panel.RewardedVideoButton = ui::VideoButton(content, "WatchMission", Localized("mission.double"))
                                  .Sized({480, 110})
                                  .At(ui::kBottom, {0, 80})
                                  .OnClick(panel, &SingularMissionWinScreen::ShowRewardedVideo);

  // Down to a margin under the reward like the one at its sides.
  const float margin = (kPanelSize.x - kRewardSize.x) / 2;
  // The height the panel can give up without the button: 255 - 42 - 50 = 163 lies under the
  // reward, and less the margin of 40 that makes 123.
  panel.roomForVideo = top + kRewardY - kRewardSize.y / 2 - margin;
  panel.CompleteMissionColor = ui::kCream;
  panel.CompleteMissionColor2 = Color::Hex(0xd9f7df);
  panel.InCompleteMissionColor = ui::kMist;
  panel.InCompleteMissionColor2 = Color::Hex(0xffe0e5);
  panel.CompleteTextColor = ui::kInk;
  panel.InCompleteTextColor = Color::Hex(0xc2203f);
  panel.PopCurve = PopCurve();
  panel.FillCurve = Curve::Between(0, 1, Ease::OutQuad);
  // Both panels are registered, whichever look is active, each with the feature type of its own
  // look. AddPanel appends without checking, so a second call for a look would register it twice.
  auto& manager = Require<screens::EndScreenManager>();
  if (madeOver) {
    panel.endScreenFeatureSingularUIMakeover = root.Add<EndScreenFeatureSingularUIMakeover>();
    manager.features.push_back(panel.endScreenFeatureSingularUIMakeover);
  } else {
    panel.endScreenFeature = root.Add<EndScreenFeatureSingular>();
    manager.features.push_back(panel.endScreenFeature);
  }
}

}  // namespace

void BuildSingularMission(GameScene& scene) {
  // With the feature off nothing is made at all: no manager, no panels, no listeners.
  if (!FeatureManager::Config().SingularMission.IsEnabled()) return;
  auto& mission = scene.AddManager<SingularMission>("SingularMission");
  mission.config = &Shared<SingularMissionConfigAsset>().config;
  // The generator is found even if its object is inactive at this point.
  auto& generator = Require<gameplay::LevelGeneration>(Inactive::Include);
  // Pointers into the generator, not copies, so the mission sees what the generator holds at the
  // time of reading. The generator has to outlive the mission's use of them.
  mission.census = &generator.SliceTargetData;
  mission.chunkPoints = &generator.ChunkPoints;
  BuildIndicator(mission);
  BuildStatus(mission);
  BuildWinParticle(mission);
  AddPanel(false);
  AddPanel(true);

  // Registered after the builders, so that Setup cannot run on a mission whose handles are still
  // empty.
  core::Listen(Events().OnLevelGenerated, mission, &SingularMission::Setup);
  core::Listen(Events().OnLevelStart, mission, &SingularMission::OnLevelStart);
  core::Listen(Events().OnGameSuccess, mission, &SingularMission::OnGameSuccess);
}

}  // namespace dorvent::progression
