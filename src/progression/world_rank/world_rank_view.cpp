/*
 * Plays the rank climb that follows a won game. OnGameWonInterstitialComplete decides whether the
 * view shows at all, resets it through Initialize, draws the target rank and starts the coroutine.
 * Each frame, the coroutine turns elapsed time into a fractional rank, then gives the rounded rank
 * and the progress towards the next place to SetOpponentRankAndNames for the texts and to
 * UpdateLinesPositionsAndScale for the layout. Those two must get the same progress, since the
 * texts swap exactly where the rows cross. Initialize has to come first, because the layout starts
 * from the positions it notes.
 */
#include "progression/world_rank/world_rank_view.h"

#include <cmath>

#include "core/config/remote_configuration.h"
#include "core/device/call_haptic.h"
#include "core/localization/localized.h"
#include "corvane/corvane.h"
#include "engine/math/random.h"
#include "engine/scene/device.h"
#include "engine/ui/image.h"
#include "engine/ui/modifiers.h"
#include "engine/ui/particle_emitter.h"
#include "engine/ui/text.h"
#include "engine/ui/words.h"
#include "platform/preferences.h"

namespace dorvent::progression {
namespace {

constexpr float kRevealWait = 2;

/// Whole places climbed for a level's score.
int DrawClimb(int score) {
  // The limits belong to the higher band: 499 draws 10 to 19 places, 500 draws 20 to 99, and 3000
  // or more draws 100 to 499.
  if (score < WorldRankView::LOW_PROGRESSION_MAX_SCORE) {
    return Rng().Range(WorldRankView::LOW_PROGRESSION_NB_RANKS_MIN,
                       WorldRankView::LOW_PROGRESSION_NB_RANKS_MAX);
  }
  if (score < WorldRankView::MID_PROGRESSION_MAX_SCORE) {
    return Rng().Range(WorldRankView::MID_PROGRESSION_NB_RANKS_MIN,
                       WorldRankView::MID_PROGRESSION_NB_RANKS_MAX);
  }
  return Rng().Range(WorldRankView::HIGH_PROGRESSION_NB_RANKS_MIN,
                     WorldRankView::HIGH_PROGRESSION_NB_RANKS_MAX);
}

// A parabola that is 0 at progress 0 and 1 and peaks at 1 halfway; 0.25 gives 1 - 0.25 = 0.75.
// Being 0 at both ends, it lets one crossing follow another without a jump.
float Bump(float progressInRank) {
  const float across = 2 * progressInRank - 1;
  return 1 - across * across;
}

/// Only while the player has vibration on.
void Haptic(platform::Haptic haptic) {
  if (const auto haptics = core::CallHaptic::aInstance()) {
    haptic == platform::Haptic::HeavyImpact ? haptics->HapticHeavy() : haptics->HapticLight();
  }
}

void SetAlpha(const WorldRankOpponentListItem& row, float alpha) {
  row.canvasGroup->alpha = alpha;
}

}  // namespace

int WorldRankView::StoredRank() {
  return Prefs().GetInt(CURRENT_RANK_KEY, Remote().WorldRankConfig.startRank);
}

void WorldRankView::OnGameWonInterstitialComplete() {
  const core::WorldRankConfig& config = Remote().WorldRankConfig;
  if (!config.enabled || corvane::Corvane::GamesPlayed() < config.activationGameCount) {
    SetVisible(false);
    return;
  }
  const int rank = StoredRank();
  const int above = static_cast<int>(oppSlotsBeforePlayer.size());
  // This is the lowest rank that a climb can end on, so nothing is left to climb: with two rows
  // above the player, rank 2 hides the view.
  if (rank <= above) {
    SetVisible(false);
    return;
  }
  SetVisible(true);
  Initialize();

  const int climb = DrawClimb(inGameScore.Value);
  // With two rows above, the target stops at 2. The top row would then be number 0, but its alpha
  // is 0 once progress is back at 0.
  _nextRank = std::max(SafeSubtract(rank, climb), above);
  PlayerRank_RevealRankEffect->object().SetActive(inGameScore.Value >= LOW_PROGRESSION_MAX_SCORE);

  // Two climbs at once would fight over the same rows. The one stopped here has stored nothing, so
  // the new one starts from the old rank.
  _RevealNewRankCoroutineInstance.Stop();
  _RevealNewRankCoroutineInstance = StartRoutine(RevealNewRankCoroutine());
}

void WorldRankView::Initialize() {
  _currentRank = StoredRank();
  confettiEffect->SetActive(false);
  PlayerRank_desc_text->SetText(Localized("rank.previous"));
  PlayerRank_PreviousMedal->SetActive(true);
  PlayerRank_NextMedal->SetActive(false);
  PlayerRank_RevealRankEffect->emitting = false;
  PlayerRank_RevealRankEffect->gravityModifier = 0;

  // Noted once: a climb that was broken off leaves the rows where it stopped.
  const std::vector<WorldRankOpponentListItem*> rows = Rows();
  if (!std::exchange(positionsNoted_, true)) {
    for (WorldRankOpponentListItem* row : rows) {
      row->startPosition = row->object().localPosition();
    }
    PlayerRank_CG_startPosition = PlayerRank_CG->object().localPosition();
  }
  // Each row moves down into the place of the one below it, and the last one a step further.
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    // The player's row is not among these, so the last row above ends in the first place below,
    // passing the player on the way.
    rows[i]->endPosition = rows[i + 1]->startPosition;
  }
  const WorldRankOpponentListItem& last = *rows.back();
  const WorldRankOpponentListItem& secondLast = *rows[rows.size() - 2];
  // Continues the last spacing: rows at -100 and -200 give an end at -300. This needs at least two
  // rows.
  rows.back()->endPosition = last.startPosition + (last.startPosition - secondLast.startPosition);

  SetOpponentRankAndNames(_currentRank, 0);
}

void WorldRankView::SetOpponentRankAndNames(int currentPlayerRank, float progressInRank) {
  const int rank = currentPlayerRank;
  PlayerRank_nb_text->SetText(ui::WithThousands(rank));
  const int above = static_cast<int>(oppSlotsBeforePlayer.size());
  const bool passed = progressInRank >= 0.5f;
  for (int k = 0; k < above; ++k) {
    WorldRankOpponentListItem& row = *oppSlotsBeforePlayer[k];
    // The row being passed keeps its opponent while its number changes. Going from 100 to 99, it
    // shows opponent 99 as number 99 before halfway; afterwards the rank is 99, and the same
    // opponent becomes number 100.
    if (k == above - 1) {
      ShowOpponent(row, passed ? rank + 1 : rank - 1, passed ? rank : rank - 1);
    } else {
      // The extra 1 offsets the drop in the rounded rank, so names stay put in mid-step. With two
      // rows above, the top one shows 98 both at rank 100 and, once passed, at rank 99.
      const int opponent = rank - above + k + (passed ? 1 : 0);
      ShowOpponent(row, opponent, opponent);
    }
  }
  for (int k = 0; k < static_cast<int>(oppSlotsAfterPlayer.size()); ++k) {
    const int shift = passed ? 1 : 0;
    // Below the player, the number is one more than the opponent, because the player takes up a
    // place.
    ShowOpponent(*oppSlotsAfterPlayer[k], rank + k + 1 + shift, rank + k + shift);
  }
}

void WorldRankView::UpdateLinesPositionsAndScale(float progressInRank) {
  const float p = progressInRank;
  const float bump = Bump(p);
  const float q = Clamp01(p);
  Object& player = PlayerRank_CG->object();
  // Halfway, the player's row swells from 1.1 to 1.15 while the passed row shrinks to 0.95, and
  // the offsets push them apart sideways.
  player.SetLocalScale(1.1f + 0.05f * bump);
  player.SetLocalPosition(PlayerRank_CG_startPosition + bump * PlayerCrossOffset);

  WorldRankOpponentListItem& passedRow = *oppSlotsBeforePlayer.back();
  passedRow.object().SetLocalScale(1 - 0.05f * bump);
  for (WorldRankOpponentListItem* row : Rows()) {
    Vec3 position = row->startPosition + q * (row->endPosition - row->startPosition);
    if (row == &passedRow) position += bump * OpponentCrossOffset;
    row->object().SetLocalPosition(position);
  }

  // Each row fades towards the look of the row whose place it takes: the top one from 0 to 0.5,
  // the second from 0.5 to 1. When progress falls back to 0 and the texts move on, the change does
  // not show.
  SetAlpha(*oppSlotsBeforePlayer[0], 0.5f * p);
  if (oppSlotsBeforePlayer.size() > 1) SetAlpha(*oppSlotsBeforePlayer[1], 0.5f + 0.5f * p);
  const std::size_t below = oppSlotsAfterPlayer.size();
  SetAlpha(*oppSlotsAfterPlayer[below - 1], 0.5f * (1 - p));
  SetAlpha(*oppSlotsAfterPlayer[below - 2], 0.5f * (1 - p) + 0.5f);
}

Routine WorldRankView::RevealNewRankCoroutine() {
  UpdateLinesPositionsAndScale(0);
  co_await Seconds(kRevealWait);
  // The caption changes only now, so that the player reads the previous rank first.
  PlayerRank_desc_text->SetText(Localized("rank.new"));
  PlayerRank_PreviousMedal->SetActive(false);
  PlayerRank_NextMedal->SetActive(true);
  ui::ParticleEmitter& particles = *PlayerRank_RevealRankEffect;
  particles.emitting = true;
  particles.gravityModifier = 0;

  const int from = _currentRank;
  const int to = _nextRank;
  int shown = from;
  // The loop ends before the exact target is drawn, so the lines after it set the final state.
  for (float t = 0; t < rankRevealAnimDuration; t += Time::Delta()) {
    const float eased = easeInOutCircle(t / rankRevealAnimDuration);
    const float value = static_cast<float>(from) + eased * static_cast<float>(to - from);
    const int rank = RoundToInt(value);
    // The rank falls, so progress is the distance already covered below the last whole rank: 99.7
    // gives 0.3 and 99.3 gives 0.7. A whole value gives 0 rather than 1.
    const float progress = value == std::floor(value) ? 0 : std::floor(value) - value + 1;
    // At most one tap a frame, however many places that frame skips.
    if (rank != shown) Haptic(platform::Haptic::LightImpact);
    shown = rank;
    // Gravity rises from 0.1 to 1 over the first quarter of the eased climb and falls back over
    // the last; eased 0.125 gives 0.55.
    if (eased < 0.25f) {
      particles.gravityModifier = 0.1f + 0.9f * Clamp01(4 * eased);
    } else if (eased > 0.75f) {
      particles.gravityModifier = 1 - 0.9f * Clamp01(4 * (eased - 0.75f));
    } else {
      particles.gravityModifier = 1;
    }
    SetOpponentRankAndNames(rank, progress);
    UpdateLinesPositionsAndScale(progress);
    co_await NextFrame();
  }

  particles.emitting = false;
  Haptic(platform::Haptic::HeavyImpact);
  confettiEffect->SetActive(true);
  SetOpponentRankAndNames(to, 0);
  UpdateLinesPositionsAndScale(0);
  Prefs().SetInt(CURRENT_RANK_KEY, to);
  _RevealNewRankCoroutineInstance = {};
}

// Two circular arcs that meet at 0.5: 0.25 gives about 0.067 and 0.75 about 0.933. The max keeps
// rounding errors from reaching the square root as a negative number.
float WorldRankView::easeInOutCircle(float t) {
  const float doubled = 2 * t;
  if (doubled <= 1) return (1 - std::sqrt(std::max(0.0f, 1 - doubled * doubled))) / 2;
  const float past = doubled - 2;
  return (std::sqrt(std::max(0.0f, 1 - past * past)) + 1) / 2;
}

void WorldRankView::SetVisible(bool visible) {
  object().SetActive(visible);
}

void WorldRankView::ShowOpponent(WorldRankOpponentListItem& row, int number, int opponent) const {
  // The second modulo keeps the slot valid for negative numbers: -1 becomes 273, and 300 becomes
  // 26.
  const int slot = ((opponent % kOpponentCount) + kOpponentCount) % kOpponentCount;
  row.nbText->SetText(ui::WithThousands(number));
  row.descText->SetText(std::string(pseudos[slot]));
  if (!CountryImages.empty()) {
    const int flags = static_cast<int>(CountryImages.size());
    // The modulo keeps the index in range when there are fewer sprites than flags.
    row.countryImage->sprite = CountryImages[countryIndex[slot] % flags];
  }
}

std::vector<WorldRankOpponentListItem*> WorldRankView::Rows() const {
  std::vector<WorldRankOpponentListItem*> rows;
  for (const auto& row : oppSlotsBeforePlayer)
    rows.push_back(&*row);
  for (const auto& row : oppSlotsAfterPlayer)
    rows.push_back(&*row);
  return rows;
}

}  // namespace dorvent::progression
