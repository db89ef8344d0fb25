/*
 * Makes damaged copies of the game's documents. Spoil walks a JSON tree and applies one kind of
 * change to a random share of the values that it fits, while DisarrangeSave picks a single entry
 * of the save and damages that. Neither touches its input, and both draw from the Random they are
 * given.
 */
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

// [4, 5, 6] becomes [4]. A list of one item comes back equal, yet counts as changed.
std::optional<Json> Shorten(const Json& value) {
  if (!value.IsArray() || value.items().empty()) return std::nullopt;
  return Json::Array({value.items().front()});
}

}  // namespace

const std::vector<Spoiling>& Spoilings() {
  // Only the wrong types are marked plain; the other changes leave numbers or lists where numbers
  // or lists were.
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
  // A number is drawn only for values that the change fits. A value that is replaced is not
  // searched further, but a list that escapes the draw is still walked, and lists inside it get
  // draws of their own.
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
  // Text such as {"Value":3} is parsed, spoilt inside and written back as text, so with zeros it
  // can become {"Value":0}. It is dumped anew even if nothing in it changes. Text like "12" parses
  // as a number, not an object or list, and stays as it is.
  const auto held = document.IsString() ? Json::TryParse(document.As<std::string>()) : std::nullopt;
  if (!held || !(held->IsObject() || held->IsArray())) return document;
  return Spoil(*held, spoiling, share, random).Dump();
}

DisarrangedSave DisarrangeSave(std::string_view document, int way, Random& random) {
  const Json save = Json::Parse(document, "the save");
  std::vector<Json> entries = save["saveDataHolders"].items();
  // Each with the key of its value.
  std::vector<std::pair<std::size_t, std::string_view>> candidates;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string name = entries[i]["name"].As<std::string>();
    const Json data = Json::Parse(entries[i]["jsondata"].As<std::string>(), name);
    // Ending the search here keeps the candidates ahead of the list, so each has a next entry for
    // the swap below, which relies on the list being there.
    if (data.IsArray()) break;  // The knives' list, whose IDs must survive.
    if (name == "MainScore" || name == "PlayerLevel" || !data.IsObject()) continue;
    for (const std::string_view key : {"Value", "value"}) {
      // The key is kept as the entry spells it, so that the null can later go under the same one.
      // An entry with both spellings is listed twice.
      if (data.Find(key)) candidates.emplace_back(i, key);
    }
  }
  if (candidates.empty()) throw DataError("the save has no entry to disarrange");
  const auto [chosen, valueKey] = candidates[random.Range(0, static_cast<int>(candidates.size()))];
  // Copied now, since the cases below erase or overwrite the entry.
  const std::string name = entries[chosen]["name"].As<std::string>();
  const auto entry = [](std::string_view entryName, const std::string& data) {
    return Json::Object({{"name", entryName}, {"jsondata", data}});
  };
  DisarrangedSave disarranged{.mayLose = name};
  switch (way) {
    case 0:
      disarranged.note = fmt::format("the save's \"{}\" removed", name);
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(chosen));
      break;
    case 1:
      disarranged.note = fmt::format("the save's \"{}\" renamed", name);
      // The data stays intact, but a lookup by the old name no longer finds it.
      entries[chosen] = entry(name + "Renamed", entries[chosen]["jsondata"].As<std::string>());
      break;
    case 2:
      disarranged.note = fmt::format("the save's \"{}\" swapped with the next", name);
      // Only the order changes, so no entry may be lost and the game need not say anything.
      disarranged.isPlain = false;
      disarranged.mayLose.clear();
      std::swap(entries[chosen], entries[chosen + 1]);
      break;
    default: {
      // Way 3 leaves {"Name": ..., "Value": null}, while way 4 leaves the name alone. Any other
      // number falls in with way 4, so a new way needs its own case and a higher
      // kWaysToDisarrangeASave.
      const bool null = way == 3;
      disarranged.note =
          fmt::format("the save's \"{}\" with {}", name, null ? "a null" : "no value");
      Json data = Json::Object({{"Name", name}});
      if (null) data.Set(valueKey, Json());
      entries[chosen] = entry(name, data.Dump());
    }
  }
  // Only this list is carried over; other members at the top of the save are not.
  disarranged.document = Json::Object({{"saveDataHolders", Json::Array(entries)}}).Dump();
  return disarranged;
}

}  // namespace dorvent::soak
