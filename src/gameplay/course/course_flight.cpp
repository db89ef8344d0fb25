/*
 * Keeps time and place apart: Tick only counts time and Advance only moves, by whatever step the
 * flyer passes.
 */
#include "gameplay/course/course_flight.h"

namespace dorvent::gameplay {

void CourseFlight::Begin(const std::vector<Vec3>& path, Vec3 start, float startingSpeed,
                         float finalSpeed) {
  points_ = &path;
  position_ = start;
  timer_ = 0;
  targetPoint_ = 0;
  length_ = 0;
  for (std::size_t i = 1; i < path.size(); ++i)
    length_ += glm::distance(path[i - 1], path[i]);
  // A path of 30 units flown from speed 10 to 20 has a mean of 15 and lasts 2 seconds.
  const float meanSpeed = (startingSpeed + finalSpeed) * 0.5f;
  // With no speed there is no flight.
  travelTime_ = meanSpeed > 0 ? length_ / meanSpeed : 0;
}

float CourseFlight::progress() const {
  return travelTime_ > 0 ? timer_ / travelTime_ : 1;
}

bool CourseFlight::Tick(float seconds) {
  // The index equals the size once the last point is reached; an empty path is done from the
  // start.
  if (!points_ || targetPoint_ >= static_cast<int>(points_->size())) return false;
  timer_ += seconds;
  return timer_ <= travelTime_;
}

void CourseFlight::Advance(float step) {
  if (!points_ || targetPoint_ >= static_cast<int>(points_->size())) return;
  const Vec3 target = (*points_)[targetPoint_];
  position_ = MoveTowards(position_, target, step);
  // At most one point is passed in a call.
  if (glm::distance(position_, target) < kReachDistance) ++targetPoint_;
}

}  // namespace dorvent::gameplay
