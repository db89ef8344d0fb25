#include "soak/holdings.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/coins/wallet.h"
#include "core/save/save_list.h"
#include "core/values/game_values.h"
#include "corvane/stand_in.h"
#include "engine/scene/device.h"
#include "engine/scene/find.h"
#include "progression/item_collection/item_collection_controller.h"
#include "progression/word_quest/word_quest_data.h"
#include "services/progression_services.h"

namespace dorvent::soak {
namespace {

/// The wheel of fortune stores one more than the level at which its entrance was last paid.
constexpr const char* kPaidGameKeys[] = {"LastPlayedWheelLevelKey"};
/// What the wheel owes: a spin paid for, and the prize that it has shown as won, until both are
/// paid. A prize may also be given up for another spin of the entrance that is still paid.
struct Owed {
  std::string_view key;
  std::string_view givenUpFor;
};
constexpr Owed kOwed[] = {{"WheelOfFortunePaidEntry", ""},
                          {"WheelOfFortunePendingPrize", "WheelOfFortunePaidEntry"}};

/// Saved entries whose figure only grows: the levels of the pets.
constexpr std::string_view kGrowingEntries[] = {
    "AvatarCurrentLevel", "AvatarSet0Level", "AvatarSet1Level", "AvatarSet2Level",
    "AvatarSet3Level",    "AvatarSet4Level", "AvatarSet5Level"};
/// Preferences whose whole number only grows.
constexpr std::string_view kGrowingPreferences[] = {
    "DR_MAXSTREAKDAYS", "Ostrel_DailyRewards_streakCount", "Ostrel_PickupEvents_rewardsClaimed"};
/// Preferences whose whole number may fall in play.
constexpr std::string_view kTalliedPreferences[] = {
    "DR_STREAKDAYS", "Ostrel_DailyRewards_streakLength", "Ostrel_DailyRewards_claimLength",
    "CEvent_UserScore", "Ostrel_PickupEvents_collectibleCount"};

/// A launch may start a streak or an event over, after the clock has moved in play: then the
/// tally is back at its first value. Where a figure counts such new starts, it must have grown.
struct StartOver {
  std::string_view tally;
  std::int64_t first;
  std::string_view counted;
};
constexpr StartOver kStartsOver[] = {
    {"DR_STREAKDAYS", 1, ""},
    {"CEvent_UserScore", 0, ""},
    {"Ostrel_PickupEvents_collectibleCount", 0, ""},
    {"Ostrel_DailyRewards_streakLength", 0, "Ostrel_DailyRewards_streakCount"},
    {"Ostrel_DailyRewards_claimLength", 0, "Ostrel_DailyRewards_streakCount"},
};
/// The word quest's word and its letters. A lost level takes back its letter, and once the last
/// word is won the quest begins again at the first.
constexpr std::string_view kLetters = "letters";
/// The words on its list: not a holding, and absent while the word quest is off.
constexpr std::string_view kWords = "words";
constexpr std::int64_t kMostPerWord = 1000;
/// Targets sliced toward the item-collection quests that are not all done.
constexpr std::string_view kQuests = "quests";
/// Places above the last in the world rank.
constexpr std::string_view kRank = "rank";
/// The first-generation pet's stage, as its set and its model in the set.
constexpr std::string_view kStage = "stage";

/// The word quest's word and letters, and the first-generation pet's set and model.
struct Figures {
  std::int64_t word = 0;
  std::int64_t letters = 0;
  std::int64_t stageSet = 0;
  std::int64_t stageModel = 0;
};

/// An achievement's "TIER-VALUE", in an order in which a later tier comes after any progress
/// within an earlier one.
std::optional<std::int64_t> AchievementStep(std::string_view text) {
  int tier = 0;
  std::int64_t value = 0;
  const auto dash = text.find('-');
  if (dash == text.npos) return std::nullopt;
  const std::string_view tierText = text.substr(0, dash);
  const std::string_view valueText = text.substr(dash + 1);
  const auto tierRead = std::from_chars(tierText.data(), tierText.data() + tierText.size(), tier);
  const auto valueRead =
      std::from_chars(valueText.data(), valueText.data() + valueText.size(), value);
  if (tierRead.ec != std::errc() || valueRead.ec != std::errc()) return std::nullopt;
  constexpr std::int64_t kTier = 1'000'000'000'000;
  return tier * kTier + std::clamp<std::int64_t>(value, 0, kTier - 1);
}

std::string OwedName(std::string_view key, const platform::Preference& value) {
  return std::visit([key](const auto& held) { return fmt::format("{} {}", key, held); }, value);
}

/// Whether `prize` of `earlier`, which `now` lacks, was given up for something that `now` owes.
bool GivenUp(const std::string& prize, const Holdings& earlier, const Holdings& now) {
  return std::ranges::any_of(kOwed, [&](const Owed& owed) {
    const bool forThis = prize.starts_with(fmt::format("{} ", owed.key));
    return forThis && !owed.givenUpFor.empty() &&
           std::ranges::any_of(now.owed, [&](const std::string& kept) {
             return kept.starts_with(owed.givenUpFor) && earlier.owed.contains(kept);
           });
  });
}

/// Entries that hold one value, read as they are: this runs in every frame.
void AddSavedValue(Holdings& now, std::string_view name, std::int64_t value, Figures& figures) {
  if (name.ends_with("IsUnlocked")) {
    if (value == 1) now.goods.emplace(name);
  } else if (std::ranges::find(kGrowingEntries, name) != std::end(kGrowingEntries)) {
    now.progress[std::string(name)] = value;
  } else if (name == "CurrencyKeys") {
    now.tallies[std::string(name)] = value;
  } else if (name == "WordQuestGeneralProgression") {
    figures.word = value;
  } else if (name == "WordQuestSubProgression") {
    figures.letters = value;
  } else if (name == "AvatarSetIndex") {
    figures.stageSet = value;
  } else if (name == "AvatarModelIndex") {
    figures.stageModel = value;
  }
}

void AddSaved(Holdings& now) {
  Figures figures;
  for (const core::ISaveDataHolderJson* container : core::GameSaveList()) {
    if (const auto* value = dynamic_cast<const core::IntValue*>(container)) {
      AddSavedValue(now, value->Name, value->Value, figures);
      continue;
    }
    if (const auto* value = dynamic_cast<const core::BoolValue*>(container)) {
      AddSavedValue(now, value->Name, value->Value ? 1 : 0, figures);
      continue;
    }
    if (!dynamic_cast<const core::SaveSlot*>(container)) continue;
    const core::SaveDataHolder entry = container->GetMyData();
    auto data = Json::TryParse(entry.jsondata);
    if (!data) continue;
    // A weapon of the carousel is stored as {"unlocked":true,...}.
    if (const Json* unlocked = data->IsObject() ? data->Find("unlocked") : nullptr) {
      if (unlocked->IsBool() && unlocked->As<bool>()) now.goods.insert(entry.name);
      continue;
    }
    // Knives are stored as {"knives":[...]}. A copy first: a Json cannot be assigned a part of
    // itself.
    if (data->IsObject() && data->Find("knives")) {
      Json knives = (*data)["knives"];
      data = std::move(knives);
    }
    if (!data->IsArray()) continue;
    for (const Json& id : data->items()) {
      if (id.IsNumber()) now.goods.insert(fmt::format("{} {}", entry.name, id.Dump()));
    }
  }
  now.tallies[std::string(kLetters)] = figures.word * kMostPerWord + figures.letters;
  now.progress[std::string(kStage)] = figures.stageSet * kMostPerWord + figures.stageModel;
}

void AddPreferences(Holdings& now) {
  for (const auto& [key, value] : Prefs().all()) {
    const int* whole = std::get_if<int>(&value);
    if (key.ends_with("_locked") && whole && *whole == 0) now.goods.insert(key);
    // Accessories, and the calendar's cards.
    const bool kept = key.ends_with("_IsUnlocked") || key.starts_with("Ostrel_DailyRewards_card_");
    if (kept && whole && *whole == 1) now.goods.insert(key);
    if (std::ranges::find(kGrowingPreferences, key) != std::end(kGrowingPreferences) && whole) {
      now.progress[key] = *whole;
    }
    if (std::ranges::find(kTalliedPreferences, key) != std::end(kTalliedPreferences) && whole) {
      now.tallies[key] = *whole;
    }
    // The world rank counts down toward the first place.
    if (key == services::kWorldRankKey && whole) {
      now.progress[std::string(kRank)] = std::int64_t{std::numeric_limits<int>::max()} - *whole;
    }
    const auto* text = std::get_if<std::string>(&value);
    if (key.starts_with("LTA_") && key != "LTA_QUE" && text) {
      if (const auto step = AchievementStep(*text)) now.progress[key] = *step;
    }
  }
  for (const char* key : kPaidGameKeys) {
    if (Prefs().HasKey(key)) now.paidGames[key] = Prefs().GetInt(key);
  }
  for (const Owed& owed : kOwed) {
    const auto found = Prefs().all().find(owed.key);
    if (found != Prefs().all().end()) now.owed.insert(OwedName(owed.key, found->second));
  }
}

}  // namespace

Holdings Holdings::Now() {
  Holdings now{.level = Values().playerLevel.Value, .coins = Coins().total()};
  AddSaved(now);
  AddPreferences(now);
  if (const auto* words = FindShared<progression::WordQuestAsset>()) {
    now.progress[std::string(kWords)] = std::ssize(words->data.wordsList);
  }
  // Quests that are all done are paid and drawn anew, after a restart too.
  const auto quests = Find<progression::ItemCollectionController>(Inactive::Include);
  if (quests && quests->IsActive() &&
      !std::ranges::all_of(quests->Quests(), &progression::ItemCollectionQuest::IsCompleted)) {
    std::int64_t done = 0;
    for (const progression::ItemCollectionQuest& quest : quests->Quests()) {
      done += quest.TargetCount - quest.CountLeft();
    }
    now.tallies[std::string(kQuests)] = done;
  }
  const auto& sdk = Shared<corvane::StandIn>();
  for (const corvane::ProductInfo& product : sdk.settings.products) {
    if (!sdk.store.Find(product.productId)->transactionId.empty()) {
      now.goods.insert(product.productId);
    }
  }
  return now;
}

namespace {

template <class Figure>
Json FiguresToJson(const std::map<std::string, Figure>& figures) {
  Json json = Json::Object();
  for (const auto& [key, figure] : figures)
    json.Set(key, figure);
  return json;
}

template <class Figure>
void FiguresFromJson(const Json& json, std::string_view field, std::map<std::string, Figure>& to) {
  if (const Json* figures = json.Find(field)) {
    for (const Json& figure : figures->members())
      to[figure.key()] = figure.As<Figure>();
  }
}

/// The first figure of `earlier` that `now` holds less of, if any.
template <class Figure>
std::optional<std::pair<std::string, Figure>> FirstFall(
    const std::map<std::string, Figure>& earlier, const std::map<std::string, Figure>& now) {
  for (const auto& [key, was] : earlier) {
    const auto found = now.find(key);
    // Quests switched off by the cohort wait in their file.
    if ((found == now.end() && key == kQuests) || key == kWords) continue;
    const Figure is = found == now.end() ? 0 : found->second;
    if (is < was) return std::pair{key, was};
  }
  return std::nullopt;
}

/// Whether the word quest has begun again at its first word, as it does after the last.
bool StartedOver(const Holdings& earlier, const Holdings& now) {
  const auto words = earlier.progress.find(std::string(kWords));
  const auto was = earlier.tallies.find(std::string(kLetters));
  const auto is = now.tallies.find(std::string(kLetters));
  return words != earlier.progress.end() && was != earlier.tallies.end() &&
         is != now.tallies.end() && was->second / kMostPerWord + 1 >= words->second &&
         is->second < kMostPerWord;
}

template <class Figure>
bool AnyRise(const std::map<std::string, Figure>& earlier,
             const std::map<std::string, Figure>& now) {
  return std::ranges::any_of(now, [&earlier](const auto& figure) {
    if (figure.first == kWords) return false;
    const auto found = earlier.find(figure.first);
    return found == earlier.end() ? figure.second > 0 : figure.second > found->second;
  });
}

std::optional<std::int64_t> FigureOf(const std::map<std::string, std::int64_t>& figures,
                                     std::string_view key) {
  const auto found = figures.find(std::string(key));
  return found == figures.end() ? std::nullopt : std::optional(found->second);
}

/// `earlier` without the tallies that `now` has started over, the word quest's among them.
Holdings WithoutStartsOver(Holdings earlier, const Holdings& now) {
  for (const StartOver& start : kStartsOver) {
    const bool counted =
        start.counted.empty() || FigureOf(now.progress, start.counted).value_or(0) >
                                     FigureOf(earlier.progress, start.counted).value_or(0);
    if (FigureOf(now.tallies, start.tally) == start.first && counted) {
      earlier.tallies.erase(std::string(start.tally));
    }
  }
  if (StartedOver(earlier, now)) earlier.tallies.erase(std::string(kLetters));
  return earlier;
}

}  // namespace

Holdings Holdings::FromJson(const Json& json) {
  const auto goods = json["goods"].AsList<std::string>();
  Holdings holdings{json["level"].As<int>(), json["coins"].As<int>(), {goods.begin(), goods.end()}};
  FiguresFromJson(json, "paidGames", holdings.paidGames);
  FiguresFromJson(json, "progress", holdings.progress);
  FiguresFromJson(json, "tallies", holdings.tallies);
  if (const Json* owed = json.Find("owed")) {
    for (const std::string& prize : owed->AsList<std::string>())
      holdings.owed.insert(prize);
  }
  return holdings;
}

Json Holdings::ToJson() const {
  return Json::Object({{"level", level},
                       {"coins", coins},
                       {"goods", Json::Array({goods.begin(), goods.end()})},
                       {"paidGames", FiguresToJson(paidGames)},
                       {"progress", FiguresToJson(progress)},
                       {"tallies", FiguresToJson(tallies)},
                       {"owed", Json::Array({owed.begin(), owed.end()})}});
}

std::optional<std::string> Holdings::LossSince(const Holdings& earlier, Span span) const {
  if (level < earlier.level) return fmt::format("level {} became {}", earlier.level, level);
  for (const std::string& item : earlier.goods) {
    if (!goods.contains(item)) return fmt::format("\"{}\" is gone", item);
  }
  if (const auto fall = FirstFall(earlier.paidGames, paidGames)) {
    return fmt::format("the game paid for at \"{}\" {} is gone", fall->first, fall->second);
  }
  if (const auto fall = FirstFall(earlier.progress, progress)) {
    return fmt::format("\"{}\" fell from {}", fall->first, fall->second);
  }
  if (span == Span::Restart) {
    const Holdings kept = WithoutStartsOver(earlier, *this);
    if (const auto fall = FirstFall(kept.tallies, tallies)) {
      return fmt::format("\"{}\" fell from {} in the restart", fall->first, fall->second);
    }
  }
  const bool paid =
      coins > earlier.coins || std::ranges::any_of(goods, [&earlier](const auto& item) {
        return !earlier.goods.contains(item);
      });
  for (const std::string& prize : earlier.owed) {
    if (!owed.contains(prize) && !paid && !GivenUp(prize, earlier, *this)) {
      return fmt::format("the prize \"{}\" is gone unpaid", prize);
    }
  }
  if (coins < earlier.coins && !GainedSince(earlier)) {
    return fmt::format("{} coins became {}, with nothing to show for it", earlier.coins, coins);
  }
  return std::nullopt;
}

bool Holdings::GainedSince(const Holdings& earlier) const {
  const auto isNew = [](const std::set<std::string>& now, const std::set<std::string>& before) {
    return std::ranges::any_of(now, [&before](const auto& item) { return !before.contains(item); });
  };
  return isNew(goods, earlier.goods) || isNew(owed, earlier.owed) ||
         AnyRise(earlier.paidGames, paidGames) || AnyRise(earlier.progress, progress) ||
         AnyRise(earlier.tallies, tallies);
}

}  // namespace dorvent::soak
