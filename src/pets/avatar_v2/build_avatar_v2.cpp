/*
 * Builds the second generation's pet screen in code and hands its parts to the pet manager.
 * `BuildSecondGeneration` makes the pet first, then the screen around it, then the egg screen, the
 * food counter, the win screen's panel and the menu's badge. The small helpers each add one group
 * of widgets to the canvas and leave handles to them in the public fields of `AvatarUI`, which
 * works with them from then on. What happens later comes through the listeners bound here to
 * buttons and events. Steps rely on earlier ones: the strip reads the pet's sets, and the counter
 * joins a list that the screen already holds.
 */
#include "pets/avatar_v2/build_avatar_v2.h"

#include "core/displays/warning_pop_up.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/values/game_values.h"
#include "engine/animation/animator.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/kit.h"
#include "pets/avatar_ui/avatar_level_up_pop_up.h"
#include "pets/avatar_ui/avatar_reward_pop_up.h"
#include "pets/avatar_v2/avatar_ui_item.h"
#include "pets/avatar_v2/end_screen_ui.h"
#include "pets/avatar_v2/food_gameplay_screen.h"
#include "pets/avatar_v2/pet_button_v2.h"
#include "pets/avatar_v2/unlock_pop_up.h"
#include "pets/manager/avatar_v1_controller.h"
#include "pets/manager/pet_parts.h"
#include "pets/manager/pet_screen_parts.h"
#include "pets/tutorials/build_tutorials.h"
#include "screens/coins/coin_anim_script.h"
#include "screens/win/end_screen_manager.h"

namespace dorvent::pets {
namespace {

using avatar_v2::AvatarUI;

/// Above the tab bar, which the screen replaces, and below the coins, which rewards fly into.
constexpr int kScreenOrder = gameplay::order::kTabBar + 1;
constexpr int kCounterOrder = gameplay::order::kMenu + 1;
constexpr float kStripItemWidth = 190;
constexpr float kStripHeight = 230;
// Shared by the last key of both padlock clips and by each item's `_lockClipSeconds`, so clip and
// item agree on the length. Keep it above 0.3, the latest fixed key of the unlock clip.
constexpr float kLockClipSeconds = 0.5f;
const Color kSelected = ui::kGold;
/// The accessory row rests with its right edge here, as its tutorial expects.
constexpr float kAccessoryRowX = 1060;
/// Over the win screen's own continue button, which the dimmer covers.
constexpr float kContinueY = -665;
/// The pet's camera on this screen looks wider and from a little higher than on the first
/// generation's, so that the tallest stages' ears and hats stand clear under the accessory row.
constexpr float kPetFieldOfView = 48;
// Added to the height the camera already has, unlike the field of view, which is replaced.
constexpr float kPetCameraRaise = 0.4f;

// `AddLevelBar` makes the bar and returns its exit button, which is wired here to `Close`: that
// pays what is owed, turns the holder off and saves the game.
void AddTopBar(Object& canvas, AvatarUI& screen) {
  ui::Button& exit = AddLevelBar(canvas, screen);
  exit.onClick.Add(screen, &AvatarUI::Close);
  screen._exitButton = exit;

  const auto maxed = ui::Box(canvas, "MaxLevel", ui::kGold, ui::kRound)
                         .Centered({460, 110})
                         .At(ui::kTop, {0, -250})
                         .Raised()
                         .Hidden();
  ui::Label(maxed, "Max", Localized("pets.v2_max_level"), 64);
  screen._maxLevelHolder = maxed;
  screen._currentBonusCash = ui::Chip(canvas, "Bonus", Localized("pets.v2_bonus", 10), ui::kGreen)
                                 .Sized({340, 76})
                                 .At(ui::kTop, {0, -470});
}

// Two alternatives share one holder: the button held to feed, and the treat for a video, which
// starts hidden. Each has its own node as the place its food starts from, so the flights can
// differ.
void AddFeeding(Object& canvas, AvatarUI& screen) {
  const auto buttons =
      ui::Node(canvas, "FoodButtons").Centered({1000, 200}).At(ui::kBottom, {0, 300});
  screen._foodButtonHolder = buttons;

  const auto hold = ui::Node(buttons, "FeedHolder");
  const auto feed =
      ui::TextButton(hold, "Feed", Localized("pets.feed"), ui::kGreen).Sized({600, 190}).At({0, 0});
  feed->squashes = true;
  // Press and release are both reported, since feeding depends on how long the button is held and
  // not on a click.
  feed->onPress.Add(screen, [&screen] { screen.OnHoldFeed(true); });
  feed->onRelease.Add(screen, [&screen] { screen.OnHoldFeed(false); });
  screen._holdToFeedButton = feed;
  // The words move up to 22 and right to 40, which leaves room for the count below at -48 and the
  // fork on the left at -210.
  feed.label->object().SetLocalPosition({40, 22, 0});
  ui::Picture(feed, "Fork", "🍴", 96).At({-210, 10});
  screen._foodText = ui::Chip(feed, "FoodCount", "0/10").Sized({200, 56}).At({40, -48});
  screen._foodObjectLocation = ui::Node(hold, "FoodFrom").Centered({10, 10}).At({-200, 120});

  const auto treat = ui::Node(buttons, "SpecialFoodHolder").Hidden();
  const auto special = ui::VideoButton(treat, "SpecialFood", Localized("pets.v2_special_food"))
                           .Sized({600, 190})
                           .At({0, 0});
  special.label->object().SetLocalPosition({60, -40, 0});
  screen._specialFoodButton = special;
  // Above the words, with room between.
  screen._specialFoodButtonImage = ui::Picture(special, "Treat", "🍰", 76).At({60, 48});
  screen._specialFoodObjectLocation = ui::Node(treat, "TreatFrom").Centered({10, 10}).At({0, 120});
  const auto sparkle = ui::Sparkles(canvas, ui::kGold).Centered({500, 500}).At({0, 0});
  sparkle->loops = true;
  sparkle.object().SetActive(false);

  // A name and a function that fills a root object, not a finished object: the picture is made
  // when the function is run.
  screen._foodObjectPrefab = {"FoodItem",
                              [](Object& root) { ui::Picture(root, "Food", "🍎", 84); }};
  screen._levelItemSprites = {"🍎", "🍊", "🍉", "🍓", "🍌", "🍇"};
  // The button's list below holds the first three of these in the same order, so an index into the
  // shorter list means the same treat in both.
  screen._specialFoodSprites = {"🍰", "🧁", "🍩", "🍭"};
  screen._specialFoodButtonSprites = {"🍰", "🧁", "🍩"};
  screen._emoticons = {"😋", "😊"};
}

// The offer takes the same place as the food buttons, 300 above the bottom, so showing both at
// once would lay one over the other. Inside it the price in coins and the video are again two
// holders, with the video hidden at first.
void AddEggOffer(Object& canvas, AvatarUI& screen) {
  const auto offer =
      ui::Node(canvas, "BuyEgg").Centered({1000, 220}).At(ui::kBottom, {0, 300}).Hidden();
  screen._buyEggHolder = offer;
  const auto coins = ui::Node(offer, "CoinsHolder");
  const auto buy = ui::TextButton(coins, "BuyEgg", Localized("pets.v2_buy_egg"), ui::kGreen)
                       .Sized({600, 190})
                       .At({0, 0});
  buy.label->object().SetLocalPosition({0, 34, 0});
  const auto price = ui::Row(buy, "Price", 12).Centered({400, 70}).At({0, -44});
  ui::CoinIcon(price, 60);
  screen._eggUnlockCostTMP = ui::Label(price, "Cost", "2000", 56).Sized({260, 70});
  screen._eggUnlockButton = buy;

  const auto video = ui::Node(offer, "VideoHolder").Hidden();
  screen._eggUnlockRVButton =
      ui::VideoButton(video, "EggVideo", Localized("pets.v2_get_egg")).Sized({600, 190}).At({0, 0});
}

// Returns the holder and not the popup component, because the screen's `levelUpPopUp` is the
// object to turn on and off. The canvas group on the same object lets the whole popup fade as one.
Object& AddLevelUpPopUp(Object& canvas, AvatarUI& screen) {
  const auto holder = ui::Node(canvas, "LevelUpPopUp");
  screen._popUpCanvasGroup = &holder.object().GetOrAdd<ui::Group>();
  ui::Dimmer(holder, 0.6f);
  const auto panel = ui::Panel(holder, "EvolvePanel").Centered({880, 1120}).At({0, 40});
  ui::Title(panel, Localized("pets.evolve_title"), ui::kOrange);
  auto& popup = holder.Add<AvatarLevelUpPopUp>();
  popup._avatarUIV2 = screen;
  // Raised over the bonuses of this stage and the next.
  AddEvolutionStages(panel, popup, 50);
  // The two bonuses stand in columns at -200 and 200, this stage's on the left and the next one's
  // on the right.
  popup._currentBonusText = ui::Chip(panel, "CurrentBonus", Localized("pets.bonus", 10), ui::kSlate)
                                .Sized({300, 64})
                                .At({-200, -210});
  popup._nextBonusText = ui::Chip(panel, "NextBonus", Localized("pets.bonus", 20), ui::kGreen)
                             .Sized({300, 64})
                             .At({200, -210});

  // The tap goes to the screen and not to the popup, so the evolution itself is started by
  // `AvatarUI`.
  ui::TextButton(panel, "Evolve", Localized("pets.evolve"), ui::kGreen)
      .At(ui::kBottom, {0, 110})
      .OnClick(screen, &AvatarUI::OnLevelUpButton);
  holder.object().SetActive(false);
  return holder;
}

avatar_v2::UnlockPopUp& AddUnlockPopUp(Object& canvas) {
  const auto holder = ui::Node(canvas, "UnlockPopUp");
  // The group goes on before the component, whose `OnCreate` looks for it on this object. Without
  // a group the popup still works, but it appears and vanishes with no fade.
  holder.object().GetOrAdd<ui::Group>();
  ui::Dimmer(holder, 0.85f);
  ui::Rays(holder, 1500, ui::kGold.WithAlpha(0.25f)).At({0, 60}).Spinning(12);
  auto& popup = holder.Add<avatar_v2::UnlockPopUp>();
  popup._unlockTMP = ui::Label(holder, "Unlocked", Localized("pets.v2_unlocked", "Egg"), 80)
                         .Centered({960, 200})
                         .At({0, 520})
                         .Colored(ui::kGold);
  popup._unlockedItemImage = ui::Picture(holder, "Picture", {}, 560).At({0, 60}).Pulsing(0.04f);
  // The tap area and its words are handed over separately: the popup keeps the area from reacting
  // while the words grow.
  const auto proceed = ui::TapArea(holder, "ContinueUnlock");
  popup._tapToContinue = proceed;
  popup._tapToContinueTMP = ui::Label(holder, "Continue", Localized("pets.v2_tap_to_continue"), 64)
                                .At({0, -460})
                                .Pulsing();
  holder.object().SetActive(false);
  return popup;
}

// Makes one item for each of the pet's sets, in the order of the sets. An item takes its set from
// its place among its siblings, so `scroll.content` must hold nothing but items: a spacer added
// before the loop would shift every index by one.
AvatarUIItemHolder& AddStrip(Object& canvas, AvatarUI& screen, const Avatar& avatar) {
  const auto band = ui::Box(canvas, "PetStrip", ui::kInk.WithAlpha(0.35f), 40)
                        .Centered({1020, kStripHeight + 30})
                        .At(ui::kBottom, {0, 560});
  const auto scroll = ui::ScrollRow(band, "Scroll", 16);
  scroll->horizontal = true;
  scroll->vertical = false;
  auto& strip = scroll.content.Add<AvatarUIItemHolder>();
  strip._avatarUI = screen;
  strip._scrollRect = scroll;
  for (std::size_t set = 0; set < avatar.AvatarModelSets().size(); ++set) {
    const auto& stages = avatar.AvatarModelSets()[set].AvatarModels();
    // The third set, for example, becomes "Pet2" and is the child at index 2.
    const auto item = ui::Box(scroll.content, fmt::format("Pet{}", set), kWhite, 32)
                          .Sized({kStripItemWidth, kStripHeight});
    item.object().Add<ui::Button>();
    // A set without stages still gets its item, with an empty picture, so that the later items
    // keep their indices.
    ui::Picture(item, "Stage", stages.empty() ? ui::Sprite() : stages.front()->Sprite(), 150)
        .At({0, 22});
    const auto level = ui::Node(item, "LevelHolder").Centered({170, 52}).At(ui::kBottom, {0, 30});
    const auto text = ui::Chip(level, "Level", Localized("pets.v2_lvl", 1)).Sized({170, 52});
    const auto lock = ui::Box(item, "Lock", ui::kInk.WithAlpha(0.7f), 32).Stretched();
    ui::Picture(lock, "Padlock", "🔒", 110);
    auto& entry = item.Add<AvatarUIItem>();
    // The picture is found by the name it was given above, so the two strings must change
    // together.
    entry._avatarImage = item.object().FindDescendant("Stage")->GetComponent<ui::Image>();
    entry._lockImage = lock;
    entry._levelText = text;
    entry._selectedColor = kSelected;
    entry._lockClipSeconds = kLockClipSeconds;
    // The clips find what they move by name, here the "Padlock" picture under the lock. It swings
    // to -18 at 0.15 seconds and to 14 at 0.3, and is straight again at the end; meanwhile it
    // grows to 1.25 at 0.25 seconds and then shrinks to 0.6.
    AnimationClip unlock(kLockClipSeconds);
    unlock.Turn("Padlock", kForward, {{0, 0}, {0.15f, -18}, {0.3f, 14}, {kLockClipSeconds, 0}});
    unlock.Scale("Padlock", {{0, 1}, {0.25f, 1.25f, Ease::OutQuad}, {kLockClipSeconds, 0.6f}});
    // Starts at the 0.6 where the unlock clip ends, so locking again picks up the padlock at the
    // size it was left. `OutBack` carries it a little past 1 before it settles.
    AnimationClip relock(kLockClipSeconds);
    relock.Scale("Padlock", {{0, 0.6f}, {kLockClipSeconds, 1, Ease::OutBack}});
    // "Rest" has no tracks and so moves nothing. The other two states take their names from the
    // item's constants, by which the item asks for them; a plain string here could drift away from
    // those.
    lock.object().Add<Animator>(AnimatorController()
                                    .State("Rest", AnimationClip(0.1f))
                                    .State(std::string(AvatarUIItem::kUnlockClip), unlock)
                                    .State(std::string(AvatarUIItem::kLockClip), relock));
  }
  return strip;
}

// Makes only the empty row; the accessories are added elsewhere. The row's pivot is its right
// edge, so its x of 1060 and its width of 1000 put it between 60 and 1060 of the holder's 1080.
// Changing the pivot would move the row away from the place its tutorial expects.
void AddAccessoryHolders(Object& canvas, AvatarUI& screen) {
  const auto holder = ui::Node(canvas, "Accessories").Centered({1080, 170}).At(ui::kTop, {0, -650});
  screen._accessoriesHolder = holder;
  const auto row =
      ui::Row(holder, "AccessoryRow", 16).Pivot({1, 0.5f}).At(ui::kMiddleLeft, {kAccessoryRowX, 0});
  row.object().GetComponent<ui::Rect>()->SetSize({1000, 160});
  screen._avatarAccessoryUIItemHolder = row;
  holder.object().SetActive(false);
}

// The box is turned off before `WarningPopUp` is added, so the component joins an object that is
// already inactive.
void AddWarning(Object& canvas, AvatarUI& screen) {
  const auto warning = ui::Box(canvas, "Warning", ui::kRed, ui::kRound)
                           .Centered({860, 130})
                           .At(ui::kBottom, {0, 770})
                           .Raised();
  ui::Label(warning, "Text", Localized("pets.v2_grow_first"), 50).Centered({800, 110});
  warning.object().SetActive(false);
  warning.Add<core::WarningPopUp>();
  screen._warningPopUp = warning;
}

// Changes the camera of a pet that is already built, so it must come after `BuildPet`. The raise
// is relative: a second call would lift the camera by 0.8 in all. Without a "PetCamera" under the
// holder the pet keeps its usual framing.
void FramePetUnderTheRow(Object& holder) {
  const Handle<Object> camera = holder.FindDescendant("PetCamera");
  if (!camera) return;
  camera->SetLocalPosition(camera->localPosition() + Vec3{0, kPetCameraRaise, 0});
  if (const auto shot = camera->GetComponent<VirtualCamera>()) shot->fieldOfView = kPetFieldOfView;
}

AvatarUI& BuildScreen(Object& holder, GameScene& scene, const Avatar& avatar) {
  const auto canvas = ui::ScreenCanvas(holder, "AvatarUIV2", kScreenOrder);
  auto& screen = canvas.Add<AvatarUI>();
  // This is the outer object, above the canvas, and `Close` turns it off: the pet's camera, which
  // is also under it, goes with the interface.
  screen.holder = holder;
  screen._uiCanvas = canvas;
  // The screen keeps a pointer to the shared event, not a copy, so the object behind
  // `AvatarNews()` must outlive the screen. The pet listens to the same event.
  screen.OnAvatarLevelUp = &AvatarNews().OnAvatarLevelUp;
  // The face is drawn five times too large: the screen sets its scale to a fifth.
  AddAroundThePet(canvas, screen, 480);
  // Beside the pet, across from its bubble: above it, the accessory row would hide it.
  AddCheer(canvas, screen, {440, 120}, {-300, 60}, 76);
  AddTopBar(canvas, screen);
  AddAccessoryHolders(canvas, screen);
  screen._avatarUIItemHolder = AddStrip(canvas, screen, avatar);
  AddFeeding(canvas, screen);
  AddEggOffer(canvas, screen);
  AddWarning(canvas, screen);
  screen._avatarRewardPopUp = AddRewardPopUp(canvas, ui::kTop, {0, -760}, "100");
  screen.levelUpPopUp = AddLevelUpPopUp(canvas, screen);
  // Over everything but the popups that come during special food and an evolution.
  const auto blocker = ui::Dimmer(canvas, 0).Named("EvolutionBlocker").Hidden();
  screen._avatarEvolutionBlocker = blocker;
  screen._unlockPopUp = AddUnlockPopUp(canvas);
  // The menu is known already; the food counter does not exist yet, and `BuildSecondGeneration`
  // appends it.
  screen._objectsToDisable = {scene.menu};
  return screen;
}

// The counter gets a canvas of its own outside the pet screen's holder, so it can be seen in the
// menu and in a level while the pet screen is closed.
FoodCounter& BuildFoodCounter() {
  const auto canvas = ui::ScreenCanvas("FoodCounterV2", kCounterOrder);
  auto& counter = canvas.Add<avatar_v2::FoodGameplayScreen>();
  counter._myCanvas = canvas;
  AddFoodCounterParts(canvas, counter);
  // The manager is looked up at every level start, so the counter follows the tutorial's progress
  // at that moment. Until the pets are introduced the holder is turned off, and
  // `MoveToInGamePosition` makes the same check and stays put.
  Events().OnLevelStart.OnRaiseEmpty.Add(counter, [&counter] {
    const auto manager = AvatarV1Controller::Instance();
    counter.ActivateHolder(manager && manager->IsTutorialIntroduced());
    counter.MoveToInGamePosition();
  });
  return counter;
}

// Builds the panel and the step that runs it, and links both to the manager. The pet must have at
// least one set, because `front()` is undefined on an empty list; that set may be without stages,
// which leaves the picture empty.
void BuildEndScreenPanel(GameScene& scene, AvatarV1Controller& manager, const Avatar& avatar) {
  const bool madeOver = core::IsUIMakeoverActive();
  // The theme is settled once, while building, whereas the panel's script asks about the makeover
  // again each time it needs to know.
  const ui::Theme theme = madeOver ? ui::Theme::MadeOver() : ui::Theme::Classic();
  const auto canvas = ui::ScreenCanvas("AvatarV2Endscreen", gameplay::order::kEndScreen + 1, theme);
  manager._endScreenCanvas = canvas.object();
  const auto root = ui::Node(canvas, "Root").Stretched();
  ui::Dimmer(root, 0.8f);
  const auto content = ui::Panel(root, "Content").Centered({860, 760}).At({0, 80});
  manager._endScreenContent = content.object();
  auto& panel = content.Add<avatar_v2::EndScreenUI>();
  ui::Title(content, Localized("pets.v2_bonus_title"), ui::kGreen);
  ui::Glow(content, 520, ui::kGold.WithAlpha(0.45f)).At({0, 90});
  const auto& first = avatar.AvatarModelSets().front().AvatarModels();
  panel._avatarImage =
      ui::Picture(content, "Pet", first.empty() ? ui::Sprite() : first.front()->Sprite(), 330)
          .At({0, 90});
  panel._bonusText = ui::Label(content, "Bonus", Localized("pets.v2_bonus", 0), 80)
                         .Centered({700, 100})
                         .At({0, -140});
  const auto cash = ui::Row(content, "Cash", 14).Centered({600, 100}).At({0, -250});
  panel._coinImage = ui::CoinIcon(cash, 84);
  panel._uiMakeoverCoinSprite = ui::Icon::Coin;
  panel._cashText = ui::Label(cash, "Amount", "0", 76).Sized({360, 100}).Colored(ui::kGold);
  // A pointer to the live value: the score is read when the bonus is counted, not now, when no
  // level has been won.
  panel._ingameScore = &Values().inGameScore;

  // The button is a child of `root` and not of the panel, and it continues the whole chain of win
  // steps. The chain then reaches this step through `OnContinue`, so a tap here folds the panel
  // the usual way.
  const auto next = ui::TextButton(root, "ContinuePet", Localized("common.continue"), ui::kGreen)
                        .Sized({500, 144})
                        .At({0, kContinueY})
                        .OnClick(manager, [] {
                          if (const auto chain = screens::EndScreenManager::Instance())
                            chain->ContinueFromStep();
                        });
  const auto coins = ui::Node(canvas, "CoinFlight").Stretched();
  panel._coinAnim = screens::CoinAnimScript::AddTo(coins);
  // The classic burst flies into the coin counter.
  if (const auto counter = scene.currency.FindDescendant("CoinCounter")) {
    // Without a coin counter the target stays null: the classic burst is then left out, but the
    // bonus is still paid.
    panel._coinTarget = ui::RectOf(*counter);
  }

  // The step must be on the manager's own object, since it finds the manager with `GetComponent`.
  // On another object it would end as soon as it was shown.
  auto& step = manager.object().Add<AvatarV2EndScreenFeature>();
  step._panel = panel;
  // The links go both ways: the step pays through the panel, and the panel's own `DoHide` goes
  // back through the step.
  panel._endScreenFeature = step;
  manager.endScreenFeature = panel;
  Require<screens::EndScreenManager>().features.push_back(step);
  canvas.object().SetActive(false);
}

}  // namespace

avatar_v2::AvatarUI& BuildSecondGeneration(GameScene& scene, AvatarV1Controller& manager,
                                           const PetCatalogue& catalogue) {
  // Its active flag means that the screen is open.
  Object& holder = NewObject("AvatarScreenV2");
  // The pet is built first, so that the strip has an item for each of its sets; the screen is
  // created before it starts, and listens before it offers a pending level-up.
  Avatar& avatar = BuildPet(holder, catalogue);
  FramePetUnderTheRow(holder);
  AvatarUI& screen = BuildScreen(holder, scene, avatar);
  screen._avatar = avatar;
  // When a level-up is announced, the pet's `OnLevelUp` runs; whoever raises the event needs no
  // handle to the pet.
  AvatarNews().OnAvatarLevelUp.OnRaiseEmpty.Add(avatar, &Avatar::OnLevelUp);
  holder.SetActive(false);

  manager._avatar = avatar;
  manager._avatarV2UI = screen;
  manager._newMonsterUIV2 = BuildEggScreen();
  FoodCounter& counter = BuildFoodCounter();
  manager._foodGameplayScreenV2 = counter;
  // Appended only now because the counter is built after the screen, whose list until here holds
  // just the menu.
  screen._objectsToDisable.push_back(counter.object());
  BuildEndScreenPanel(scene, manager, avatar);
  // Comes after the screen has its empty accessory row and the manager has its pet, screen and
  // counter.
  avatar_v2::BuildAccessoriesAndTutorials(screen, manager, catalogue, scene);

  // Needs a first set with at least one stage: both `front()` calls are made without a check, and
  // the badge takes its first picture from there.
  const auto& first = avatar._avatarModelSets.front().AvatarModels();
  const auto button =
      ui::Badge(scene.rightBadges, "PetButtonV2", first.front()->Sprite(), Localized("pets.badge"))
          .OnClick(screen, &AvatarUI::Open);
  // The badge's picture and dot belong to the menu, but the screen gets handles to them so that it
  // can keep them up to date.
  screen._avatarOnButton = button.icon;
  screen._notificationOnButton = button.dot;
  // The handle is set after the component is added; as long as it is null, `PetButtonV2::OnEnable`
  // does nothing.
  button.Add<avatar_v2::PetButtonV2>().screen = screen;
  manager._avatarButtonV2 = button;
  return screen;
}

}  // namespace dorvent::pets
