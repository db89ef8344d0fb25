/*
 * Opens the world unlock panel after a short delay, once no other welcome is in its way, and
 * closes it on a click. The promo is hidden from the request until the close. After the last
 * world, closing also hides the whole world progression.
 */
#include "progression/world_progression/world_progression_unlock_panel.h"

#include "core/localization/localized.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/level/world_holder.h"
#include "progression/world_progression/world_progression.h"
#include "screens/makeover/promo_slot.h"
#include "screens/worlds/world_title.h"
#include "shop/knives/gifts/shop_onboarding.h"

namespace dorvent::progression {
namespace {

constexpr float kPanelDelay = 0.2f;
constexpr float kParticleDelay = 0.2f;

// A missing onboarding or canvas counts as closed, so the wait in ShowPanelRoutine cannot hang on
// it.
bool IsKnifeWelcomeOpen() {
  const auto welcome = Find<shop::ShopOnboarding>();
  return welcome && welcome->myCanvas && welcome->myCanvas->enabled();
}

}  // namespace

void WorldProgressionUnlockPanel::UnlockWorld_ShowPanel(const gameplay::WorldHolder& world,
                                                        bool isEnd) {
  screens::HidePromo();
  StartRoutine(ShowPanelRoutine(world, isEnd));
}

// The world is held by reference across the waits, so its holder must outlive them; Setup passes
// one from the level generation's list.
Routine WorldProgressionUnlockPanel::ShowPanelRoutine(const gameplay::WorldHolder& world,
                                                      bool isEnd) {
  co_await Seconds(kPanelDelay);
  // The shop's welcome of a free knife may hold the menu: the world's waits until it is closed.
  co_await Until([] { return !IsKnifeWelcomeOpen(); });
  if (isEnd) {
    unlockWorldImageObject->SetActive(false);
    endGameTrophyObject->SetActive(true);
    // Remembered for the click handler, which runs long after this routine's arguments are gone.
    _isLevelsEnded = true;
    welcomeToText->SetEnabled(false);
    unlockText->SetText(Localized(worldProgressionConfig->endGamePanelHeaderText));
    worldNameUnlockText->SetText(Localized(worldProgressionConfig->endGamePanelInfoText));
    unlockWorldImage->sprite = worldProgressionConfig->endGameIcon;
  } else {
    CallAfter(kParticleDelay, [this] { newWorldUnlockParticleObject->SetActive(true); });
    welcomeToText->SetEnabled(true);
    unlockText->SetText(Localized("worlds.unlocked"));
    worldNameUnlockText->SetText(screens::WorldTitle(world));
    unlockWorldImage->sprite = world.Icon;
  }
  // Shown only after texts and images are set, so that no earlier content is seen.
  myCanvas->SetEnabled(true);
  panel->SetActive(true);
}

void WorldProgressionUnlockPanel::OnClick_WorldUnlockClose() {
  myCanvas->SetEnabled(false);
  panel->SetActive(false);
  screens::ShowPromo();
  if (_isLevelsEnded) worldProgression->HideEverything();
}

}  // namespace dorvent::progression
