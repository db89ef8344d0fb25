/*
 * Holds the rules of the quests apart from scene and views: how they are drawn from a census of
 * coming levels, refitted to a later census, and turned into JSON and back. Look-alike kinds are
 * folded into a main kind before they are compared with a quest, so the same table has to be
 * passed throughout. A quest counts as finished when its count left is 0; no separate flag is kept
 * in memory.
 */
#include "progression/item_collection/item_collection_quest.h"

#include <algorithm>

#include "engine/data/json.h"
#include "engine/math/random.h"
#include "platform/log.h"

namespace dorvent::progression {

using core::MissionSliceTargetType;

ItemCollectionQuest::ItemCollectionQuest(MissionSliceTargetType sliceTargetType, int targetCount,
                                         ui::Sprite sprite)
    : SliceTargetType(sliceTargetType),
      TargetCount(targetCount),
      Sprite(std::move(sprite)),
      countLeft_(std::max(targetCount, 0)) {}

void ItemCollectionQuest::SetCountLeft(int count) {
  countLeft_ = std::max(count, 0);
}

std::string WriteQuests(const QuestList& quests) {
  Json list = Json::Array();
  for (const ItemCollectionQuest& quest : quests) {
    list.Append(Json::Object({{"SliceTargetType", static_cast<int>(quest.SliceTargetType)},
                              {"TargetCount", quest.TargetCount},
                              {"IsCompleted", quest.IsCompleted()},
                              {"CountLeft", quest.CountLeft()}}));
  }
  return list.Dump(2);
}

// One bad entry discards the whole list, since the failure leaves the loop. An empty array is
// valid and gives an empty list, not an absent one, so a caller has to check for both.
std::optional<QuestList> ReadQuests(std::string_view text) {
  try {
    const Json file = Json::Parse(text, "QuestData.json");
    QuestList quests;
    for (const Json& entry : file.items()) {
      const int kind = entry["SliceTargetType"].As<int>();
      if (kind <= 0 || kind >= core::kSliceTargetTypeCount) {
        entry["SliceTargetType"].Fail("expected a kind of target");
      }
      const int target = entry["TargetCount"].As<int>();
      if (target <= 0) entry["TargetCount"].Fail("expected a count above 0");
      ItemCollectionQuest& quest =
          quests.emplace_back(static_cast<MissionSliceTargetType>(kind), target);
      // The constructor has set the count left to the full target, so the stored progress replaces
      // it. The file's IsCompleted is not read, since this count decides it.
      quest.SetCountLeft(entry["CountLeft"].As<int>());
    }
    return quests;
  } catch (const DataError& failure) {
    LogWarning("The quests are drawn anew: {}", failure.what());
    return std::nullopt;
  }
}

MissionSliceTargetType MainKindOf(MissionSliceTargetType kind,
                                  const std::vector<SameTargetTypeVisually>& sameTypes) {
  // Takes a single step: if A stands for B and B for C, A still becomes B. The first matching pair
  // wins, and an unlisted kind is its own main kind.
  for (const SameTargetTypeVisually& pair : sameTypes) {
    if (pair.Type == kind) return pair.EqualToType;
  }
  return kind;
}

gameplay::TargetCensus MainKinds(const gameplay::TargetCensus& preview,
                                 const std::vector<SameTargetTypeVisually>& sameTypes) {
  gameplay::TargetCensus main;
  for (const auto& [kind, count] : preview)
    main[MainKindOf(kind, sameTypes)] += count;
  return main;
}

std::optional<std::pair<MissionSliceTargetType, int>> GetRandomItem(
    const gameplay::TargetCensus& preview, const QuestList& quests,
    const std::vector<SameTargetTypeVisually>& sameTypes, Random& random) {
  // Drawing among all entries again until an unused main kind comes up gives each of these the
  // same chance, and ends.
  std::vector<std::pair<MissionSliceTargetType, int>> free;
  for (const auto& [kind, count] : preview) {
    const MissionSliceTargetType main = MainKindOf(kind, sameTypes);
    const bool taken = std::ranges::any_of(
        quests, [main](const ItemCollectionQuest& quest) { return quest.SliceTargetType == main; });
    // Keeps the entry's own count, not the main kind's sum. Two look-alikes in the preview make
    // two entries for one main kind, which doubles its chance.
    if (!taken) free.emplace_back(main, count);
  }
  if (free.empty()) return std::nullopt;
  return free[random.Range(0, static_cast<int>(free.size()))];
}

QuestList DrawQuests(const gameplay::TargetCensus& preview, int amount,
                     const std::vector<SameTargetTypeVisually>& sameTypes, Random& random) {
  QuestList quests;
  for (int i = 0; i < amount; ++i) {
    const auto drawn = GetRandomItem(preview, quests, sameTypes, random);
    if (!drawn) break;
    // Whole division: 18 previewed targets give a quest for 4, while 3 give 0, which is raised to
    // 1 so that the quest does not start out completed.
    quests.emplace_back(drawn->first, std::max(1, drawn->second / 4));
  }
  return quests;
}

void CreateQuestForOne(QuestList& quests, std::size_t index, const gameplay::TargetCensus& preview,
                       const std::vector<SameTargetTypeVisually>& sameTypes, Random& random) {
  ItemCollectionQuest& quest = quests.at(index);
  const gameplay::TargetCensus main = MainKinds(preview, sameTypes);
  const auto found = main.find(quest.SliceTargetType);
  if (found == main.end()) {
    if (const auto drawn = GetRandomItem(preview, quests, sameTypes, random)) {
      quest.SliceTargetType = drawn->first;
    }
  } else if (found->second < quest.CountLeft()) {
    // Lowers what is left and keeps TargetCount: a quest for 10 with 8 left, when the levels hold
    // 5, now has 5 left and shows 5/10 instead of 2/10.
    quest.SetCountLeft(found->second);
  }
}

void ReviewQuests(QuestList& quests, const gameplay::TargetCensus& preview,
                  const std::vector<SameTargetTypeVisually>& sameTypes, Random& random) {
  for (std::size_t i = 0; i < quests.size(); ++i) {
    if (!quests[i].IsCompleted()) CreateQuestForOne(quests, i, preview, sameTypes, random);
  }
}

}  // namespace dorvent::progression
