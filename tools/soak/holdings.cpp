#include "soak/holdings.h"

#include "core/coins/wallet.h"
#include "core/save/save_list.h"
#include "core/values/game_values.h"
#include "corvane/stand_in.h"
#include "engine/scene/device.h"

namespace dorvent::soak {
namespace {

/// The wheel of fortune stores one more than the level at which its entrance was last paid.
constexpr const char* kPaidGameKeys[] = {"LastPlayedWheelLevelKey"};

}  // namespace

Holdings Holdings::Now() {
  Holdings now{.level = Values().playerLevel.Value, .coins = Coins().total()};
  for (const core::ISaveDataHolderJson* container : core::GameSaveList()) {
    if (!dynamic_cast<const core::SaveSlot*>(container)) continue;
    const core::SaveDataHolder entry = container->GetMyData();
    auto list = Json::TryParse(entry.jsondata);
    // Knives are stored as {"knives":[...]}. A copy first: a Json cannot be assigned a part of
    // itself.
    if (list && list->IsObject() && list->Find("knives")) {
      Json knives = (*list)["knives"];
      list = std::move(knives);
    }
    if (!list || !list->IsArray()) continue;
    for (const Json& id : list->items()) {
      if (id.IsNumber()) now.goods.insert(fmt::format("{} {}", entry.name, id.Dump()));
    }
  }
  for (const auto& [key, value] : Prefs().all()) {
    if (key.ends_with("_locked") && value == platform::Preference(0)) now.goods.insert(key);
  }
  for (const char* key : kPaidGameKeys) {
    if (Prefs().HasKey(key)) now.paidGames[key] = Prefs().GetInt(key);
  }
  const auto& sdk = Shared<corvane::StandIn>();
  for (const corvane::ProductInfo& product : sdk.settings.products) {
    if (!sdk.store.Find(product.productId)->transactionId.empty()) {
      now.goods.insert(product.productId);
    }
  }
  return now;
}

Holdings Holdings::FromJson(const Json& json) {
  const auto goods = json["goods"].AsList<std::string>();
  Holdings holdings{json["level"].As<int>(), json["coins"].As<int>(), {goods.begin(), goods.end()}};
  if (const Json* games = json.Find("paidGames")) {
    for (const Json& game : games->members())
      holdings.paidGames[game.key()] = game.As<int>();
  }
  return holdings;
}

Json Holdings::ToJson() const {
  Json games = Json::Object();
  for (const auto& [key, last] : paidGames)
    games.Set(key, last);
  return Json::Object({{"level", level},
                       {"coins", coins},
                       {"goods", Json::Array({goods.begin(), goods.end()})},
                       {"paidGames", std::move(games)}});
}

std::optional<std::string> Holdings::LossSince(const Holdings& earlier) const {
  if (level < earlier.level) return fmt::format("level {} became {}", earlier.level, level);
  for (const std::string& item : earlier.goods) {
    if (!goods.contains(item)) return fmt::format("\"{}\" is gone", item);
  }
  for (const auto& [key, last] : earlier.paidGames) {
    const auto now = paidGames.find(key);
    if (now == paidGames.end() || now->second < last) {
      return fmt::format("the game paid for at \"{}\" {} is gone", key, last);
    }
  }
  if (coins < earlier.coins && goods == earlier.goods && paidGames == earlier.paidGames) {
    return fmt::format("{} coins became {}, with nothing to show for it", earlier.coins, coins);
  }
  return std::nullopt;
}

}  // namespace dorvent::soak
