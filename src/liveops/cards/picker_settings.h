#pragma once

#include <optional>
#include <string>

#include "engine/ui/kit/theme.h"

namespace dorvent::liveops {

/// How a host's card picker behaves: one preset for each host.
struct PickerSettings {
  enum class Tutorial { Never, WhenOneCard, Always };

  /// Of the picker's object.
  std::string name = "ChooseReward";
  /// How many of the cards turned are won without a video.
  int freeCards = 1;
  std::string rvTag = "cardRewardRv";
  /// When the hand points at the first card.
  Tutorial tutorial = Tutorial::Never;
  bool idleShakes = false;
  /// "Tap to open" grows in under the cards after a wait, until the first card is turned.
  bool tapToOpen = false;
  /// The first card turned brings No thanks, after a wait, instead of Continue.
  bool showNoThanks = false;
  /// Its own dimmer over what is behind. A host that dims already can do without.
  bool dim = true;
  /// The look to dress it in; the game's look at the time it is built if none.
  std::optional<engine::ui::Theme> theme;

  /// The day's cards, one free.
  static PickerSettings Daily();
  /// The event's one card, free, with the hand.
  static PickerSettings Pickup();
  /// The gift's cards, each for a video.
  static PickerSettings Giftbox();
  /// The boss's card, for a video, with the hint.
  static PickerSettings Boss();
};

}  // namespace dorvent::liveops
