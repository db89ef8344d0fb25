#pragma once

namespace dorvent::liveops {

/// The look of a card, which picks its template.
enum class CardTypes { Blue = 0, Gold = 1 };

/// How the card picker was closed.
enum class CloseTypes {
  AllCardsClaimed = 0,  ///< With Continue.
  NoThanks = 1,
};

}  // namespace dorvent::liveops
