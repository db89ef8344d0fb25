/*
 * Builds the word quest into a scene: the quest manager, its prize handler, the popup with the
 * word, the reward panel and the step on the win screen. The two canvases are made first as hidden
 * pieces with their handles filled in, then tied to the quest, which drives them later.
 * BuildWordQuest registers the quest for initialization last, when what its setup reads is in
 * place.
 */
#include "progression/word_quest/build_word_quest.h"

#include "core/boot/game_initializer.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/values/game_values.h"
#include "engine/scene/shared.h"
#include "engine/ui/kit.h"
#include "liveops/rewards/reward_handler.h"
#include "progression/word_quest/word_quest.h"
#include "progression/word_quest/word_quest_data.h"
#include "progression/word_quest/word_quest_popup.h"
#include "progression/word_quest/word_quest_reward_panel.h"
#include "screens/win/end_screen_manager.h"

namespace dorvent::progression {
namespace {

/// Words are no longer than this.
constexpr int kMostLetters = 8;
// Eight tiles side by side take 832 of the plate's 900 units, which leaves 68 for the gaps and the
// margins.
constexpr Vec2 kTileSize{104, 120};
/// Low on the screen, clear of the goals down the left and of the praise for cuts above it, and out
/// of sight below it.
constexpr float kPopupInY = 380;
// Measured from the bottom edge: content 170 high and centred here has its top at -115, out of
// sight.
constexpr float kPopupOutY = -200;
/// On the menu, the hint to tap and the tabs fill the foot of the screen: the word waits under the
/// level's heading instead, in the home that the mission's card takes on the levels without a
/// letter, low enough to clear the classic look's panel of worlds under the heading, and small
/// enough that the longest word keeps clear of the badges at its sides.
constexpr float kPopupMenuY = -575;
// At this scale the plate of 900 units comes to 720.
constexpr float kPopupMenuScale = 0.8f;
constexpr int kPopupOrder = gameplay::order::kHud + 1;
/// Over the win screen, whose continue button it covers with one of its own in the same place.
constexpr int kRewardOrder = gameplay::order::kEndScreen + 1;
constexpr float kContinueY = -665;
// Panel and button are placed from the middle of the screen. The panel, 940 high, reaches down to
// -350, and the button, 144 high, up to -593, so they stay apart.
constexpr float kPanelY = 120;
constexpr float kWordY = 210;
// The word and the prize are placed from the middle of the panel: -120 here and the panel's own
// 120 put the prize at the centre of the screen.
constexpr float kPrizeY = -120;

// The sockets are empty nodes that only mark places for the popup: in the run, out of sight and on
// the menu.
WordQuestPopup& BuildPopup(const ui::Theme& theme) {
  const auto canvas = ui::ScreenCanvas("WordQuest", kPopupOrder, theme);
  auto& popup = canvas.Add<WordQuestPopup>();
  popup.inSocket = ui::Node(canvas, "InSocket").At(ui::kBottom, {0, kPopupInY}).object();
  popup.outSocket = ui::Node(canvas, "OutSocket").At(ui::kBottom, {0, kPopupOutY}).object();
  popup.menuSocket = ui::Node(canvas, "MenuSocket")
                         .At(ui::kTop, {0, kPopupMenuY})
                         .Scaled(kPopupMenuScale)
                         .object();
  Values().gameStarted.MyValueChanged.Add(popup, &WordQuestPopup::FollowRun);
  // Starts at the same place as the out socket, so the first slide in begins below the screen.
  const auto content =
      ui::Node(canvas, "Content").Centered({900, 170}).At(ui::kBottom, {0, kPopupOutY});
  popup.content = content.object();
  popup.plate = ui::Box(content, "Plate", ui::kInk.WithAlpha(0.75f), 44).Centered({900, 160});
  // The tiles are all made now and hidden, with a placeholder letter. Their order in the list is
  // the order they are made in.
  for (int i = 0; i < kMostLetters; ++i) {
    const auto tile = ui::Box(content, "Tile", ui::kMist, 26).Centered(kTileSize).Hidden();
    const auto letter = ui::Label(tile, "Letter", "A", 88).Stretched().Plain(ui::kInk);
    popup.tiles.push_back({tile, letter});
  }
  // The target is a child of the content and moves with it; the flying letter hangs on the canvas,
  // so it can cross the screen on its own and does not vanish with the content.
  popup.pickupTargetRect = ui::Node(content, "PickupTarget");
  popup.pickupText =
      ui::Label(canvas, "FlyingLetter", "A", 180).Centered({240, 240}).Colored(ui::kGold).Hidden();
  // Only the content is switched off: the popup component sits on the canvas, which stays active.
  content.object().SetActive(false);
  return popup;
}

// Three effects share one node behind the prize's position. None of them plays when enabled, so
// showing the panel does not set them off by itself.
void AddPrizeParticles(Object& panel, WordQuestRewardPanel& reward) {
  const auto burst = ui::Node(panel, "PrizeParticles").Centered({1000, 1000}).At({0, kPrizeY});
  const auto confetti = ui::Confetti(burst);
  confetti->playsOnEnable = false;
  confetti->count = 60;
  reward.skinParticle = confetti;
  const auto stars = ui::Sparkles(burst, ui::kGold);
  stars->motion = ui::ParticlesLook::Motion::Burst;
  stars->sprite = ui::Icon::Star;
  stars->playsOnEnable = false;
  stars->count = 20;
  stars->size = 54;
  reward.skinParticle_2 = stars;
  const auto twinkle = ui::Sparkles(burst, kWhite);
  twinkle->playsOnEnable = false;
  twinkle->loops = true;
  reward.skinParticle_3 = twinkle;
}

WordQuestRewardPanel& BuildRewardPanel(bool madeOver, const ui::Theme& theme) {
  const auto canvas = ui::ScreenCanvas(madeOver ? "WordQuestRewardUIMakeover" : "WordQuestReward",
                                       kRewardOrder, theme);
  // The fade group is on the root, so the dimmer, the panel and the button below it fade as one.
  const auto root = ui::Node(canvas, "Root").Stretched().Faded(1);
  auto& reward = root.Add<WordQuestRewardPanel>();
  reward.myCanvas = canvas.object();
  reward.canvasGroup = root;
  ui::Dimmer(root, 0.72f);

  const auto panel = ui::Panel(root, "WordQuestPanel").Centered({880, 940}).At({0, kPanelY});
  ui::Title(panel, Localized("words.complete"), ui::kViolet);
  reward.inSocket = ui::Node(panel, "InSocket").At({0, kWordY}).object();
  // Off to the left: the word's box is 720 wide, so its right edge is at -940 here, well past the
  // panel's edge at -440.
  reward.outSocket = ui::Node(panel, "OutSocket").At({-1300, kWordY}).object();

  reward.godRayImage = ui::Rays(panel, 820, ui::kGold.WithAlpha(0.35f)).At({0, kPrizeY});
  reward.rewardImage = ui::Picture(panel, "Prize", {}, 400).At({0, kPrizeY});
  AddPrizeParticles(panel, reward);
  const auto amount = ui::Row(panel, "CoinAmount", 16).Centered({600, 110}).At({0, -360});
  reward.coinAmount = ui::Label(amount, "Amount", "", 96).Sized({400, 110}).Colored(ui::kGold);

  const auto word =
      ui::Box(panel, "WordBackground", ui::kBlue, 40).Centered({720, 170}).At({0, kWordY});
  reward.wordBackgroundTransform = word.object();
  reward.wordText = ui::Label(word, "Word", "", 120).Stretched({24, 10, 24, 10}).Colored(ui::kGold);
  const auto sparks = ui::Sparkles(word, ui::kGold);
  sparks->playsOnEnable = false;
  sparks->count = 24;
  reward.wordBackgroundParticle = sparks;

  // A child of the root and not of the panel, so its place on the screen does not depend on the
  // panel's.
  ui::TextButton(root, "Continue", Localized("common.continue"))
      .Sized({500, 144})
      .At({0, kContinueY})
      .OnClick(reward, &WordQuestRewardPanel::OnContinueClicked);
  // Here the whole canvas is switched off, after the handles are filled in; myCanvas is the handle
  // to switch it back on.
  canvas.object().SetActive(false);
  return reward;
}

}  // namespace

void BuildWordQuest(GameScene& scene) {
  // With the feature off nothing is added, so WordQuest::Instance finds no quest from here.
  if (!WordQuest::IsFeatureActive()) return;
  const bool madeOver = core::IsUIMakeoverActive();
  const ui::Theme theme = madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic();
  // The quest, the prize handler and the reward panel keep pointers into this asset, so it has to
  // outlive them.
  const WordQuestAsset& asset = Shared<WordQuestAsset>();

  auto& quest = scene.AddManager<WordQuest>("WordQuest");
  quest.isUIMakeoverVersion = madeOver;
  quest.wordQuestData = &asset.data;

  auto& prizes = quest.object().Add<WordQuestPrizeHandler>();
  prizes.wordQuestConfig = &asset.config;
  prizes.rewardHandler = Require<liveops::RewardHandler>();
  prizes.skinRewards = asset.skinRewards;
  quest.wordQuestPrizeHandler = prizes;

  WordQuestPopup& popup = BuildPopup(theme);
  quest.wordQuestPopup = popup;
  quest.myCanvas = popup.object();
  WordQuestRewardPanel& reward = BuildRewardPanel(madeOver, theme);
  reward.wordQuestConfig = &asset.config;
  reward.wordQuestPrizeHandler = prizes;
  quest.wordQuestRewardPanel = reward;

  // Step and quest point at each other: the step asks the quest to show the reward, and the quest
  // ends the step when there is none.
  auto& step = quest.object().Add<EndScreenFeatureWordQuest>();
  step.wordQuest = quest;
  quest.endScreenFeature = step;
  Require<screens::EndScreenManager>().features.push_back(step);

  core::Listen(Events().OnGameFailed, quest, &WordQuest::OnGameFailed);
  core::Listen(Events().OnGameSuccess, quest, &WordQuest::OnGameSuccess);
  // Kept after the wiring above: the quest's setup reads the word data and fills the popup.
  scene.initializer.AddStep(quest);
}

}  // namespace dorvent::progression
