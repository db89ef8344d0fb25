/*
 * Assembles the second generation's guides on the pet screen's canvas and hands them to the
 * manager. Each builder adds a tutorial component, copies the screen's buttons and holders into
 * its fields, and creates the hidden hands that the steps later show. The introduction's button
 * listeners are bound here, while the egg tutorial adds its own as its steps run. Parts the screen
 * lacks are mostly left as empty handles.
 */
#include "pets/tutorials/build_tutorials.h"

#include "engine/ui/kit.h"
#include "pets/accessories/build_accessory_row.h"
#include "pets/avatar_v2/avatar_ui_item.h"
#include "pets/tutorials/avatar_egg_introduction_tutorial.h"
#include "pets/tutorials/avatar_introduction_tutorial.h"

namespace dorvent::pets::avatar_v2 {
namespace {

ui::ImageWidget Hand(Object& parent, std::string name) {
  // Built hidden: a hand appears only when a tutorial step shows it.
  return ui::Picture(parent, std::move(name), "👆", 130).Bobbing(18).Hidden();
}

Handle<Object> ObjectOf(const Handle<ui::Button>& button) {
  return button ? button->object() : Handle<Object>{};
}

AvatarIntroductionTutorial& BuildIntroduction(AvatarUI& screen, GameScene& scene) {
  Object& canvas = screen.object();
  auto& tutorial = canvas.Add<AvatarIntroductionTutorial>();
  // Dims what lies behind the food buttons, and leaves them and what follows them in sight.
  const auto dim = ui::Node(canvas, "TutorialDim").Hidden();
  ui::Dimmer(dim, 0.5f);
  // Sibling indices mean something only under one parent, so the dimmer is moved only if the food
  // buttons lie directly on the canvas; otherwise it stays where it was created.
  if (screen._foodButtonHolder && screen._foodButtonHolder->parent() == &canvas) {
    dim.object().SetSiblingIndex(screen._foodButtonHolder->siblingIndex());
  }
  tutorial._tutorialObject = dim.object();
  tutorial._feedButton = ObjectOf(screen._holdToFeedButton);
  tutorial._specialFoodButton = ObjectOf(screen._specialFoodButton);
  tutorial._exitButton = ObjectOf(screen._exitButton);
  tutorial._moneyObject = scene.currency;
  tutorial._accessoryHolder = screen._accessoriesHolder;
  if (screen._avatarUIItemHolder) tutorial._eggItemHolder = screen._avatarUIItemHolder->object();
  tutorial._emoticonBubble = screen.BubbleParent();

  if (screen._holdToFeedButton) {
    Object& feed = screen._holdToFeedButton->object();
    tutorial._foodButtonHand = Hand(feed, "FeedHand").At(ui::kBottom, {210, 20});
    // Bound to the press and not to a click, as this button is held down to feed.
    screen._holdToFeedButton->onPress.Add(tutorial, &AvatarIntroductionTutorial::ButtonPressed);
  }
  if (screen._exitButton) {
    tutorial._closeButtonHand = Hand(canvas, "CloseHand").At(ui::kTopLeft, {120, -250});
    screen._exitButton->onClick.Add(tutorial, &AvatarIntroductionTutorial::ExitPromiseFilled);
  }
  if (screen.levelUpPopUp) {
    // The confirm button is found by its object name: renaming "Evolve" in the popup would leave
    // the level-up step without button, hand or listener. The object must also carry a ui::Button.
    if (const Handle<Object> evolve = screen.levelUpPopUp->FindDescendant("Evolve")) {
      tutorial._levelUpButton = evolve;
      tutorial._evolveButtonHand = Hand(*evolve, "EvolveHand").At(ui::kBottom, {200, -40});
      evolve->GetComponent<ui::Button>()->onClick.Add(
          tutorial, &AvatarIntroductionTutorial::LevelUpPromiseFilled);
    }
  }
  return tutorial;
}

AvatarEggIntroductionTutorial& BuildEggTutorial(AvatarUI& screen) {
  Object& canvas = screen.object();
  auto& tutorial = canvas.Add<AvatarEggIntroductionTutorial>();
  tutorial._exitButton = ObjectOf(screen._exitButton);
  if (screen._avatarUIItemHolder) {
    Object& strip = screen._avatarUIItemHolder->object();
    tutorial._eggHolder = strip;
    // Child 1 exists only from two children on; with fewer, the tutorial gets neither an egg
    // button nor a hand for it.
    if (strip.childCount() > 1) {
      Object& first = strip.child(1);
      tutorial._firstEggButton = first.GetComponent<ui::Button>();
      // The hand is created under the egg and not on the canvas, so it moves along when the strip
      // slides in.
      tutorial._firstEggHand = Hand(first, "FirstEggHand").At(ui::kBottom, {60, -40});
    }
  }
  tutorial._purchaseButton = screen._eggUnlockButton;
  if (screen._eggUnlockButton) {
    // Placed on the button itself, so it follows the shake, which turns the button's parent.
    tutorial._purchaseHand =
        Hand(screen._eggUnlockButton->object(), "BuyEggHand").At(ui::kBottom, {200, -40});
  }
  return tutorial;
}

}  // namespace

void BuildAccessoriesAndTutorials(AvatarUI& screen, AvatarV1Controller& manager,
                                  const PetCatalogue& catalogue, GameScene& scene) {
  Object& canvas = screen.object();
  AccessoryParts parts;
  // The row comes first because the accessory tutorial is built from its parts. Without a holder
  // for the row, parts keeps its defaults.
  if (screen._avatarAccessoryUIItemHolder) {
    parts = BuildAccessories(canvas, *screen._avatarAccessoryUIItemHolder, catalogue,
                             screen._unlockPopUp);
  }
  manager._avatarIntroductionTutorialV2 = BuildIntroduction(screen, scene);
  manager._avatarEggIntroductionTutorial = BuildEggTutorial(screen);
  // The controller tells whether a row was built; without one the manager's accessory tutorial is
  // not set here.
  if (parts.controller) {
    manager._avatarAccessoryTutorial =
        BuildAccessoryTutorial(canvas, parts, screen._holdToFeedButton, screen._specialFoodButton,
                               ObjectOf(screen._exitButton));
  }
}

}  // namespace dorvent::pets::avatar_v2
