/*
 * Fetches URLs on threads of their own and tells whether the machine seems to be connected. A
 * request returns an empty reply at once; its thread works on a separate reply, and the pump
 * copies that over when it is finished, so callers see replies change only during a pump. The
 * network holds the caller's reply weakly: once the caller drops it, the next pump asks the thread
 * to stop. The threads share one loaded libcurl, guarded while it is being loaded.
 */
#include "platform/system_network.h"

// Called through pointers, which the macros that check the types of options would hide.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/loaded_library.h"

namespace dorvent::platform {

/// Loaded with the first request rather than with the program: libcurl and the libraries that it
/// needs took a third of the time from the program's start to its main().
struct Curl {
  Curl();
  ~Curl();

  LoadedLibrary library{"libcurl.so.4"};
  bool started = false;
  decltype(::curl_global_init)* global_init = nullptr;
  decltype(::curl_global_cleanup)* global_cleanup = nullptr;
  decltype(::curl_easy_init)* easy_init = nullptr;
  decltype(::curl_easy_setopt)* easy_setopt = nullptr;
  decltype(::curl_easy_strerror)* easy_strerror = nullptr;
  decltype(::curl_easy_cleanup)* easy_cleanup = nullptr;
  decltype(::curl_multi_init)* multi_init = nullptr;
  decltype(::curl_multi_add_handle)* multi_add_handle = nullptr;
  decltype(::curl_multi_perform)* multi_perform = nullptr;
  decltype(::curl_multi_poll)* multi_poll = nullptr;
  decltype(::curl_multi_info_read)* multi_info_read = nullptr;
  decltype(::curl_multi_remove_handle)* multi_remove_handle = nullptr;
  decltype(::curl_multi_cleanup)* multi_cleanup = nullptr;
};

Curl::Curl() {
  library.Find(global_init, "curl_global_init");
  library.Find(global_cleanup, "curl_global_cleanup");
  library.Find(easy_init, "curl_easy_init");
  library.Find(easy_setopt, "curl_easy_setopt");
  library.Find(easy_strerror, "curl_easy_strerror");
  library.Find(easy_cleanup, "curl_easy_cleanup");
  library.Find(multi_init, "curl_multi_init");
  library.Find(multi_add_handle, "curl_multi_add_handle");
  library.Find(multi_perform, "curl_multi_perform");
  library.Find(multi_poll, "curl_multi_poll");
  library.Find(multi_info_read, "curl_multi_info_read");
  library.Find(multi_remove_handle, "curl_multi_remove_handle");
  library.Find(multi_cleanup, "curl_multi_cleanup");
  // The pointers are called only if the library is usable, and the clean-up runs only if this
  // start succeeded.
  started = library.usable() && global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

Curl::~Curl() {
  if (started) global_cleanup();
}

namespace {

// The options are long because curl_easy_setopt is variadic and reads a long for them; an int
// would not be converted.
constexpr long kTimeoutSeconds = 10;
constexpr long kMostRedirects = 5;
constexpr int kStopCheckMilliseconds = 50;
constexpr int kFramesBetweenChecks = 30;
constexpr std::size_t kLargestReply = 4 << 20;

std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* destination) {
  std::string& text = *static_cast<std::string*>(destination);
  // Taking fewer bytes than were offered makes libcurl end the transfer with a write error. A
  // reply of exactly 4194304 bytes still passes.
  if (text.size() + count > kLargestReply) return 0;
  text.append(bytes, count);
  return count;
}

/// Null if libcurl cannot be had. Only ever one; it goes when the last network does.
std::shared_ptr<Curl> LoadCurl() {
  static std::mutex guard;
  static std::weak_ptr<Curl> loaded;
  const std::scoped_lock lock(guard);
  std::shared_ptr<Curl> curl = loaded.lock();
  // The static pointer is weak, so it does not keep the library. A copy that failed to start dies
  // on return, and the next call tries again.
  if (!curl) loaded = curl = std::make_shared<Curl>();
  return curl->started ? curl : nullptr;
}

void Configure(const Curl& curl, CURL* request, const std::string& url, std::string& text) {
  curl.easy_setopt(request, CURLOPT_URL, url.c_str());
  curl.easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
  // Statuses from 400 up become errors rather than replies with an error page as their text.
  curl.easy_setopt(request, CURLOPT_FAILONERROR, 1L);
  curl.easy_setopt(request, CURLOPT_TIMEOUT, kTimeoutSeconds);
  // Signals would act on the whole process, and these transfers run on several threads.
  curl.easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  // Quitting does not wait for a name look-up.
  curl.easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
  curl.easy_setopt(request, CURLOPT_WRITEFUNCTION, Collect);
  // Collect appends here, so the string must stay in place until the request is cleaned up.
  curl.easy_setopt(request, CURLOPT_WRITEDATA, &text);
}

HttpReply Fetch(std::stop_token stop, const std::string& url, std::shared_ptr<Curl>& shared,
                std::mutex& loading) {
  HttpReply reply{.done = true};
  {
    const std::scoped_lock lock(loading);
    // Requests that start together wait here for one load, and later ones reuse it.
    if (!shared) shared = LoadCurl();
  }
  if (!shared) {
    reply.error = "libcurl cannot be loaded";
    return reply;
  }
  const Curl& curl = *shared;
  CURLM* driver = curl.multi_init();
  CURL* request = curl.easy_init();
  Configure(curl, request, url, reply.text);
  curl.multi_add_handle(driver, request);
  int running = 0;
  // Ends when the transfer is over, when libcurl fails or when a stop is requested. The poll wakes
  // at least every 50 milliseconds, so a stop is noticed soon even if the server is silent.
  while (curl.multi_perform(driver, &running) == CURLM_OK && running && !stop.stop_requested()) {
    curl.multi_poll(driver, nullptr, 0, kStopCheckMilliseconds, nullptr);
  }
  int unread = 0;
  const CURLMsg* outcome = curl.multi_info_read(driver, &unread);
  // There is no message if the loop was left early, and that counts as aborted. The result is read
  // now because the message does not outlive the removal of the handle.
  const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  if (result != CURLE_OK) reply.error = curl.easy_strerror(result);
  // libcurl wants this order: detach the request, free it, then free the driver.
  curl.multi_remove_handle(driver, request);
  curl.easy_cleanup(request);
  curl.multi_cleanup(driver);
  return reply;
}

bool LeadsOutside(const ifaddrs& interface) {
  if (!interface.ifa_addr || (interface.ifa_flags & IFF_LOOPBACK)) return false;
  const int family = interface.ifa_addr->sa_family;
  // The system also lists entries of other families, such as the link layer, which say nothing
  // about having an address.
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

SystemNetwork::SystemNetwork() : reachable_(HasConnection()) {}

SystemNetwork::~SystemNetwork() {
  // Each thread is asked to stop and joined while the mutex and the library that it uses still
  // exist.
  transfers_.clear();
}

std::shared_ptr<const HttpReply> SystemNetwork::Get(const std::string& url) {
  auto reply = std::make_shared<HttpReply>();
  std::packaged_task<HttpReply(std::stop_token, const std::string&)> fetch(
      [this](std::stop_token stop, const std::string& address) {
        return Fetch(std::move(stop), address, curl_, loading_);
      });
  // Taken before the task moves into its thread. The thread gets its own copy of the URL, and
  // std::jthread passes its stop token as the first argument.
  std::future<HttpReply> result = fetch.get_future();
  transfers_.emplace_back(reply, std::move(result), std::jthread(std::move(fetch), url));
  return reply;
}

void SystemNetwork::Pump() {
  // Counts from 0 to 29, so the interfaces are listed in one pump out of 30.
  framesSinceCheck_ = (framesSinceCheck_ + 1) % kFramesBetweenChecks;
  if (framesSinceCheck_ == 0) reachable_ = HasConnection();
  transfers_.remove_if([](Transfer& transfer) {
    const std::shared_ptr<HttpReply> reply = transfer.reply.lock();
    if (!reply) transfer.thread.request_stop();
    // An abandoned transfer also stays listed until its thread has a result, since erasing it
    // sooner would make this frame wait for the join.
    if (transfer.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      return false;
    }
    // Filled in place, so that the caller's pointer sees it.
    if (reply) *reply = transfer.result.get();
    return true;
  });
}

}  // namespace dorvent::platform
