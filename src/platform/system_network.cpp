#include "platform/system_network.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace dorvent::platform {
namespace {

constexpr long kTimeoutSeconds = 10;
constexpr long kMostRedirects = 5;
constexpr int kStopCheckMilliseconds = 50;
constexpr int kFramesBetweenChecks = 30;
constexpr std::size_t kLargestReply = 4 << 20;

std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* destination) {
  std::string& text = *static_cast<std::string*>(destination);
  if (text.size() + count > kLargestReply) return 0;
  text.append(bytes, count);
  return count;
}

void Configure(CURL* request, const std::string& url, std::string& text) {
  curl_easy_setopt(request, CURLOPT_URL, url.c_str());
  curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(request, CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // Quitting does not wait for a name look-up.
  curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(request, CURLOPT_WRITEDATA, &text);
}

HttpReply Fetch(std::stop_token stop, const std::string& url) {
  HttpReply reply{.done = true};
  CURLM* driver = curl_multi_init();
  CURL* request = curl_easy_init();
  Configure(request, url, reply.text);
  curl_multi_add_handle(driver, request);
  int running = 0;
  while (curl_multi_perform(driver, &running) == CURLM_OK && running && !stop.stop_requested()) {
    curl_multi_poll(driver, nullptr, 0, kStopCheckMilliseconds, nullptr);
  }
  int unread = 0;
  const CURLMsg* outcome = curl_multi_info_read(driver, &unread);
  const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  if (result != CURLE_OK) reply.error = curl_easy_strerror(result);
  curl_multi_remove_handle(driver, request);
  curl_easy_cleanup(request);
  curl_multi_cleanup(driver);
  return reply;
}

bool LeadsOutside(const ifaddrs& interface) {
  if (!interface.ifa_addr || (interface.ifa_flags & IFF_LOOPBACK)) return false;
  const int family = interface.ifa_addr->sa_family;
  return (interface.ifa_flags & IFF_RUNNING) && (family == AF_INET || family == AF_INET6);
}

bool HasConnection() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // Not knowing must not keep anyone from playing.
  bool reachable = false;
  for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next) {
    reachable = reachable || LeadsOutside(*interface);
  }
  freeifaddrs(interfaces);
  return reachable;
}

}  // namespace

SystemNetwork::SystemNetwork() : reachable_(HasConnection()) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

SystemNetwork::~SystemNetwork() {
  transfers_.clear();
  curl_global_cleanup();
}

std::shared_ptr<const HttpReply> SystemNetwork::Get(const std::string& url) {
  auto reply = std::make_shared<HttpReply>();
  std::packaged_task<HttpReply(std::stop_token, const std::string&)> fetch(Fetch);
  std::future<HttpReply> result = fetch.get_future();
  transfers_.emplace_back(reply, std::move(result), std::jthread(std::move(fetch), url));
  return reply;
}

void SystemNetwork::Pump() {
  framesSinceCheck_ = (framesSinceCheck_ + 1) % kFramesBetweenChecks;
  if (framesSinceCheck_ == 0) reachable_ = HasConnection();
  transfers_.remove_if([](Transfer& transfer) {
    const std::shared_ptr<HttpReply> reply = transfer.reply.lock();
    if (!reply) transfer.thread.request_stop();
    if (transfer.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      return false;
    }
    if (reply) *reply = transfer.result.get();
    return true;
  });
}

}  // namespace dorvent::platform
