/*
 * Checks a ranking list in which the player climbs past rows of opponents after a won game.
 * SetOpponentRankAndNames fills the rows for a rank and a share of the way to it,
 * UpdateLinesPositionsAndScale moves them by such a share, and OnGameWonInterstitialComplete runs
 * a whole climb and stores the new rank at its end. The rank lives in Prefs, and a lower number is
 * a better place, so a climb subtracts from it.
 */
#include "progression/world_rank/world_rank_view.h"

#include "core/config/remote_configuration.h"
#include "engine/scene/device.h"
#include "engine/ui/kit.h"
#include "platform/preferences.h"
#include "progression/world_rank/world_rank_opponents.h"
#include "services/progression_services.h"
#include "support/engine_test.h"

namespace dorvent::progression {
namespace {

constexpr int kAbove = 3;
constexpr int kBelow = 2;

/// A view of three rows above the player and two below, 100 apart from 300 down to -100, after
/// enough games.
class WorldRank : public test::EngineTest {
 protected:
  WorldRank() {
    Shared<core::RemoteConfiguration>().WorldRankConfig.enabled = true;
    Prefs().SetInt("Corvane_GamesPlayed", 10);
    const auto screen = ui::ScreenCanvas("Screen");
    root = ui::Node(screen, "Rank");
    view = root->Add<WorldRankView>();
    for (int k = 0; k < kAbove + kBelow; ++k) {
      // The first three rows land at 300, 200 and 100 and belong above the player, the last two at
      // 0 and -100 belong below. Each list runs from top to bottom, so the last row above is the
      // next one to be passed.
      auto& slots = k < kAbove ? view->oppSlotsBeforePlayer : view->oppSlotsAfterPlayer;
      slots.push_back(AddRow(static_cast<float>(kAbove - k) * 100));
    }
    const auto player = ui::Node(*root, "Player").Faded(1);
    view->PlayerRank_CG = player;
    view->PlayerRank_desc_text = ui::Label(player, "Caption", "");
    view->PlayerRank_nb_text = ui::Label(player, "Rank", "");
    view->PlayerRank_PreviousMedal = ui::Node(player, "PreviousMedal");
    view->PlayerRank_NextMedal = ui::Node(player, "NextMedal");
    view->PlayerRank_RevealRankEffect = ui::Fountain(player);
    view->confettiEffect = ui::Confetti(*root);
    for (int country = 0; country < kFlagCount; ++country) {
      // The images are added in the order of the country index, and Rows reads each flag's name
      // back from its sprite to compare it.
      view->CountryImages.emplace_back(FlagOf(country));
    }
  }

  WorldRankOpponentListItem& AddRow(float y) {
    const auto row = ui::Node(*root, "Row").Faded(1).At({0, y});
    auto& item = row.Add<WorldRankOpponentListItem>();
    item.canvasGroup = row;
    item.nbText = ui::Label(row, "Number", "");
    item.descText = ui::Label(row, "Nickname", "");
    item.countryImage = ui::Picture(row, "Flag", {});
    return item;
  }

  /// Number, nickname and flag of each row from the top, the player's left out.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const auto* slots : {&view->oppSlotsBeforePlayer, &view->oppSlotsAfterPlayer}) {
      for (const auto& row : *slots) {
        rows.push_back(row->nbText->words.text() + " " + row->descText->words.text() + " " +
                       std::get<std::string>(row->countryImage->sprite.source()));
      }
    }
    return rows;
  }

  // Number and opponent are separate because they drift apart: the player takes up a place but has
  // no entry in the tables, so behind a player at 100 the number 101 belongs to opponent 100.
  static std::string Opponent(int number, int opponent) {
    return fmt::format("{} {} {}", number, OpponentPseudos()[opponent],
                       FlagOf(OpponentCountryIndex()[opponent]));
  }

  // Until a rank has been stored, this answers with the configured startRank.
  static int Stored() {
    return Prefs().GetInt(services::kWorldRankKey, Remote().WorldRankConfig.startRank);
  }

  Handle<Object> root;
  Handle<WorldRankView> view;
};

TEST_F(WorldRank, RowsShowTheOpponentsAroundTheRankAndThePassedOneAfterHalfAPlace) {
  view->Initialize();
  view->SetOpponentRankAndNames(100, 0);
  EXPECT_THAT(Rows(), testing::ElementsAre(Opponent(97, 97), Opponent(98, 98), Opponent(99, 99),
                                           Opponent(101, 100), Opponent(102, 101)));
  EXPECT_EQ(view->PlayerRank_nb_text->words.text(), "100");

  // Halfway to 99 the player has passed the opponent of 99, who now stands at 100.
  view->SetOpponentRankAndNames(99, 0.7f);
  EXPECT_THAT(Rows(), testing::ElementsAre(Opponent(97, 97), Opponent(98, 98), Opponent(100, 99),
                                           Opponent(101, 100), Opponent(102, 101)));

  // Numbers past the end of the tables come round to its start.
  view->SetOpponentRankAndNames(kOpponentCount + 1, 0);
  EXPECT_EQ(Rows()[2], Opponent(kOpponentCount, 0));
}

TEST_F(WorldRank, RowsMoveDownOnePlaceAsTheRankGoesByAndFadeAtTheEnds) {
  view->Initialize();
  // At 1 the rows checked here have moved a full 100 down: 300 to 200, 100 to 0 and -100 to -200.
  view->UpdateLinesPositionsAndScale(1);
  const auto y = [this](bool above, int k) {
    const auto& slots = above ? view->oppSlotsBeforePlayer : view->oppSlotsAfterPlayer;
    return slots[k]->object().localPosition().y;
  };
  EXPECT_FLOAT_EQ(y(true, 0), 200);
  EXPECT_FLOAT_EQ(y(true, kAbove - 1), 0) << "the passed row takes the first place below";
  EXPECT_FLOAT_EQ(y(false, kBelow - 1), -200) << "the last row goes a step further down";
  EXPECT_FLOAT_EQ(view->oppSlotsBeforePlayer[0]->canvasGroup->alpha, 0.5f);
  EXPECT_FLOAT_EQ(view->oppSlotsAfterPlayer[kBelow - 1]->canvasGroup->alpha, 0);

  // Halfway, the player's row is enlarged and the row being passed is shifted 10 to the side.
  view->UpdateLinesPositionsAndScale(0.5f);
  EXPECT_FLOAT_EQ(view->PlayerRank_CG->object().localScale().x, 1.15f) << "at the crossing";
  EXPECT_FLOAT_EQ(view->oppSlotsBeforePlayer[kAbove - 1]->object().localPosition().x, -10);
}

TEST_F(WorldRank, TheEaseRunsFromNothingToAllThroughItsMiddle) {
  // The curve is two circular arcs that meet at 0.5. At 0.25 the lower one gives (1 - sqrt(1 -
  // 0.25)) / 2, about 0.067, and at 0.75 the upper one gives about 0.933, so the two add up to 1.
  for (const auto [t, eased] : {std::pair{0.0f, 0.0f},
                                {0.5f, 0.5f},
                                {1.0f, 1.0f},
                                {0.25f, (1 - std::sqrt(0.75f)) / 2},
                                {0.75f, (std::sqrt(0.75f) + 1) / 2}}) {
    EXPECT_NEAR(WorldRankView::easeInOutCircle(t), eased, 1e-6f) << t;
  }
}

TEST_F(WorldRank, AClimbIsStoredAtItsEndAndNeverPassesTheRowsAbove) {
  struct Case {
    int score;
    int fewest;
    int most;  ///< Exclusive.
  };
  // The scores sit on both sides of each limit: 450 and 500 around the first, 2999 and 3000 around
  // the second. The size of a climb is known only by its band, so a range is checked.
  for (const Case band : {Case{450, 10, 20}, {500, 20, 100}, {2999, 20, 100}, {3000, 100, 500}}) {
    SCOPED_TRACE(band.score);
    // Each round starts from 100000 again, since the climb before has lowered the stored rank.
    // That is far enough down for no climb of under 500 places to come near the top.
    Prefs().SetInt(services::kWorldRankKey, 100000);
    Values().inGameScore.SetMyValue(band.score);
    view->OnGameWonInterstitialComplete();
    // Three seconds fall within the climb, and the 1.5 added later go past its end, so the two
    // checks enclose the moment of storing.
    RunSeconds(3);
    EXPECT_EQ(Stored(), 100000) << "stored before the climb has ended";
    RunSeconds(1.5);
    EXPECT_FALSE(view->IsClimbing());
    EXPECT_GE(100000 - Stored(), band.fewest);
    EXPECT_LT(100000 - Stored(), band.most);
    EXPECT_EQ(view->PlayerRank_nb_text->words.text(), ui::WithThousands(Stored()));
  }

  // The score is still 3000 from the last round, so the climb would be at least 100 places and run
  // past the top from 50. It is held at 3 instead.
  Prefs().SetInt(services::kWorldRankKey, 50);
  view->OnGameWonInterstitialComplete();
  RunSeconds(4.5);
  EXPECT_EQ(Stored(), kAbove) << "raised to the number of rows above";
  view->OnGameWonInterstitialComplete();
  EXPECT_FALSE(root->active()) << "no room is left above the player";
  RunSeconds(4.5);
  EXPECT_EQ(Stored(), kAbove);
}

TEST_F(WorldRank, TooFewGamesOrNoSwitchHideTheViewAndStoreNothing) {
  Prefs().SetInt("Corvane_GamesPlayed", 2);
  view->OnGameWonInterstitialComplete();
  EXPECT_FALSE(root->active());
  Prefs().SetInt("Corvane_GamesPlayed", 3);
  Shared<core::RemoteConfiguration>().WorldRankConfig.enabled = false;
  // The first refusal has hidden the view, so it is shown again. Otherwise the next check would
  // pass even if the call did nothing.
  root->SetActive(true);
  view->OnGameWonInterstitialComplete();
  EXPECT_FALSE(root->active());
  // As long as the wait for a full climb above, so a rank stored at the end of one would be seen.
  RunSeconds(4.5);
  EXPECT_FALSE(Prefs().HasKey(services::kWorldRankKey));
}

}  // namespace
}  // namespace dorvent::progression
