#pragma once

#include "engine/namespace.h"

namespace dorvent::shop {

/// Grants what the bundle holds. All of it is the player's, and saved, in the frame of the call.
class IAPPromptOfferPrizeHandler final {
 public:
  static void ClaimSkinWithId(int itemID);
  static void ClaimTrailWithId(int itemID);
  /// They are seen to arrive a second later.
  static void ClaimCoinsAnimated(int value);
  static void ClaimCoins(int value);
};

}  // namespace dorvent::shop
