#pragma once

#include <string>
#include <vector>

#include "core/values/game_values.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "progression/world_rank/world_rank_opponents.h"
#include "services/progression_services.h"

namespace dorvent::engine::ui {
class Group;
class Image;
class ParticleEmitter;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::progression {

/// One opponent's row: nickname, rank number and flag.
class WorldRankOpponentListItem final : public Component {
 public:
  Handle<ui::Group> canvasGroup;
  Handle<ui::Text> descText;
  Handle<ui::Text> nbText;
  Handle<ui::Image> countryImage;
  /// Local positions, set by WorldRankView::Initialize.
  Vec3 startPosition;
  Vec3 endPosition;
};

/// A made-up world ranking on the win screen: the player's row climbs past opponents, more places
/// for a higher score. The rank is stored only once the climb has ended.
class WorldRankView final : public Component {
 public:
  // Places climbed in each band of the level's score: from, inclusive, to, exclusive.
  static constexpr int LOW_PROGRESSION_MAX_SCORE = 500;
  static constexpr int LOW_PROGRESSION_NB_RANKS_MIN = 10;
  static constexpr int LOW_PROGRESSION_NB_RANKS_MAX = 20;
  static constexpr int MID_PROGRESSION_MAX_SCORE = 3000;
  static constexpr int MID_PROGRESSION_NB_RANKS_MIN = 20;
  static constexpr int MID_PROGRESSION_NB_RANKS_MAX = 100;
  static constexpr int HIGH_PROGRESSION_NB_RANKS_MIN = 100;
  static constexpr int HIGH_PROGRESSION_NB_RANKS_MAX = 500;
  static constexpr std::string_view CURRENT_RANK_KEY = services::kWorldRankKey;

  /// The view's own entry, when the win's interstitial has finished.
  void OnGameWonInterstitialComplete();
  void Initialize();
  void SetOpponentRankAndNames(int currentPlayerRank, float progressInRank);
  void UpdateLinesPositionsAndScale(float progressInRank);
  Routine RevealNewRankCoroutine();
  static float easeInOutCircle(float t);

  /// The rank that the preference holds, or the configured start.
  static int StoredRank();
  bool IsClimbing() const { return _RevealNewRankCoroutineInstance.running(); }
  int NextRank() const { return _nextRank; }

  Handle<ui::Group> PlayerRank_CG;
  Handle<ui::Text> PlayerRank_desc_text;
  Handle<ui::Text> PlayerRank_nb_text;
  Handle<Object> PlayerRank_PreviousMedal;
  Handle<Object> PlayerRank_NextMedal;
  Handle<ui::ParticleEmitter> PlayerRank_RevealRankEffect;
  Vec3 PlayerRank_CG_startPosition;
  /// Top first. At least one above the player and two below.
  std::vector<Handle<WorldRankOpponentListItem>> oppSlotsBeforePlayer;
  std::vector<Handle<WorldRankOpponentListItem>> oppSlotsAfterPlayer;
  std::vector<ui::Sprite> CountryImages;
  /// Opponent n is pseudos[n mod 274], under the flag of countryIndex[n mod 274].
  const std::array<std::string_view, kOpponentCount>& pseudos = OpponentPseudos();
  const std::array<int, kOpponentCount>& countryIndex = OpponentCountryIndex();
  core::IntValue& inGameScore = Values().inGameScore;
  Vec3 OpponentCrossOffset{-10, 0, 0};
  Vec3 PlayerCrossOffset{5, 0, 0};
  Handle<Object> confettiEffect;
  float rankRevealAnimDuration = 2;  ///< Seconds.

 private:
  void SetVisible(bool visible);
  void ShowOpponent(WorldRankOpponentListItem& row, int number, int opponent) const;
  /// The rows above the player and below, top first.
  std::vector<WorldRankOpponentListItem*> Rows() const;

  int _currentRank = 0;
  int _nextRank = 0;
  bool positionsNoted_ = false;
  TaskHandle _RevealNewRankCoroutineInstance;
};

}  // namespace dorvent::progression
