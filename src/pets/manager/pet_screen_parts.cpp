/*
 * Builds the interface pieces of the pet screens in code and stores handles to them in the screen,
 * popup or counter that is passed in. The texts and pictures set here are only starting values,
 * which the screens' own updates replace. Object names and parentage matter: the evolution's
 * animation looks up "Rays" and "Glow", and PetScreen finds the bubble as the emoticon's parent.
 * Each builder is meant to run once for its target, before the target's handles are used.
 */
#include "pets/manager/pet_screen_parts.h"

#include <fmt/format.h>

#include "core/localization/localized.h"
#include "core/values/game_values.h"
#include "engine/ui/kit.h"
#include "pets/manager/pet_animations.h"

namespace dorvent::pets {
namespace {

constexpr int kStagesInPopUp = 4;

// The centres are -285, -95, 95 and 285, symmetric about the panel's middle. Cells 170 wide leave
// gaps of 20.
float StageX(int stage) {
  return -285 + 190 * static_cast<float>(stage);
}

}  // namespace

ui::Button& AddLevelBar(Object& canvas, PetScreenFields& screen) {
  const auto exit = ui::IconButton(canvas, "ClosePet", ui::Icon::Arrow)
                        .At(ui::kTopLeft, {100, -110})
                        .Rotated(180);
  screen._currentLevelText =
      ui::Label(canvas, "PetLevel", Localized("pets.level", 1), 88).At(ui::kTop, {0, -250});
  const auto bar = ui::Node(canvas, "LevelBar").Centered({640, 96}).At(ui::kTop, {0, -370});
  screen._levelBarImage = ui::Bar(bar, "Progress", ui::kGold).Centered({520, 44}).fill;
  // The bar's fill is 520 wide and so ends at 260 to either side; the discs at 300 reach in to 252
  // and cover both its ends.
  const auto from = ui::Box(bar, "From", ui::kInk, ui::kRound).Centered({96, 96}).At({-300, 0});
  screen._levelText = ui::Label(from, "Level", "1", 44);
  const auto to = ui::Box(bar, "To", ui::kInk, ui::kRound).Centered({96, 96}).At({300, 0});
  ui::Box(to, "Plate", kWhite, ui::kRound).Centered({84, 84});
  // Number and picture share the disc. The number starts hidden, and ShowNextLevel later turns on
  // whichever of the two applies.
  screen._toLevelText = ui::Label(to, "NextLevel", "2", 44).Colored(ui::kInk).Hidden();
  screen._nextLevelEvolutionImage = ui::Picture(to, "NextStage", {}, 100);
  return *exit;
}

void AddAroundThePet(Object& canvas, PetScreenFields& screen, float emoticonSize) {
  const auto effect = ui::Node(canvas, "EvolveEffect").Centered({900, 900}).At({0, 40});
  // These two names are the ones that the tracks in EvolvingAnimations look for; under other names
  // the effect would not move.
  ui::Rays(effect, 1200, ui::kGold.WithAlpha(0.35f)).Named("Rays");
  ui::Glow(effect, 900, kWhite.WithAlpha(0.9f)).Named("Glow");
  // The animator sits on the parent of both, which is also the object that Avatar::Evolve shrinks
  // and restores.
  screen._evolvingEffect = effect.Add<Animator>(EvolvingAnimations());

  // Only a starting place: PlaceBubbleBesidePet moves the bubble to the stage shown.
  const auto bubble = ui::Node(canvas, "Bubble").Centered({150, 150}).At({250, 300}).Bobbing(10);
  ui::Box(bubble, "Cloud", kWhite, ui::kRound).Stretched().Outlined(6, ui::kInk);
  ui::Box(bubble, "Tail", kWhite, 10).Centered({36, 36}).At({-52, -62}).Rotated(45);
  // Must stay a direct child of the bubble, because PetScreen::BubbleParent takes the picture's
  // parent to show and hide the whole bubble.
  screen._bubbleImageOnScreen = ui::Picture(bubble, "Emoticon", "😋", emoticonSize);
}

void AddCheer(Object& canvas, PetScreenFields& screen, Vec2 size, Vec2 at, float textSize) {
  const auto cheer = ui::Node(canvas, "Cheer").Centered(size).At(at);
  ui::Label(cheer, "Yummy", Localized("pets.yummy"), textSize).Colored(ui::kGold);
  cheer.Add<Animator>(CheerAnimations());
  // The node that carries the animator is itself the one handed to PlayCheer, whose search starts
  // there.
  screen._textAnimationsObject = cheer;
}

// Index k means the same stage in the three lists filled here. They are appended to, so a second
// call on the same popup would leave eight entries in each. With a raise of 40 the row stands at
// 370, the bar at 225, the levels at 170 and the change at -30.
void AddEvolutionStages(Object& panel, AvatarLevelUpPopUp& popup, float raise) {
  const auto row = ui::Node(panel, "Stages").Centered({760, 200}).At({0, 330 + raise});
  for (int k = 0; k < kStagesInPopUp; ++k) {
    const auto cell =
        ui::Box(row, fmt::format("Stage{}", k), ui::kMist).Centered({170, 170}).At({StageX(k), 0});
    popup._evolutionImages.push_back(ui::Picture(cell, "Icon", {}, 150));
    popup._checkMarksOnSlider.push_back(ui::Picture(cell, "Tick", ui::Icon::Tick, 64)
                                            .Colored(ui::kGreen)
                                            .At(ui::kTopRight, {-12, -12})
                                            .Hidden());
  }
  const auto slider =
      ui::Bar(panel, "StagesBar", ui::kGreen).Centered({760, 36}).At({0, 185 + raise});
  popup._sliderFill = slider.fill;
  for (int k = 0; k < kStagesInPopUp; ++k) {
    popup._levelTextsOnSlider.push_back(ui::Paragraph(panel, fmt::format("Level{}", k), "1", 40)
                                            .Centered({160, 56})
                                            .At({StageX(k), 130 + raise}));
  }

  const auto change = ui::Node(panel, "Change").Centered({760, 300}).At({0, -70 + raise});
  // Shares x 200 with the next stage's picture, so the glow lies around the stage to come and not
  // the current one.
  ui::Glow(change, 420, ui::kGold.WithAlpha(0.5f)).At({200, 0});
  popup._mainEvolutionCurrentModelImage = ui::Picture(change, "Current", {}, 240).At({-200, 0});
  ui::Picture(change, "Arrow", ui::Icon::Arrow, 90).Colored(ui::kOrange);
  popup._mainEvolutionNextModelImage =
      ui::Picture(change, "Next", {}, 280).At({200, 0}).Pulsing(0.05f);
}

AvatarRewardPopUp& AddRewardPopUp(Object& canvas, Vec2 anchor, Vec2 offset,
                                  const std::string& amount) {
  const auto popup = ui::Node(canvas, "RewardPopUp").Centered({520, 150}).At(anchor, offset);
  ui::Box(popup, "Pill", ui::kInk.WithAlpha(0.85f), ui::kRound).Stretched();
  auto& reward = popup.Add<AvatarRewardPopUp>();
  reward._coinImage = ui::CoinIcon(popup, 110).At({-150, 0});
  reward._uiMakeoverCoinSprite = ui::Icon::Coin;
  reward._rewardAmountTMP = ui::Label(popup, "Amount", amount, 80).Centered({300, 110}).At({60, 0});
  // Stays inactive until PopUpEvolutionReward opens it, which keeps the height set here and
  // animates only the width.
  popup.object().SetActive(false);
  return reward;
}

void AddFoodCounterParts(Object& canvas, FoodCounterView& counter) {
  const Vec2 menuPlace{-370, -468};
  const Vec2 levelPlace{-370, -430};
  // The two places are bare marker nodes that the counter slides between. The holder is built at
  // the same point as the menu's marker, so it already stands in place there.
  counter.mainMenuPosition =
      ui::Node(canvas, "MainMenuPosition").Centered({10, 10}).At(ui::kTop, menuPlace);
  counter.inGamePosition =
      ui::Node(canvas, "InGamePosition").Centered({10, 10}).At(ui::kTop, levelPlace);
  const auto holder = ui::Node(canvas, "Holder").Centered({270, 84}).At(ui::kTop, menuPlace);
  counter.holder = holder;
  const auto food = ui::Counter(holder, "Food", "🍖", "0/10");
  counter.foodText = food.label;
  // The target is the icon and not the whole counter, so pieces of food land on the picture.
  counter.targetPosition = ui::RectOf(food.icon->object());
  counter.pickUpImagePrefab = {
      "FoodPickup", [](Object& root) { ui::Label(root, "Pickup", "🍖", 80).Centered({110, 110}); }};
  // A pointer to the shared game value and not a copy, so the counter sees later changes.
  counter._isGameStarted = &Values().gameStarted;
}

}  // namespace dorvent::pets
