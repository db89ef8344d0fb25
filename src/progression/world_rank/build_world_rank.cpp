/*
 * Builds a ranking of six rows, the player's fourth from the top, on the win screen of each look.
 * Both views are made up front, and the start of the end screen chain picks the one that fits the
 * current look. That view's reveal runs at once, or after the mission's step if there is one to
 * wait for.
 */
#include "progression/world_rank/build_world_rank.h"

#include "core/config/remote_configuration.h"
#include "core/localization/localized.h"
#include "engine/scene/find.h"
#include "engine/ui/kit.h"
#include "progression/mission/singular_mission.h"
#include "progression/mission/singular_mission_win_screen.h"
#include "progression/world_rank/world_rank_opponents.h"
#include "progression/world_rank/world_rank_view.h"
#include "screens/win/end_screen_manager.h"
#include "screens/win/win_screen.h"

namespace dorvent::progression {
namespace {

constexpr int kRowsAbove = 3;
constexpr int kRowsBelow = 2;
constexpr float kPitch = 92;
const Vec2 kRowSize(720, 80);
// Taller than the pitch of 92, yet it fits: half of 96 plus half of an opponent's 80 is 88, which
// leaves a gap of 4.
const Vec2 kPlayerRowSize(780, 96);
/// Under the reward, down to the continue button.
constexpr float kViewY = -300;

/// Of the rows from the top, the player's among them.
float RowY(int index) {
  // The middle index of all six rows, 2.5, so the block is centred on 0: row 0 stands at 230, the
  // player's row 3 at -46 and row 5 at -230.
  constexpr float kMiddle = (kRowsAbove + kRowsBelow) / 2.0f;
  return (kMiddle - static_cast<float>(index)) * kPitch;
}

// Number, flag and nickname are left blank here; the item keeps handles to them so that they can
// be filled in later.
WorldRankOpponentListItem& AddOpponentRow(Object& parent, int index) {
  const auto row =
      ui::Box(parent, "Opponent", kWhite, ui::kRound).Sized(kRowSize).At({0, RowY(index)}).Faded(1);
  auto& item = row.Add<WorldRankOpponentListItem>();
  item.canvasGroup = row;
  item.nbText = ui::Label(row, "Number", "", 44)
                    .Plain(ui::kInk)
                    .Aligned(TextAlign::Left)
                    .Sized({200, 60})
                    .At(ui::kMiddleLeft, {136, 0});
  item.countryImage = ui::Picture(row, "Flag", {}, 60).At(ui::kMiddleLeft, {300, 0});
  item.descText = ui::Label(row, "Nickname", "", 44)
                      .Plain(ui::kInk)
                      .Aligned(TextAlign::Left)
                      .Sized({350, 60})
                      .At(ui::kMiddleLeft, {527, 0});
  return item;
}

// Fills the view's player handles. The row's index equals kRowsAbove, the slot that the opponent
// rows leave free.
void AddPlayerRow(Object& parent, WorldRankView& view, bool madeOver) {
  const auto row = ui::Box(parent, "Player", madeOver ? ui::kBlue : ui::kGreen, ui::kRound)
                       .Sized(kPlayerRowSize)
                       .At({0, RowY(kRowsAbove)})
                       .Raised(10)
                       .Faded(1);
  view.PlayerRank_CG = row;
  const auto effect = ui::Fountain(row, ui::kGold);
  effect->rate = 40;
  effect->speed = 700;
  effect->seconds = 1.2f;
  view.PlayerRank_RevealRankEffect = effect;
  view.PlayerRank_PreviousMedal = ui::Picture(row, "PreviousMedal", "🏅", 96)
                                      .Silhouette(kWhite.WithAlpha(0.6f))
                                      .At(ui::kMiddleLeft, {70, 4});
  // Stands on the same spot as the previous medal, so that one can take the other's place. The
  // node groups glow and medal, which lets the view handle both through one handle.
  const auto next = ui::Node(row, "NextMedal").Centered({120, 120}).At(ui::kMiddleLeft, {70, 4});
  ui::Glow(next, 220, ui::kGold.WithAlpha(0.6f));
  ui::Picture(next, "Medal", "🏅", 104).Pulsing(0.06f);
  view.PlayerRank_NextMedal = next;
  view.PlayerRank_desc_text = ui::Label(row, "Caption", "", 42)
                                  .OnColor()
                                  .Aligned(TextAlign::Left)
                                  .Sized({330, 60})
                                  .At(ui::kMiddleLeft, {300, 0});
  view.PlayerRank_nb_text = ui::Label(row, "Rank", "", 60)
                                .OnColor()
                                .Aligned(TextAlign::Right)
                                .Sized({300, 80})
                                .At(ui::kMiddleRight, {-180, 0});
}

WorldRankView& AddView(screens::WinScreen& screen) {
  const auto root =
      ui::Node(*screen.offers, "WorldRank").Centered({900, 640}).At({0, kViewY}).Hidden();
  auto& view = root.Add<WorldRankView>();
  // Both slot lists run from top to bottom, so slot 0 after the player is the row right below.
  for (int k = 0; k < kRowsAbove; ++k) {
    view.oppSlotsBeforePlayer.push_back(AddOpponentRow(root, k));
  }
  for (int k = 0; k < kRowsBelow; ++k) {
    // The extra 1 skips the player's row: the rows below get indices 4 and 5.
    view.oppSlotsAfterPlayer.push_back(AddOpponentRow(root, kRowsAbove + 1 + k));
  }
  AddPlayerRow(root, view, screen.madeOver);
  // Filled in country order, so a country's index is also its index in CountryImages.
  for (int country = 0; country < kFlagCount; ++country) {
    view.CountryImages.emplace_back(FlagOf(country));
  }
  view.OpponentCrossOffset = {-70, 0, 0};
  view.PlayerCrossOffset = {36, 0, 0};
  view.confettiEffect = ui::Confetti(root).Centered({1080, 900}).Hidden();
  return view;
}

/// The step of the mission's result in this look, when the level has a mission to show: its panel
/// stands where the rank does.
Handle<screens::EndScreenFeature> MissionStep(bool madeOver) {
  const Handle<SingularMission> mission = SingularMission::Instance();
  // Null tells the caller that there is nothing to wait for: no mission, an inactive one, or no
  // panel with a step for this look.
  if (!mission || !mission->IsActive()) return nullptr;
  for (const Handle<SingularMissionWinScreen>& panel :
       FindAll<SingularMissionWinScreen>(Inactive::Include)) {
    if (madeOver && panel->endScreenFeatureSingularUIMakeover) {
      return panel->endScreenFeatureSingularUIMakeover;
    }
    if (!madeOver && panel->endScreenFeature) return panel->endScreenFeature;
  }
  return nullptr;
}

/// The rank climbs once the mission's result has been dismissed, rather than under it.
Routine RevealAfter(Handle<screens::EndScreenFeature> step, Handle<WorldRankView> view) {
  // A step that has gone away also ends the wait, otherwise the rank would never be revealed.
  co_await Until([step] { return !step || step->Completed(); });
  // The view may have gone during the wait too.
  if (view) view->OnGameWonInterstitialComplete();
}

}  // namespace

void BuildWorldRank(GameScene&) {
  // Read once, at building: a later change of the configuration does not add or remove the views.
  if (!Remote().WorldRankConfig.enabled) return;
  WorldRankView& classic = AddView(screens::WinScreen::OfLook(false));
  WorldRankView& madeOver = AddView(screens::WinScreen::OfLook(true));
  auto& manager = Require<screens::EndScreenManager>();
  // The captures refer to the components themselves and not to this function's locals, so they
  // remain usable after it returns, for as long as those objects exist.
  manager.onChainStarted.Add(classic, [&classic, &madeOver, &manager] {
    // The look is asked for at each start of the chain, not at building, as either one may be
    // current by then.
    const bool isMadeOver = screens::WinScreen::Current().madeOver;
    (isMadeOver ? classic : madeOver).object().SetActive(false);
    WorldRankView& view = isMadeOver ? madeOver : classic;
    if (const Handle<screens::EndScreenFeature> step = MissionStep(isMadeOver)) {
      // The routine runs on the manager, and the handler returns without waiting for it.
      manager.StartRoutine(RevealAfter(step, view));
      return;
    }
    view.OnGameWonInterstitialComplete();
  });
}

}  // namespace dorvent::progression
