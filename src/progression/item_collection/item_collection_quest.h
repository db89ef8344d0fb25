#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/targets/mission_slice_target_type.h"
#include "engine/ui/sprite.h"
#include "gameplay/level/level_generation.h"
#include "progression/mission/singular_mission_config.h"

namespace dorvent::engine {
class Random;
}

namespace dorvent::progression {

/// Slice `TargetCount` targets of one main kind, over as many levels as it takes.
class ItemCollectionQuest {
 public:
  ItemCollectionQuest(core::MissionSliceTargetType sliceTargetType, int targetCount,
                      ui::Sprite sprite = {});

  int CountLeft() const { return countLeft_; }
  /// Stops at 0.
  void SetCountLeft(int count);
  bool IsCompleted() const { return countLeft_ <= 0; }

  core::MissionSliceTargetType SliceTargetType = core::MissionSliceTargetType::None;
  int TargetCount = 0;
  /// The kind's icon. Never stored.
  ui::Sprite Sprite;

 private:
  int countLeft_ = 0;
};

using QuestList = std::vector<ItemCollectionQuest>;

/// The quests' file: an indented array, one object for each quest in order.
std::string WriteQuests(const QuestList& quests);
/// Absent, and logged, for a text that does not parse, a kind that does not exist or a count of 0
/// or less.
std::optional<QuestList> ReadQuests(std::string_view text);

/// A look-alike counts as the kind it looks like.
core::MissionSliceTargetType MainKindOf(core::MissionSliceTargetType kind,
                                        const std::vector<SameTargetTypeVisually>& sameTypes);

/// The targets of each main kind in a preview.
gameplay::TargetCensus MainKinds(const gameplay::TargetCensus& preview,
                                 const std::vector<SameTargetTypeVisually>& sameTypes);

/// A previewed kind, as its main kind, with the count of what was drawn, among the entries whose
/// main kind no quest has yet; absent when there is none.
std::optional<std::pair<core::MissionSliceTargetType, int>> GetRandomItem(
    const gameplay::TargetCensus& preview, const QuestList& quests,
    const std::vector<SameTargetTypeVisually>& sameTypes, Random& random);

/// Up to `amount` quests of different main kinds, each asking for a quarter of what was previewed
/// (at least 1); fewer when the preview holds fewer main kinds.
QuestList DrawQuests(const gameplay::TargetCensus& preview, int amount,
                     const std::vector<SameTargetTypeVisually>& sameTypes, Random& random);

/// Fits one unfinished quest to the preview of the coming levels: if its kind is not in it, it
/// takes another kind with its numbers, and it is left needing no more than the levels hold.
void CreateQuestForOne(QuestList& quests, std::size_t index, const gameplay::TargetCensus& preview,
                       const std::vector<SameTargetTypeVisually>& sameTypes, Random& random);

/// CreateQuestForOne for each unfinished quest.
void ReviewQuests(QuestList& quests, const gameplay::TargetCensus& preview,
                  const std::vector<SameTargetTypeVisually>& sameTypes, Random& random);

}  // namespace dorvent::progression
