#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dorvent::platform {

/// Filled in at the start of a later frame, so a routine waits until it is `done`.
struct HttpReply {
  bool done = false;
  std::string error;  ///< Empty on success; otherwise why the network or the server failed.
  std::string text;
};

class Network {
 public:
  virtual ~Network() = default;

  /// Whether the device has a connection, which may still lead nowhere. Does not block.
  virtual bool IsReachable() const = 0;
  /// Always ends, by a time-out at worst. Dropping the reply abandons the request.
  virtual std::shared_ptr<const HttpReply> Get(const std::string& url) = 0;
  /// Completes the replies that have arrived.
  virtual void Pump() = 0;
};

/// Reaches nothing real. While online, it answers every request in the next frame.
class SimulatedNetwork final : public Network {
 public:
  bool online = true;
  /// The text for every address that contains the key. Any other address gives "{}".
  std::map<std::string, std::string> pages;

  bool IsReachable() const override { return online; }
  std::shared_ptr<const HttpReply> Get(const std::string& url) override;
  void Pump() override;

 private:
  struct Request {
    std::string url;
    std::shared_ptr<HttpReply> reply;
  };

  HttpReply Answer(const std::string& url) const;

  std::vector<Request> requests_;
};

}  // namespace dorvent::platform
