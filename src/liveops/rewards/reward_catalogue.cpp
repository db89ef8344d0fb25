/*
 * Reads the reward categories, checks them and looks them up by name. The constructor makes two
 * passes: the first creates each category with its rewards, the second links the fallbacks. A
 * deque does not move its elements when it grows at the end, so these links and the references
 * that lookups return stay valid while the catalogue lives.
 */
#include "liveops/rewards/reward_catalogue.h"

#include <algorithm>

#include "engine/data/json.h"

namespace dorvent::liveops {
namespace {

constexpr std::string_view kFile = "rewards.json";

ui::Sprite ReadIcon(const Json& reward) {
  const std::string icon = reward.Get<std::string>("icon", "");
  // Only "coin" maps to the built-in icon; another text, or the empty default, becomes the sprite
  // as it stands.
  if (icon == "coin") return ui::Icon::Coin;
  return icon;
}

}  // namespace

RewardCatalogue::RewardCatalogue() {
  const Json file = Json::LoadAsset(kFile);
  file.AllowOnly({"categories"});
  const Json& list = file["categories"];
  for (const Json& entry : list.items()) {
    entry.AllowOnly({"name", "rewardType", "rewards", "useWhenFinished"});
    RewardCategoryModel& category = categories_.emplace_back();
    category.name_ = entry["name"].As<std::string>();
    // The new category is already in the deque and counts itself once, so a count of 2 means a
    // repeated name.
    if (std::ranges::count(categories_, category.name_, &RewardCategoryModel::name_) > 1) {
      entry["name"].Fail("is taken");
    }
    category.rewardType = entry["rewardType"].As<std::string>();
    if (!category.IsOfType(RewardCategoryModel::kSkins) &&
        !category.IsOfType(RewardCategoryModel::kCoins)) {
      entry["rewardType"].Fail("expected skins or coins");
    }
    for (const Json& reward : entry["rewards"].items()) {
      reward.AllowOnly({"icon", "text", "intData"});
      category.rewards.push_back(
          {ReadIcon(reward), reward.Get<std::string>("text", ""), reward["intData"].As<int>()});
    }
    if (category.rewards.empty()) entry["rewards"].Fail("expected at least one reward");
  }
  // Fallbacks may name categories further down.
  for (const Json& entry : list.items()) {
    const Json* fallback = entry.Find("useWhenFinished");
    if (!fallback) continue;
    const auto found =
        std::ranges::find(categories_, fallback->As<std::string>(), &RewardCategoryModel::name_);
    if (found == categories_.end()) fallback->Fail("names no category");
    // Names are unique by now, so this finds the category made from this very entry.
    const auto self = std::ranges::find(categories_, entry["name"].As<std::string>(),
                                        &RewardCategoryModel::name_);
    self->useWhenFinished = &*found;
  }
}

const RewardCategoryModel& RewardCatalogue::Category(std::string_view name) const {
  const auto found = std::ranges::find(categories_, name, &RewardCategoryModel::name_);
  if (found == categories_.end()) {
    throw DataError(fmt::format("{}: categories: no category named {}", kFile, name));
  }
  return *found;
}

const RewardCategoryModel& RewardCatalogue::CategoryNamedBy(const Json& field) const {
  const auto found =
      std::ranges::find(categories_, field.As<std::string>(), &RewardCategoryModel::name_);
  // Fail throws, so the end iterator is not dereferenced below.
  if (found == categories_.end()) field.Fail("names no reward category");
  return *found;
}

}  // namespace dorvent::liveops
