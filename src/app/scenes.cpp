/*
 * Puts together the loader scene and the game scene out of the features' builders. Run registers
 * both functions under their scene indices and passes them as callbacks, so it calls neither
 * itself. The loader's builder also sets how the interface's theme is chosen, and puts off two
 * lasting parts until the remote configuration has finished. The game's builder passes one
 * GameScene from feature to feature, so the order of its calls is the order in which features come
 * into being, and a new one has to be placed with that in mind.
 */
#include "app/scenes.h"

#include "bonus/apple_head/build_apple_head.h"
#include "bonus/flying_boss/build_flying_boss.h"
#include "bonus/flying_chest/build_flying_chest.h"
#include "bonus/flying_shield/build_flying_shield.h"
#include "bonus/knife_throw/build_knife_throw.h"
#include "bonus/piggybank/build_piggybank.h"
#include "bonus/portal/build_portal.h"
#include "bonus/tap_tap/build_tap_tap.h"
#include "bonus/variants/build_variants.h"
#include "bonus/wheel_of_fortune/build_wheel_of_fortune.h"
#include "core/boot/loader_scene.h"
#include "core/collectibles/build_collectibles.h"
#include "core/config/remote_config_loader.h"
#include "core/features/feature_manager.h"
#include "core/quality/build_quality.h"
#include "core/sound/build_sound.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/kit.h"
#include "gameplay/course/build_keys.h"
#include "gameplay/game_scene.h"
#include "gameplay/knife/knife.h"
#include "gameplay/level/build_level.h"
#include "gameplay/score/build_score.h"
#include "gameplay/start/build_start.h"
#include "gameplay/worlds/build_worlds.h"
#include "liveops/community_event/build_community_events.h"
#include "liveops/daily_rewards/build_daily_rewards.h"
#include "liveops/first_daily_rewards/build_first_daily_rewards.h"
#include "liveops/giftbox/build_giftbox.h"
#include "liveops/notifications/notification_controller.h"
#include "liveops/pickup_events/build_pickup_events.h"
#include "liveops/profiles/build_profiles.h"
#include "liveops/resting_bonus/build_resting_bonus.h"
#include "liveops/rewards/build_rewards.h"
#include "pets/followers/build_follower_system.h"
#include "pets/manager/build_pets.h"
#include "progression/achievements/build_long_term_achievements.h"
#include "progression/chest_room/build_chestroom.h"
#include "progression/collectible_handling/build_collectible_handling.h"
#include "progression/item_collection/build_item_collection.h"
#include "progression/leaderboard/build_dynamic_leaderboard.h"
#include "progression/mission/build_singular_mission.h"
#include "progression/word_quest/build_word_quest.h"
#include "progression/world_progression/build_world_progression.h"
#include "progression/world_rank/build_world_rank.h"
#include "screens/adverts/build_adverts.h"
#include "screens/analytics/build_analytics.h"
#include "screens/bubble/build_bubble.h"
#include "screens/debug/build_debug.h"
#include "screens/inactivity/build_inactivity.h"
#include "screens/knife_fill/build_knife_fill.h"
#include "screens/lose/build_lose_screens.h"
#include "screens/menu/build_menu.h"
#include "screens/multipliers/build_multipliers.h"
#include "screens/no_ads/build_no_ads.h"
#include "screens/offline/build_offline.h"
#include "screens/promo/build_promo.h"
#include "screens/settings/build_settings.h"
#include "screens/win/build_win_screen.h"
#include "screens/worlds/build_world_screens.h"
#include "shop/carousel/build_carousel.h"
#include "shop/chests/build_chest_page.h"
#include "shop/coins/build_coin_animations.h"
#include "shop/extra_money/build_extra_money.h"
#include "shop/knives/build_knife_shop.h"
#include "shop/knives/gifts/build_knife_gifts.h"
#include "shop/offer/build_bundle_offer.h"
#include "shop/trails/build_trail_shop.h"

namespace dorvent::app {

void BuildLoaderScene() {
  // Stored as a function and not as a theme, so the makeover is looked up when the theme is asked
  // for and not here, where the configuration may not have finished. It is set before the loader
  // scene is built, so that it is already in place for anything made there.
  Shared<ui::DefaultTheme>().choose = [] {
    return core::IsUIMakeoverActive() ? ui::Theme::MadeOver() : ui::Theme::Classic();
  };
  core::BuildLoaderScene();
  // These last the whole run, and which look they wear is only known with the configuration.
  core::RemoteConfigLoader::SubscribeOnInitFinishedEvent(CurrentScene(), [] {
    // Runs when the event is raised, which may be after BuildLoaderScene has returned; neither
    // closure captures anything, so nothing local can dangle. Until then the offline guard and the
    // popup for removing adverts have not been built by this function, and code that runs earlier
    // cannot count on them.
    Assemble([] {
      screens::BuildOfflineGuard();
      screens::BuildRemoveAdsPopup();
    });
  });
}

void BuildGameScene() {
  // Local to this call: each call starts with a new one, and it is gone when the function returns.
  // A builder whose callbacks run later must not keep a reference to it in them. The builders run
  // one after another, so each can find in it only what those above have put there; an exception
  // from one leaves the rest uncalled.
  GameScene scene;

  // These three are not given the scene, so they can stand ahead of everything that fills it.
  core::BuildSound();
  core::BuildFpsSession();
  core::BuildCollectibleController();

  // The run of the knife.
  gameplay::BuildStart(scene);
  gameplay::BuildKnife(scene);
  gameplay::BuildLevel(scene);
  gameplay::BuildScore(scene);
  gameplay::BuildKeys(scene);
  gameplay::BuildWorlds(scene);

  // The menu and the end of a level.
  screens::BuildMenu(scene);
  screens::BuildWorldScreens(scene);

  // Adverts and offers.
  screens::BuildPromoSlot(scene);
  screens::BuildAdverts(scene);
  screens::BuildBannerNoAds(scene);
  screens::BuildRewardBubble(scene);
  screens::BuildInactivityScreen();
  screens::BuildConnectionWatch(scene);
  screens::BuildAnalytics(scene);
  // The win and lose screens are built in this group, ahead of the bonus features, and so they
  // stand before BuildTapTap, whose place depends on the other endings.
  screens::BuildWinScreen(scene);
  screens::BuildMultipliers(scene);
  screens::BuildKnifeFill(scene);
  screens::BuildLoseScreens(scene);
  shop::BuildCoinAnimations(scene);

  // The shops.
  shop::BuildKnifeShop(scene);
  shop::BuildKnifeGifts(scene);
  shop::BuildCarousel(scene);
  shop::BuildChestPage(scene);
  shop::BuildExtraMoney(scene);
  shop::BuildTrailShop(scene);
  shop::BuildBundleOffer(scene);

  // The meta game.
  liveops::BuildRewards(scene);
  liveops::BuildProfiles(scene);
  liveops::BuildNotifications(scene);
  liveops::BuildDailyRewards(scene);
  liveops::BuildFirstDailyRewards(scene);
  liveops::BuildRestingBonus(scene);
  liveops::BuildGiftbox(scene);
  liveops::BuildCommunityEvents(scene);
  liveops::BuildPickupEvents(scene);
  bonus::BuildWheelOfFortune(scene);
  bonus::BuildFlyingShield(scene);
  bonus::BuildPortal(scene);
  bonus::BuildFlyingBoss(scene);
  bonus::BuildFlyingChest(scene);
  bonus::BuildPiggybank(scene);
  bonus::BuildKnifeThrow(scene);
  bonus::BuildAppleHead(scene);
  // After any other ending that it must keep away, and before the variants that show its end.
  bonus::BuildTapTap(scene);
  bonus::BuildVariants(scene);
  progression::BuildSingularMission(scene);
  progression::BuildCollectibleHandling(scene);
  progression::BuildWordQuest(scene);
  progression::BuildWorldProgression(scene);
  progression::BuildWorldRank(scene);
  progression::BuildItemCollection(scene);
  progression::BuildLongTermAchievements(scene);
  progression::BuildChestroom(scene);
  progression::BuildDynamicLeaderboard(scene);
  pets::BuildPets(scene);
  pets::BuildFollowerSystem(scene);

  // Still ahead of the game manager, as a new feature must be too: one added below that call would
  // not exist yet when the manager is built.
  screens::BuildSettings(scene);

  // After every feature, since it opens those of the menu.
  gameplay::BuildGameManager(scene);
  // Last of all, so by now every other builder here has run, the game manager's included.
  screens::BuildDebugTools(scene);
}

}  // namespace dorvent::app
