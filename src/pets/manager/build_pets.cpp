/*
 * Builds the pet feature's objects in code and wires them to the manager, the saved pet values and
 * the game's events. BuildPets is the entry point: it picks a generation from the feature
 * switches, then builds the screen, the pet, the introduction, the egg screens, the food counter
 * and the menu button in that order. The order counts, because the introduction finds its buttons
 * by object name in the finished screen, and the menu button takes its picture from the finished
 * pet. Within a canvas, children added later lie over earlier ones.
 */
#include "pets/manager/build_pets.h"

#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/values/game_values.h"
#include "engine/animation/animator.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/spawn_model.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/kit.h"
#include "pets/accessories/build_accessories.h"
#include "pets/avatar_ui/avatar_level_up_pop_up.h"
#include "pets/avatar_ui/avatar_reward_pop_up.h"
#include "pets/avatar_ui/avatar_ui.h"
#include "pets/avatar_ui/food_gameplay_screen.h"
#include "pets/avatar_v2/build_avatar_v2.h"
#include "pets/catalogue/pet_catalogue.h"
#include "pets/introduction/avatar_introduction_tutorial.h"
#include "pets/introduction/new_monster_ui.h"
#include "pets/introduction/new_monster_ui_v1_1.h"
#include "pets/manager/avatar_v1_controller.h"
#include "pets/manager/pet_animations.h"
#include "pets/manager/pet_button.h"
#include "pets/manager/pet_parts.h"
#include "pets/manager/pet_screen_parts.h"
#include "screens/makeover/ui_makeover_manager.h"

namespace dorvent::pets {
namespace {

/// Far below the course, out of sight of every other camera.
const Vec3 kStagePlace{0, -5000, 0};
// Measured from the pet's root, not the world: with the root at y -5000 the camera stands at y
// -4997.7. Aim minus place is (0, -1.55, 8.4), so it looks down at the pet by about 10 degrees.
const Vec3 kCameraPlace{0, 2.3f, -8.4f};
const Vec3 kCameraAim{0, 0.75f, 0};
constexpr float kCameraFieldOfView = 34;
constexpr int kStagePriority = 100;
/// The icons' turn, so that a stage shows a little of its side.
const Vec3 kIconTurn{6, 24, 0};
/// Above the tab bar, which the screen replaces, and below the coins, which rewards fly into.
constexpr int kScreenOrder = gameplay::order::kTabBar + 1;
constexpr int kCounterOrder = gameplay::order::kMenu + 1;

// Makes one growth stage as a child of the pet, with its own model, animator, mouth, effects and
// accessories. The animation controller is shared by the stages and const, so no stage can alter
// it for another.
Handle<AvatarModel> BuildStage(Object& pet, const PetStage& entry, const std::string& name,
                               const std::shared_ptr<const AnimatorController>& animations,
                               const std::vector<PetAccessory>& accessories) {
  Object& stage = pet.AddChild(name);
  SpawnModel(stage, *LoadModel(entry.model), "Pose");
  auto& model = stage.Add<AvatarModel>();
  stage.Add<Animator>().SetController(animations);
  model._sprite = ui::ModelPicture{entry.model, kIconTurn};
  model._levelToUnlock = entry.levelToUnlock;
  model._levelToUnlockV2 = entry.levelToUnlockV2;
  model._avatarColor = entry.color;
  model._evolveReward = entry.evolveReward;
  // The eating particles sit on the mouth object itself, so they follow the place that the
  // catalogue entry gives for this stage's mouth.
  Object& mouth = stage.AddChild("Mouth").SetLocalPosition(entry.mouth);
  model._mouthPos = mouth;
  model._eatFx = mouth.Add<ParticleSystem>(EatEffect(entry.color));
  model._spawnFx = stage.AddChild("SpawnFX").Add<ParticleSystem>(SpawnEffect(entry.color));
  AddAccessories(stage, entry, accessories);
  // No stage gets a position of its own here, so two active stages would stand inside each other.
  // Each therefore starts switched off.
  stage.SetActive(false);
  return model;
}

// The direction to the sun has a negative z, the side the camera stands on, so the light falls on
// the faces the player sees. The sun is warm, and the light from above is slightly blue.
Lighting StageLight() {
  return {.toSun = {-0.35f, 0.8f, -0.6f},
          .sun = {0.42f, 0.38f, 0.3f},
          .fromAbove = {0.78f, 0.78f, 0.84f},
          .fromBelow = {0.74f, 0.68f, 0.66f}};
}

ui::ImageWidget FoodImage(Object& root) {
  return ui::Picture(root, "Food", "🍎", 84);
}

// Adds the controls for feeding and hands them to the screen. The glow is made before the button
// so that it lies behind it.
void AddFeeding(Object& canvas, AvatarUI& screen) {
  // The feed button, and a gap before the special food's.
  const auto glow = ui::Glow(canvas, 560, ui::kGold.WithAlpha(0.6f)).At(ui::kBottom, {-125, 300});
  screen._glowEffect = glow.Hidden();

  const auto feed = ui::TextButton(canvas, "Feed", Localized("pets.feed"), ui::kGreen)
                        .Sized({510, 190})
                        .At(ui::kBottom, {-125, 300});
  feed->squashes = true;
  // A hold needs both events: the press starts it and the release ends it. Without the second
  // listener the screen would not learn that the finger was lifted.
  feed->onPress.Add(screen, [&screen] { screen.OnHoldFeed(true); });
  feed->onRelease.Add(screen, [&screen] { screen.OnHoldFeed(false); });
  screen._holdToFeedButton = feed;
  feed.label->object().SetLocalPosition({40, 22, 0});
  screen._forkImage = ui::Picture(feed, "Fork", "🍴", 96).At({-190, 10});
  screen._foodText = ui::Chip(feed, "FoodCount", "0/10").Sized({200, 56}).At({40, -48});

  // The greyed look is a cover stretched over the live button, not a second button. Its fork and
  // count repeat the sizes and offsets of those below, so nothing seems to jump when it appears;
  // change both together. The count exists twice, and each label needs its own text.
  const auto disabled = ui::Box(feed, "Disabled", ui::kSlate, 36).Stretched().Raised();
  ui::Picture(disabled, "Fork", "🍴", 96).At({-190, 10}).Faded(0.6f);
  ui::Label(disabled, "Full", Localized("pets.feed"), 60).At({40, 22}).Faded(0.8f);
  screen._foodTextDisabled = ui::Chip(disabled, "FoodCount", "0/10").Sized({200, 56}).At({40, -48});
  screen._holdToFeedButtonDisabled = disabled;
  // An empty node that serves as a place on the canvas, 120 units above the feed button's position
  // (420 against 300).
  screen._foodObjectLocation =
      ui::Node(canvas, "FoodFrom").Centered({10, 10}).At(ui::kBottom, {-300, 420});

  // The feed button is 510 wide about x -125 and ends at 130; this one is 300 wide about x 310 and
  // starts at 160. That leaves 30 units between them, so a wider button has to move as well.
  const auto special = ui::VideoButton(canvas, "SpecialFood", Localized("pets.special_food"))
                           .Sized({300, 190})
                           .At(ui::kBottom, {310, 300});
  special.label->object().SetLocalPosition({40, -40, 0});
  screen._specialFoodButton = special;
  screen._specialFoodButtonImage = ui::Picture(special, "Treat", "🍰", 92).At({40, 30});
  screen._specialFoodObjectLocation =
      ui::Node(canvas, "TreatFrom").Centered({10, 10}).At(ui::kBottom, {310, 420});

  screen._foodObjectPrefab = {"FoodItem", [](Object& root) { FoodImage(root); }};
  screen._levelItemSprites = {"🍎", "🍊", "🍉", "🍓", "🍌", "🍇"};
  screen._specialFoodSprites = {"🍰", "🧁", "🍩", "🍭"};
  screen._specialFoodButtonSprites = {"🍰", "🧁", "🍩"};
  screen._emoticons = {"😋", "😊"};
}

// The component sits on the holder, which also carries the dimmer, so switching the holder off
// hides the whole pop-up. BuildIntroduction looks up the button by its name "Evolve", so the two
// must stay the same.
Object& AddLevelUpPopUp(Object& canvas, AvatarUI& screen) {
  const auto holder = ui::Node(canvas, "LevelUpPopUp");
  ui::Dimmer(holder, 0.6f);
  const auto panel = ui::Panel(holder, "EvolvePanel").Centered({880, 1020}).At({0, 40});
  ui::Title(panel, Localized("pets.evolve_title"), ui::kOrange);
  auto& popup = holder.Add<AvatarLevelUpPopUp>();
  popup._avatarUI = screen;
  AddEvolutionStages(panel, popup, 0);

  ui::TextButton(panel, "Evolve", Localized("pets.evolve"), ui::kGreen)
      .At(ui::kBottom, {0, 130})
      .OnClick(screen, &AvatarUI::OnLevelUpButton);
  holder.object().SetActive(false);
  return holder;
}

AvatarUI& BuildScreen(Object& holder) {
  const auto canvas = ui::ScreenCanvas(holder, "AvatarUI", kScreenOrder);
  auto& screen = canvas.Add<AvatarUI>();
  screen.holder = holder;
  screen._uiCanvas = canvas;
  // The same event that BuildPets adds Avatar::OnLevelUp to, so raising it through this pointer
  // reaches the pet too.
  screen.OnAvatarLevelUp = &AvatarNews().OnAvatarLevelUp;
  AddAroundThePet(canvas, screen, 96);
  AddCheer(canvas, screen, {700, 140}, {0, 420}, 90);
  AddLevelBar(canvas, screen).onClick.Add(screen, &AvatarUI::Close);
  // The introduction dims what lies above, and leaves what follows in sight.
  const auto dim = ui::Node(canvas, "TutorialDim").Hidden();
  ui::Dimmer(dim, 0.5f);
  AddFeeding(canvas, screen);
  // The pop-ups come after the feeding controls so that they cover them when shown.
  screen._avatarRewardPopUp = AddRewardPopUp(canvas, ui::kCenter, {0, -330}, "$100");
  screen.levelUpPopUp = AddLevelUpPopUp(canvas, screen);
  return screen;
}

ui::ImageWidget Hand(Object& parent, std::string name) {
  return ui::Picture(parent, std::move(name), "👆", 130).Bobbing(18).Hidden();
}

/// The first visit's guide, on the pet screen, with a second listener on each of its buttons.
AvatarIntroductionTutorial& BuildIntroduction(AvatarUI& screen, GameScene& scene) {
  Object& canvas = screen.object();
  auto& tutorial = canvas.Add<AvatarIntroductionTutorial>();
  // These lookups go by name, so BuildScreen must have run first, and renaming "TutorialDim",
  // "ClosePet" or "Evolve" on one side alone breaks the introduction. The last two results are
  // used without a check.
  tutorial._tutorialObject = canvas.FindDescendant("TutorialDim");
  tutorial._feedButton = screen._holdToFeedButton->object();
  tutorial._specialFoodButton = screen._specialFoodButton->object();
  tutorial._emoticonBubble = screen.BubbleParent();
  tutorial._moneyObject = scene.currency;
  tutorial._foodButtonHand = Hand(canvas, "FeedHand").At(ui::kBottom, {60, 205});
  // Joins the screen's own OnHoldFeed listener on this button and does not replace it, so one
  // press both feeds and moves the guide on.
  screen._holdToFeedButton->onPress.Add(tutorial, &AvatarIntroductionTutorial::ButtonPressed);

  const Handle<Object> exit = canvas.FindDescendant("ClosePet");
  tutorial._exitButton = exit;
  tutorial._closeButtonHand = Hand(canvas, "CloseHand").At(ui::kTopLeft, {120, -250});
  exit->GetComponent<ui::Button>()->onClick.Add(tutorial,
                                                &AvatarIntroductionTutorial::ExitPromiseFilled);

  const Handle<Object> evolve = canvas.FindDescendant("Evolve");
  tutorial._levelUpButton = evolve;
  // This hand hangs on the button's parent, the pop-up's panel, and not on the canvas like the
  // other two. It therefore disappears with the pop-up, and its position is measured from the
  // panel's bottom edge.
  tutorial._evolveButtonHand = Hand(*evolve->parent(), "EvolveHand").At(ui::kBottom, {200, 20});
  evolve->GetComponent<ui::Button>()->onClick.Add(
      tutorial, &AvatarIntroductionTutorial::LevelUpPromiseFilled);
  return tutorial;
}

// The counter has a canvas of its own outside the pet screen's holder, so it can be seen while
// that screen is closed.
FoodGameplayScreen& BuildFoodCounter() {
  const auto canvas = ui::ScreenCanvas("FoodCounter", kCounterOrder);
  auto& counter = canvas.Add<FoodGameplayScreen>();
  // It stays on the menu's place in the level until the pet is met.
  AddFoodCounterParts(canvas, counter);
  Events().OnLevelStart.OnRaiseEmpty.Add(counter, [&counter] {
    counter.ActivateHolder(true);
    counter.MoveToInGamePosition();
  });
  return counter;
}

/// The egg on a card of its own, which the other variant shows on the menu.
NewMonsterUI_v1_1& BuildCardEggScreen() {
  const auto canvas = ui::ScreenCanvas("NewMonsterUIv1_1", gameplay::order::kPopup);
  const auto holder = ui::Node(canvas, "Holder");
  auto& egg = holder.Add<NewMonsterUI_v1_1>();
  egg._holder = holder.object();
  ui::Dimmer(holder, 0.8f);
  const auto panel = ui::Panel(holder, "EggCard").Centered({860, 1060}).At({0, 30});
  ui::Title(panel, Localized("pets.new_pet"), ui::kGreen);
  ui::Rays(panel, 1000, ui::kGold.WithAlpha(0.35f)).At({0, 40});
  const auto open = ui::TapArea(panel, "OpenEgg").OnClick(egg, &NewMonsterUI_v1_1::TapToOpenButton);
  egg._eggObject = ui::Picture(open, "Egg", ui::ModelPicture{"props/pet_egg", {6, 0, 0}}, 600)
                       .At({0, 60})
                       .object();
  ui::Paragraph(panel, "Prompt", Localized("pets.tap_to_open"), 54)
      .Centered({700, 90})
      .At(ui::kBottom, {0, 110});
  // Here the component lives on the holder, and the canvas above it stays active. In
  // BuildEggScreen the component is on the canvas, and the canvas itself is switched off.
  holder.object().SetActive(false);
  return egg;
}

}  // namespace

/// The pet's room, its camera and its light, and every stage of every set.
Avatar& BuildPet(Object& holder, const PetCatalogue& catalogue) {
  // Room, camera and light all hang under the holder, so closing the screen switches them off
  // together and leaves the view to the other cameras.
  Object& pet = holder.AddChild("Pet").SetPosition(kStagePlace);
  auto& avatar = pet.Add<Avatar>();
  SpawnModel(pet, "props/pet_room");
  Object& camera = pet.AddChild("PetCamera")
                       .SetLocalPosition(kCameraPlace)
                       .SetLocalRotation(LookRotation(kCameraAim - kCameraPlace));
  auto& shot = camera.Add<VirtualCamera>();
  shot.priority = kStagePriority;
  // The view cuts to the pet at once. A blend would have to sweep across the 5000 units between
  // the course and the stage.
  shot.blendSeconds = 0;
  shot.fieldOfView = kCameraFieldOfView;
  shot.narrowestAspect = 0.5f;
  camera.Add<CameraShake>();
  pet.AddChild("PetLight").Add<Light>().lighting = StageLight();

  const auto animations = std::make_shared<const AnimatorController>(StageAnimations());
  core::PetValues& values = PetState();
  for (std::size_t set = 0; set < catalogue.sets.size(); ++set) {
    // The reference is used within this pass alone, since adding the next set may move the earlier
    // ones in memory.
    AvatarModelSets& sets = avatar._avatarModelSets.emplace_back();
    // The set points at the shared pet values and holds no copy, so changes show on both sides.
    // Slots are matched by position: set 0 of the catalogue uses slot 0. Reordering the catalogue
    // would give a pet another one's unlock state and level, and there must be a slot for each
    // set.
    sets._isUnlocked = &values.sets[set].isUnlocked;
    sets._avatarUnlockOrder = &values.sets[set].unlockOrder;
    sets._avatarSetLevel = &values.sets[set].level;
    const PetSet& entry = catalogue.sets[set];
    for (std::size_t stage = 0; stage < entry.stages.size(); ++stage) {
      // Stages go in by catalogue order, and their names count from zero: a set called "Fox" with
      // two stages gives "Fox_0" and "Fox_1".
      sets._avatarModels.push_back(BuildStage(pet, entry.stages[stage],
                                              fmt::format("{}_{}", entry.name, stage), animations,
                                              catalogue.accessories));
    }
  }
  return avatar;
}

NewMonsterUI& BuildEggScreen() {
  const auto canvas = ui::ScreenCanvas("NewMonsterUI", gameplay::order::kPopup);
  auto& egg = canvas.Add<NewMonsterUI>();
  ui::Dimmer(canvas, 0.85f);
  ui::Rays(canvas, 1500, ui::kGold.WithAlpha(0.25f)).At({0, 60});
  const auto banner = ui::Box(canvas, "Banner", ui::kOrange, 40).Centered({760, 150}).At({0, 560});
  egg._banner = banner.Raised();
  egg._oldBanner = ui::kBlue;
  ui::Label(banner, "NewPet", Localized("pets.new_pet"), 74);
  const auto open = ui::TapArea(canvas, "OpenEgg").OnClick(egg, &NewMonsterUI::TapToOpenButton);
  ui::Glow(open, 820, ui::kGold.WithAlpha(0.55f)).At({0, 40});
  egg._eggObject = ui::Picture(open, "Egg", ui::ModelPicture{"props/pet_egg", {6, 0, 0}}, 560)
                       .At({0, 40})
                       .object();
  // The node around the prompt starts hidden and the screen is given just the label inside, so the
  // label cannot be seen until its parent is switched on.
  const auto prompt = ui::Node(canvas, "TapToOpen").Centered({800, 120}).At({0, -420}).Hidden();
  egg._tapToOpenTMP = ui::Label(prompt, "Prompt", Localized("pets.tap_to_open"), 70).Pulsing();
  canvas.object().SetActive(false);
  return egg;
}

void BuildPets(GameScene& scene) {
  // With no pet to show there is no manager.
  const auto& switches = FeatureManager::Config();
  // The first generation wins when both are on: with AvatarV1_1 and AvatarV2 enabled, the second
  // generation is not built here.
  const bool first = switches.AvatarV1.IsEnabled() || switches.AvatarV1_1.IsEnabled();
  if (!first && !switches.AvatarV2.IsEnabled()) return;
  const PetCatalogue& catalogue = Shared<PetCatalogue>();
  // Set before the manager is added, so the interval is in place when any of its code first runs.
  PetState().timeBetweenHunger.SetMyValue(catalogue.secondsBetweenHungers);

  auto& manager = scene.AddManager<AvatarV1Controller>("AvatarV1Controller");
  auto& calculator = manager.object().Add<AvatarRequirementsCalculatorSimplified>();
  // Connected before the generations part ways, so a won level reaches the calculator in either
  // case.
  Events().OnGameSuccess.OnRaiseEmpty.Add(calculator,
                                          &AvatarRequirementsCalculatorSimplified::OnLevelEnd);
  if (!first) {
    BuildSecondGeneration(scene, manager, catalogue);
    return;
  }

  // Its active flag means that the screen is open.
  Object& holder = NewObject("AvatarScreen");
  // The screen comes first, so that it listens before the pet offers a pending level-up.
  AvatarUI& screen = BuildScreen(holder);
  Avatar& avatar = BuildPet(holder, catalogue);
  screen._avatar = avatar;
  AvatarNews().OnAvatarLevelUp.OnRaiseEmpty.Add(avatar, &Avatar::OnLevelUp);
  // BuildIntroduction searches this tree after it is switched off, so the lookup by name has to
  // reach inactive objects.
  holder.SetActive(false);

  manager._avatar = avatar;
  manager._avatarUI = screen;
  manager._avatarIntroductionTutorial = BuildIntroduction(screen, scene);
  manager._newMonsterUI = BuildEggScreen();
  manager._newMonsterUI_v1_1 = BuildCardEggScreen();
  FoodGameplayScreen& counter = BuildFoodCounter();
  manager._foodGameplayScreen = counter;
  // The screen shows the stock on its feed button.
  screen._objectsToDisable = {scene.menu, counter.object()};
  // The badge shows the first stage of the first set, so the catalogue needs at least one set with
  // one stage; front() on an empty list is undefined.
  const auto button = ui::Badge(scene.rightBadges, "PetButton",
                                avatar._avatarModelSets.front().AvatarModels().front()->Sprite(),
                                Localized("pets.badge"))
                          .OnClick(screen, &AvatarUI::Open);
  screen._avatarOnButton = button.icon;
  screen._bubbleImageOnButton = ui::Picture(button, "Bubble", "😋", 64).At(ui::kTopRight, {-6, -6});
  button.Add<PetButton>().screen = screen;
  manager._avatarButton = button;
}

}  // namespace dorvent::pets
