/*
 * Collects the cost of each frame and boils it down to percentiles, peaks and the length of the
 * latest load. Samples pile up until Take moves them out, so its caller sets the period that the
 * figures cover.
 */
#include "drive/frame_stats.h"

#include <algorithm>

#include "platform/memory.h"

namespace dorvent::drive {
namespace {

Json Summarize(std::vector<float> samples) {
  std::ranges::sort(samples);
  // Rounds the index down: of 10 sorted samples the median is index 4, p99 is index 8 and max is
  // index 9. Without samples it gives 0.
  const auto percentile = [&samples](std::size_t percent) {
    return samples.empty() ? 0.0f : samples[(samples.size() - 1) * percent / 100];
  };
  return Json::Object(
      {{"median", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}});
}

float ResidentMegabytes() {
  return static_cast<float>(platform::ResidentBytes()) / (1024 * 1024);
}

}  // namespace

void FrameStats::AddUpdate(float milliseconds, bool loading) {
  updates_.push_back(milliseconds);
  // Loading frames in a row add up, and the first after a pause starts afresh: loads of 30 and 40,
  // a normal frame, then a load of 20 give 70, then 20.
  if (loading) load_ = (loading_ ? load_ : 0) + milliseconds;
  loading_ = loading;
}

void FrameStats::AddRender(float milliseconds, int drawCalls, int triangles) {
  renders_.push_back(milliseconds);
  drawCalls_ = std::max(drawCalls_, drawCalls);
  triangles_ = std::max(triangles_, triangles);
}

Json FrameStats::Take() {
  // The braces evaluate in order, so the frames are counted before the next entry empties
  // updates_.
  return Json::Object({{"frames", static_cast<int>(updates_.size())},
                       {"update_ms", Summarize(std::exchange(updates_, {}))},
                       {"render_ms", Summarize(std::exchange(renders_, {}))},
                       {"draw_calls", std::exchange(drawCalls_, 0)},
                       {"triangles", std::exchange(triangles_, 0)},
                       {"load_ms", load_},
                       {"rss_mb", ResidentMegabytes()}});
}

}  // namespace dorvent::drive
