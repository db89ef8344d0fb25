#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace dorvent::corvane {

class FieldVisitor;

/// The one class of a cohort that is meant for the SDK itself.
struct DisplayRules {
  static constexpr std::string_view kName = "DisplayRules";
  /// While the game's latest start report names a lower level, no interstitial is shown, whether
  /// or not it asks to ignore the conditions.
  int FirstInterstitialLevel = 0;

  void VisitFields(FieldVisitor& field);
};

/// The remote configuration of one group of players: an object of configuration class names, each
/// holding the fields that differ from their defaults.
class Cohort final {
 public:
  /// None: every class has its defaults.
  Cohort() = default;
  /// Throws DataError unless `items` is an object.
  Cohort(std::string name, Json items);

  /// One of Names(), or the path of a file (anything with a slash or ending in ".json").
  /// Throws DataError.
  static Cohort Load(std::string_view nameOrFile);
  /// Those in assets/cohorts.
  static std::vector<std::string> Names();

  /// The name to load when none is asked for: the debug menu's last choice, else "default".
  static std::string Chosen();
  static void Choose(std::string_view name);

  const std::string& name() const { return name_; }
  const DisplayRules& displayRules() const { return displayRules_; }

  /// Null if the cohort is silent about that class.
  const Json* TakeItem(std::string_view className);
  /// The game looks all its classes up in one go, so once it has looked up any, those that are
  /// left are unknown. Logs each of them once.
  void ReportUnknownItems();

 private:
  std::string name_;
  Json items_ = Json::Object();
  DisplayRules displayRules_;
  std::vector<std::string> untaken_;
  bool anyTaken_ = false;
};

}  // namespace dorvent::corvane
