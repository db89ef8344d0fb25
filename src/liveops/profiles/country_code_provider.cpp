#include "liveops/profiles/country_code_provider.h"

#include "engine/data/json.h"
#include "engine/scene/device.h"

namespace dorvent::liveops {
namespace {

/// An absent or null field reads as empty; any other kind of value makes the reply unusable.
std::optional<std::string> TextField(const Json& reply, std::string_view key) {
  const Json* field = reply.Find(key);
  if (!field || field->IsNull()) return std::string();
  if (!field->IsString()) return std::nullopt;
  return field->As<std::string>();
}

}  // namespace

std::string CountryCodeOfReply(const std::optional<std::string>& text) {
  if (!text || text->empty()) return CountryCodeProvider::kFallbackCode;
  const std::optional<Json> reply = Json::TryParse(*text);
  if (!reply || !reply->IsObject() || !TextField(*reply, "country")) {
    return CountryCodeProvider::kFallbackCode;
  }
  const std::optional<std::string> code = TextField(*reply, "countryCode");
  return code && !code->empty() ? *code : CountryCodeProvider::kFallbackCode;
}

void CountryCodeProvider::Get(CodeCallback callback) {
  const auto answer = [callback = std::move(callback)](std::optional<std::string> text) {
    if (callback) callback(CountryCodeOfReply(text));
  };
  const Handle<CountryCodeProvider> provider = Instance();
  if (!provider) {
    LogWarning("No CountryCodeProvider in the scene: the player counts as {}", kFallbackCode);
    answer(std::nullopt);
    return;
  }
  provider->StartRoutine(provider->LoadText(provider->url, answer));
}

Routine CountryCodeProvider::LoadText(std::string url, TextCallback response) {
  const auto reply = TheDevice().network().Get(url);
  co_await Until([reply] { return reply->done; });
  if (!reply->error.empty()) {
    // The player plays on as if from the fallback country, so this is not a fault of the game.
    LogWarning("Request error [{}, {}]", url, reply->error);
    response(std::nullopt);
  } else {
    response(reply->text);
  }
}

}  // namespace dorvent::liveops
