#pragma once

#include <future>
#include <list>
#include <thread>

#include "platform/network.h"

namespace dorvent::platform {

/// The real network, through libcurl. Each request runs on a thread of its own, because even
/// libcurl's non-blocking calls take several frames to set up TLS.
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

  std::list<Transfer> transfers_;
  /// Asked for in every frame, so the system is asked only now and then.
  bool reachable_;
  int framesSinceCheck_ = 0;
};

}  // namespace dorvent::platform
