/*
 * Reads the gift box's settings from JSON and answers, for a gift's index, how many cards it deals
 * and of which categories. Read parses the two sequences of card amounts first, then the contents
 * of both looks, and last checks the sequences against the contents. The lookups lean on those
 * checks and do not repeat them, so the settings must come from Read and stay unchanged. Contents
 * hold pointers to the catalogue's categories, which have to outlive the settings.
 */
#include "liveops/giftbox/giftbox_settings_model.h"

#include <algorithm>

#include "core/features/feature_manager.h"
#include "engine/data/json.h"
#include "engine/scene/shared.h"
#include "liveops/rewards/reward_catalogue.h"

namespace dorvent::liveops {
namespace {

// An empty list passes here. Read refuses one for the loop, while the initial list may be empty,
// and then the loop counts from the first gift.
std::vector<int> ReadAmounts(const Json& list) {
  std::vector<int> amounts;
  for (const Json& item : list.items()) {
    const int amount = item.As<int>();
    if (amount < 1) item.Fail("expected a card amount of 1 or more");
    amounts.push_back(amount);
  }
  return amounts;
}

std::vector<GiftboxContentModel> ReadContents(const Json& list, const RewardCatalogue& catalogue) {
  std::vector<GiftboxContentModel> contents;
  for (const Json& entry : list.items()) {
    entry.AllowOnly({"cardAmount", "rewardCategories"});
    // The reference holds through the pass, as nothing else is added to the vector before the next
    // entry.
    GiftboxContentModel& content = contents.emplace_back();
    content.cardAmount = entry["cardAmount"].As<int>();
    const Json& categories = entry["rewardCategories"];
    for (const Json& name : categories.items()) {
      content.rewardCategories.push_back(&catalogue.CategoryNamedBy(name));
    }
    // Has to come before the slots are walked: with no categories, CategoryOfSlot would clamp to a
    // top of -1.
    if (content.rewardCategories.empty()) categories.Fail("expected at least one category");
    // Slots of one category deal the same prize until one is claimed: two knife cards would show
    // one knife twice.
    int knives = 0;
    // Walks slots, not the list, because the last category repeats. Three cards with two
    // categories, the second of them knives, put knives in slots 1 and 2 and fail; a category past
    // the last card is not counted.
    for (int slot = 0; slot < content.cardAmount; ++slot) {
      if (content.CategoryOfSlot(slot).IsOfType(RewardCategoryModel::kSkins)) ++knives;
    }
    if (knives > 1) categories.Fail("expected at most one card of knives in a gift");
  }
  return contents;
}

// Both looks are checked whichever is on, since the look is asked for anew at each lookup. The
// field name makes the error point at the sequence that holds the amount.
void RequireContents(const Json& file, const GiftboxSettingsModel& settings,
                     const std::vector<int>& amounts, std::string_view field) {
  for (const int amount : amounts) {
    for (const auto* contents :
         {&settings.giftboxContentModels, &settings.giftboxContentModelsUIMakeover}) {
      if (std::ranges::none_of(*contents,
                               [amount](const auto& c) { return c.cardAmount == amount; })) {
        file[field].Fail(fmt::format("no content of either look deals {} cards", amount));
      }
    }
  }
}

}  // namespace

// With two categories, slots 0, 1, 2 and 3 give places 0, 1, 1 and 1. A negative slot gives the
// first.
const RewardCategoryModel& GiftboxContentModel::CategoryOfSlot(int slot) const {
  const int last = static_cast<int>(rewardCategories.size()) - 1;
  return *rewardCategories[std::clamp(slot, 0, last)];
}

GiftboxSettingsModel GiftboxSettingsModel::Read(const Json& file,
                                                const RewardCatalogue& catalogue) {
  file.AllowOnly({"pickupScale", "movePickupToHudDuration", "levelInterval",
                  "giftCrossfadeDuration", "giftMoveToPositionDuration",
                  "giftboxCardAmountSequenceInitial", "giftboxCardAmountSequenceLoop",
                  "giftboxContentModels", "giftboxContentModelsUIMakeover"});
  GiftboxSettingsModel settings;
  settings.pickupScale = file["pickupScale"].As<float>();
  settings.movePickupToHudDuration = file["movePickupToHudDuration"].As<float>();
  settings.levelInterval = file["levelInterval"].As<int>();
  if (settings.levelInterval < 1) file["levelInterval"].Fail("expected 1 or more");
  settings.giftCrossfadeDuration = file["giftCrossfadeDuration"].As<float>();
  settings.giftMoveToPositionDuration = file["giftMoveToPositionDuration"].As<float>();
  settings.giftboxCardAmountSequenceInitial = ReadAmounts(file["giftboxCardAmountSequenceInitial"]);
  settings.giftboxCardAmountSequenceLoop = ReadAmounts(file["giftboxCardAmountSequenceLoop"]);
  // Every gift past the initial ones is counted round the loop.
  if (settings.giftboxCardAmountSequenceLoop.empty()) {
    file["giftboxCardAmountSequenceLoop"].Fail("expected at least one card amount");
  }
  settings.giftboxContentModels = ReadContents(file["giftboxContentModels"], catalogue);
  settings.giftboxContentModelsUIMakeover =
      ReadContents(file["giftboxContentModelsUIMakeover"], catalogue);
  RequireContents(file, settings, settings.giftboxCardAmountSequenceInitial,
                  "giftboxCardAmountSequenceInitial");
  RequireContents(file, settings, settings.giftboxCardAmountSequenceLoop,
                  "giftboxCardAmountSequenceLoop");
  return settings;
}

// The loop is not started afresh after the initial list. With 2 initial amounts and a loop of 3,
// gift 2 takes loop place 2 and gift 3 takes place 0.
int GiftboxSettingsModel::CardAmountAt(int giftIndex) const {
  const auto& initial = giftboxCardAmountSequenceInitial;
  const auto& loop = giftboxCardAmountSequenceLoop;
  if (giftIndex >= 0 && giftIndex < std::ssize(initial)) return initial[giftIndex];
  // Kept away from the modulo below, where the unsigned size would turn a negative index into a
  // huge one.
  if (giftIndex < 0) return loop.back();
  return loop[giftIndex % loop.size()];
}

// Where two contents deal the same number of cards, the earlier one in the file is used.
const GiftboxContentModel& GiftboxSettingsModel::GetGiftboxContentAt(int giftIndex) const {
  const int amount = CardAmountAt(giftIndex);
  const auto& contents =
      core::IsUIMakeoverActive() ? giftboxContentModelsUIMakeover : giftboxContentModels;
  // Read checked that every amount of the sequences has one.
  return *std::ranges::find(contents, amount, &GiftboxContentModel::cardAmount);
}

// A file that Read refuses throws out of this constructor, so no asset with half-read settings
// comes to exist.
GiftboxSettingsAsset::GiftboxSettingsAsset()
    : settings(GiftboxSettingsModel::Read(Json::LoadAsset(GiftboxSettingsModel::kFile),
                                          Shared<RewardCatalogue>())) {}

}  // namespace dorvent::liveops
