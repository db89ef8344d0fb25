#include <numeric>

#include "soak/campaign.h"
#include "soak/fault.h"
#include "soak/player.h"

namespace dorvent::soak {
namespace {

constexpr int kLevels = 300;
constexpr int kEarlyLevel = 30;
/// Courses and worlds differ in size, so each figure is a mean over several levels. The caches
/// of models fill during the first levels, up to about level 40, so the early figure is taken close
/// to its level: a wider window would mix in the smaller figures of the first levels, and count the
/// caches' filling as growth.
constexpr int kEarlyWindow = 11;
constexpr int kLateWindow = 25;
constexpr double kMostGrowth = 0.05;

struct Trend {
  double early = 0;
  double late = 0;

  double growth() const { return late / early - 1; }
};

Trend TrendOf(std::string_view field, const std::vector<Json>& answers) {
  std::vector<double> byLevel;
  for (const Json& answer : answers) {
    if (const Json* figure = answer.Find(field)) byLevel.push_back(figure->As<double>());
  }
  const auto meanOf = [&byLevel](int first, int count) {
    return std::accumulate(byLevel.begin() + first, byLevel.begin() + first + count, 0.0) / count;
  };
  return {meanOf(kEarlyLevel - 1 - kEarlyWindow / 2, kEarlyWindow),
          meanOf(kLevels - kLateWindow, kLateWindow)};
}

}  // namespace

std::string CheckGrowth(Campaign& campaign) {
  std::string summary = "nothing measured";
  campaign.Try([&](Trial& trial) {
    trial.note = fmt::format("{} levels", kLevels);
    for (int level = 0; level < kLevels; ++level) {
      // Asking for the events and the timings empties the driver's own records of them.
      trial.script.insert(trial.script.end(), {"play 1", "events", "state", "stats"});
    }
    const std::vector<Json> answers = Play(trial).answers;
    const Trend objects = TrendOf("objects", answers);
    const Trend memory = TrendOf("rss_mb", answers);
    summary = fmt::format("{:.0f} to {:.0f} objects ({:+.1f} %), {:.1f} to {:.1f} MB ({:+.1f} %)",
                          objects.early, objects.late, 100 * objects.growth(), memory.early,
                          memory.late, 100 * memory.growth());
    if (objects.growth() > kMostGrowth) throw Fault("the objects pile up");
    if (memory.growth() > kMostGrowth) throw Fault("the memory grows");
  });
  return summary;
}

}  // namespace dorvent::soak
