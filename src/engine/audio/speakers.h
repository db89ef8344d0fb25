#pragma once

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/voice.h"

namespace dorvent::engine {

/// The sound device. It is opened, and clips are rendered for it, on other threads; only the
/// destructor ever waits for those.
class Speakers final {
 public:
  Speakers();
  ~Speakers();

  bool Failed() const;
  void Prepare(const std::vector<AudioClip>& clips);
  /// Starts, adjusts and stops what is heard to match the voices, and tells them how far they are.
  void Update(const std::vector<std::shared_ptr<Voice>>& voices);
  void Suspend(bool suspended);

 private:
  class Connection;

  struct Channel {
    unsigned source = 0;
    std::shared_ptr<Voice> voice;  ///< Null while the channel is free.
  };

  /// Null unless the device is open.
  Connection* connection() const;
  void Start(const std::shared_ptr<Voice>& voice);
  Channel& FreeChannel();

  std::shared_future<std::shared_ptr<Connection>> opening_;
  /// By clip name; 0 until a worker has filled it.
  std::map<std::string, std::atomic<unsigned>> buffers_;
  std::atomic<bool> closing_ = false;
  std::vector<std::future<void>> workers_;
  std::vector<Channel> channels_;
};

}  // namespace dorvent::engine
