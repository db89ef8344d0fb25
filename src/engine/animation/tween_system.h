#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/shared.h"

namespace dorvent::engine {

class Timeline;

/// Steps the run's tweens, oldest first, after the components' updates and routines.
class TweenSystem final : public System {
 public:
  ~TweenSystem() override;

  void Add(std::shared_ptr<Timeline> timeline);
  /// Those that are active and not inside a sequence.
  std::vector<std::shared_ptr<Timeline>> Select(
      const std::function<bool(const Timeline&)>& wanted) const;

  void Update() override;

 private:
  struct Playback {
    std::shared_ptr<Timeline> timeline;
    Handle<Scene> scene;
    std::int64_t madeInFrame;
    double elapsed = 0;
  };

  void Step(Playback& playback);
  void RemoveFinished();

  std::vector<Playback> playbacks_;
};

}  // namespace dorvent::engine
