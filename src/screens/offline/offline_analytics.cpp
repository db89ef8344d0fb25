/*
 * Sends the offline events to one fixed set of analytics providers, so that callers give just a
 * name and perhaps a video.
 */
#include "screens/offline/offline_analytics.h"

#include "corvane/corvane.h"

namespace dorvent::screens {

void TrackOfflineEvent(std::string_view name, std::string_view adName) {
  using enum corvane::AnalyticsProvider;
  const corvane::AnalyticsProviders analyticsProviders{GameAnalytics, OstrelAnalytics,
                                                       ProductAnalytics};
  Json properties = Json::Object();
  // Events without a video leave the property out instead of sending it empty.
  if (!adName.empty()) properties.Set("Ad_Name", adName);
  properties.Set("Game_count", Corvane::GamesPlayed());
  Corvane::TrackCustomEvent(name, properties, "custom", analyticsProviders);
}

}  // namespace dorvent::screens
