/*
 * Plays a network from a table of texts: Get queues an unfinished reply, and the next Pump
 * completes all that are queued.
 */
#include "platform/network.h"

namespace dorvent::platform {

std::shared_ptr<const HttpReply> SimulatedNetwork::Get(const std::string& url) {
  return requests_.emplace_back(url, std::make_shared<HttpReply>()).reply;
}

void SimulatedNetwork::Pump() {
  for (const Request& request : requests_) {
    *request.reply = Answer(request.url);
  }
  requests_.clear();
}

HttpReply SimulatedNetwork::Answer(const std::string& url) const {
  if (!online) return {.done = true, .error = "No connection"};
  // Keys are tried in sorted order, so "a" wins over "ab".
  for (const auto& [part, text] : pages) {
    if (url.find(part) != std::string::npos) return {.done = true, .text = text};
  }
  return {.done = true, .text = "{}"};
}

}  // namespace dorvent::platform
