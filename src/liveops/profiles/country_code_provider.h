#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/managers/singleton_mb.h"

namespace dorvent::liveops {

/// Asks a web service which country the device is in. The request runs beside the frames, which go
/// on as usual until it ends.
class CountryCodeProvider final : public core::SingletonMB<CountryCodeProvider> {
 public:
  /// What the player counts as while no answer has come, or when none can be used.
  static constexpr const char* kFallbackCode = "US";

  using CodeCallback = std::function<void(std::string code)>;
  using TextCallback = std::function<void(std::optional<std::string> text)>;

  /// Starts a lookup of its own and calls back once, in a later frame, with the code as the
  /// service gave it (possibly empty), or kFallbackCode when the request failed or the reply is not
  /// an object of the expected shape. A load of another scene drops the callback unanswered. With
  /// no provider in the scene, it calls back with kFallbackCode at once.
  static void Get(CodeCallback callback);

  /// One GET of the address; the body, or nothing when the network or the server failed.
  Routine LoadText(std::string url, TextCallback response);

  /// The service, which answers a GET with a JSON object that has "countryCode". From the settings.
  std::string url;
};

/// The code in a reply of the service, or kFallbackCode for a reply that cannot be used.
std::string CountryCodeOfReply(const std::optional<std::string>& text);

}  // namespace dorvent::liveops
