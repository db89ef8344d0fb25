#pragma once

#include <string>
#include <string_view>

#include "platform/date_time.h"

namespace dorvent::liveops {

/// The welcome-back bonus's tuning, from assets/welcome_back.json, and its one stored date.
class RestingBonusConfig final {
 public:
  static constexpr std::string_view LastPlayedDayKey = "RestingBonusLastPlayedDay";

  /// Reads the asset. Throws DataError, naming the file and the field.
  static RestingBonusConfig Load();

  DateTime GetNow() const;
  std::string GetNowString() const;
  static std::string DateToString(DateTime time);
  /// Now if nothing, or nothing readable, is stored.
  DateTime GetLastPlayed() const;
  /// The end of today.
  void SaveLastPlayed() const;
  void DeleteLastPlayed() const;
  bool HasLastPlayed() const;
  void Reset();

  int AmountPerDay = 2000;    ///< Coins.
  int MaximumRewardDay = 30;  ///< The most days that are paid.
};

}  // namespace dorvent::liveops
