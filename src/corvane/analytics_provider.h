/*
 * Names the services an event can be addressed to, singly or as a list.
 */
#pragma once

#include <vector>

namespace dorvent::corvane {

enum class AnalyticsProvider {
  OstrelAnalytics = 0,
  GameAnalytics = 1,
  ProductAnalytics = 2,
  AppAnalytics = 3,
};

using AnalyticsProviders = std::vector<AnalyticsProvider>;

}  // namespace dorvent::corvane
