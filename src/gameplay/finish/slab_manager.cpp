/*
 * Stacks the tower's blocks in a shuffled order and then lets the economy table replace their
 * multipliers. The two steps are independent, since the table is matched to the blocks by score
 * and not by height.
 */
#include "gameplay/finish/slab_manager.h"

#include <algorithm>

#include "core/config/economy_tables.h"
#include "core/lists/lists.h"
#include "core/objects/visuals.h"
#include "engine/ui/text.h"
#include "gameplay/finish/slab_handler.h"

namespace dorvent::gameplay {
namespace {

constexpr int kFirstSeed = 111;
constexpr int kLastSeed = 999;

}  // namespace

void EndBlock::SetMultiplier(int multiplier) {
  _slabHandler->myScore = multiplier;
  for (const Handle<ui::Text>& label : labels) {
    label->SetText(fmt::format("x{}", multiplier));
  }
}

void SlabManager::OnCreate() {
  Stack();
  ApplyEconomy();
}

void SlabManager::Stack() {
  core::ShuffleArray(myChildren, Rng().Range(kFirstSeed, kLastSeed));
  for (const Handle<Object>& block : myChildren) {
    const float height = core::GetMaxBoundsOmniKnowing(*block).size().y;
    // The origin is in the middle, so blocks of 3.6 and 3.2 are centred at 1.8 and 5.2, and the
    // top is then at 6.8.
    block->SetLocalPosition(kUp * (lastBoundPos + height / 2));
    lastBoundPos += height;
  }
}

void SlabManager::ApplyEconomy() {
  auto blocks = object().GetComponentsInChildren<EndBlock>();
  // Entry i of the table goes to the block with the i-th lowest score. If the table is shorter,
  // the highest blocks keep their own multipliers.
  std::ranges::stable_sort(blocks, {}, [](const auto& end) { return end->_slabHandler->myScore; });
  const auto multipliers = core::EconomyBalanceManager::EndMulitpliers();
  for (std::size_t i = 0; i < std::min(blocks.size(), multipliers.size()); ++i) {
    blocks[i]->SetMultiplier(multipliers[i]);
  }
}

}  // namespace dorvent::gameplay
