#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dorvent::corvane {
class FieldVisitor;
}

namespace dorvent::core {

/// The multiplier bar of the win screen.
struct GamifiedRewardConfig {
  static constexpr std::string_view kName = "GamifiedRewardConfig";
  bool Enabled = false;
  std::vector<float> Rewards{1, 2, 5, 2, 1};  ///< The slots, left to right.

  void VisitFields(corvane::FieldVisitor& field);
};

struct FinishRVMultiplierV2Config {
  static constexpr std::string_view kName = "FinishRVMultiplierV2Config";
  float LoopDuration = 2.25f;  ///< Seconds of the pointer's swing there and back.

  void VisitFields(corvane::FieldVisitor& field);
};

struct PitStopConfig {
  static constexpr std::string_view kName = "PitStopConfig";
  bool Enabled = false;
  bool UseRV = false;

  void VisitFields(corvane::FieldVisitor& field);
};

/// The timed store bundle.
struct IAPPromptOfferConfig {
  static constexpr std::string_view kName = "IAPPromptOfferConfig";
  int FirstTimeAppearance = 1;  ///< First level of the full page; the popup comes one later.
  int AppearanceInterval = 24;  ///< Hours between offer windows.
  int OfferDuration = 5;        ///< Minutes.
  int DiscountAmount = 80;      ///< Percent.
  int RewardCashAmount = 100000;
  int RewardTrailPrice = 400000;  ///< Price of the bundle's trail in the trail shop.

  void VisitFields(corvane::FieldVisitor& field);
};

struct InactivityScreenConfig {
  static constexpr std::string_view kName = "InactivityScreenConfig";
  bool IsEnabled = false;
  float ShowDelay = 6.0f;  ///< Idle seconds.

  void VisitFields(corvane::FieldVisitor& field);
};

struct NativeSquareConfig {
  static constexpr std::string_view kName = "NativeSquareConfig";
  bool IsEnabled = false;  ///< A native advert takes the promotional slot.

  void VisitFields(corvane::FieldVisitor& field);
};

/// The offline guard, which fetches this itself.
struct FlightModeConfig {
  static constexpr std::string_view kName = "FlightModeConfig";
  bool FlightModeEnabled = false;
  int AllowedGames = 1;  ///< Games that can be played before the guard applies.
  bool UsePopUp = true;  ///< A level does not start offline.
  /// Empty for the game's own text, which is translated.
  std::string PopUpText =
      "It seems that you're not connected to the internet. Check your connection to continue "
      "playing.";
  bool UseFakeAd = true;             ///< The house videos are made ready.
  bool ForceNoInterstitial = false;  ///< None of them stands in for an interstitial.
  int AdSeconds = 5;                 ///< Before one can be closed.
  bool InGamePopupEnabled = false;   ///< A level that loses its connection is paused.

  void VisitFields(corvane::FieldVisitor& field);
};

}  // namespace dorvent::core
