#pragma once

#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/network.h"

namespace dorvent::platform {

/// libcurl's functions.
struct Curl;

/// The real network, through libcurl, which the first request loads. Each request runs on a thread
/// of its own, because even libcurl's non-blocking calls take several frames to set up TLS.
class SystemNetwork final : public Network {
 public:
  SystemNetwork();
  ~SystemNetwork() override;

  bool IsReachable() const override { return reachable_; }
  std::shared_ptr<const HttpReply> Get(const std::string& url) override;
  void Pump() override;

 private:
  struct Transfer {
    std::weak_ptr<HttpReply> reply;
    std::future<HttpReply> result;
    std::jthread thread;
  };

  /// Declared before the transfers, whose threads use it until they are joined.
  std::shared_ptr<Curl> curl_;
  std::mutex loading_;
  std::list<Transfer> transfers_;
  /// Asked for in every frame, so the system is asked only now and then.
  bool reachable_;
  int framesSinceCheck_ = 0;
};

}  // namespace dorvent::platform
