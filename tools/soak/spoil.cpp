#include "soak/spoil.h"

#include <limits>

namespace dorvent::soak {
namespace {

template <std::int64_t Number>
std::optional<Json> Renumber(const Json& value) {
  if (!value.IsNumber()) return std::nullopt;
  return value.kind() == Json::Kind::Real ? Json(static_cast<double>(Number)) : Json(Number);
}

std::optional<Json> Retype(const Json& value) {
  if (value.IsNumber() || value.IsBool()) return "many";
  return std::nullopt;
}

std::optional<Json> Empty(const Json& value) {
  if (value.IsArray()) return Json::Array();
  return std::nullopt;
}

std::optional<Json> Shorten(const Json& value) {
  if (!value.IsArray() || value.items().empty()) return std::nullopt;
  return Json::Array({value.items().front()});
}

}  // namespace

const std::vector<Spoiling>& Spoilings() {
  static const std::vector<Spoiling> kSpoilings{
      {"wrong types", Retype, true},
      {"zeros", Renumber<0>},
      {"negative numbers", Renumber<-7>},
      {"the least numbers", Renumber<std::numeric_limits<int>::min()>},
      {"large numbers", Renumber<1'000'000>},
      {"the greatest numbers", Renumber<std::numeric_limits<int>::max()>},
      {"empty lists", Empty},
      {"short lists", Shorten},
  };
  return kSpoilings;
}

Json Spoil(const Json& document, const Spoiling& spoiling, float share, Random& random) {
  if (const auto changed = spoiling.change(document); changed && random.Value() < share) {
    return *changed;
  }
  if (document.IsObject()) {
    Json object = Json::Object();
    for (const Json& member : document.members()) {
      object.Set(member.key(), Spoil(member, spoiling, share, random));
    }
    return object;
  }
  if (document.IsArray()) {
    Json list = Json::Array();
    for (const Json& item : document.items()) {
      list.Append(Spoil(item, spoiling, share, random));
    }
    return list;
  }
  const auto held = document.IsString() ? Json::TryParse(document.As<std::string>()) : std::nullopt;
  if (!held || !(held->IsObject() || held->IsArray())) return document;
  return Spoil(*held, spoiling, share, random).Dump();
}

}  // namespace dorvent::soak
