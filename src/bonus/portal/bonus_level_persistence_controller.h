/*
 * Keeps the offer's three saved values under one key prefix. The setters do not call Save
 * themselves, so whoever changes a value has to do so afterwards.
 */
#pragma once

#include "core/save/abstract_persistence_controller.h"

namespace dorvent::bonus {

/// The offer's counters, and whether the next finish that could carry it shows it.
class BonusLevelPersistenceController final : public core::AbstractPersistenceController {
 public:
  int NoCount() const { return GetInt(kNoCount); }
  void SetNoCount(int count) { SetInt(kNoCount, count); }
  // The default is true, so with nothing saved yet the first eligible finish shows the offer.
  bool ShowOffer() const { return GetBool(kShowOffer, true); }
  void SetShowOffer(bool show) { SetBool(kShowOffer, show); }
  int ShowCount() const { return GetInt(kShowCount); }
  void SetShowCount(int count) { SetInt(kShowCount, count); }

 protected:
  std::string_view KeyPrefix() const override { return "Ostrel_Optimization_BonusLevelOffer"; }

 private:
  static constexpr std::string_view kNoCount = "noCount";
  static constexpr std::string_view kShowOffer = "showOffer";
  static constexpr std::string_view kShowCount = "showCount";
};

}  // namespace dorvent::bonus
