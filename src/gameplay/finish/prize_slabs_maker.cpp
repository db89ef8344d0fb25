/*
 * Shares a wheel's slabs out among prizes when it is created. A jackpot, if drawn, takes the first
 * slab, and the groups divide the rest in child order, each with its own multiplier, material and
 * label. Afterwards a hit on one slab comes back through IAmHit and makes the slabs of equal score
 * blip together.
 */
#include "gameplay/finish/prize_slabs_maker.h"

#include "core/lists/lists.h"
#include "core/math/ranges.h"
#include "core/movement/rotate.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "gameplay/finish/build_finish.h"
#include "gameplay/finish/slab_handler.h"

namespace dorvent::gameplay {
namespace {

constexpr int kJackpotPercent = 60;
constexpr int kJackpotMultiplier = 50;
const Vec3 kGroupLabelPlace(-0.55f, 3.5f, -0.3f);
const Vec3 kJackpotLabelPlace(0.26f, 3.96f, -0.3f);

// Once it is a child of the slab, the label turns with the wheel.
void PutLabel(Object& label, Object& slab, Vec3 place, int multiplier) {
  label.SetParent(&slab).SetLocalRotation(Quat()).SetLocalPosition(place).SetActive(true);
  label.GetComponentInChildren<ui::Text>()->SetText(fmt::format("{}X", multiplier));
}

}  // namespace

void PrizeSlabsMaker::OnCreate() {
  const Object& holder = *prizeSlabsHolder;
  const std::vector<int> chunks = core::GetEqualChunks(holder.childCount(), numberOfChunks);
  const bool JackPot = Rng().Range(0, 100) < kJackpotPercent;
  if (JackPot) {
    MakeSlab(holder.child(0), kJackpotMultiplier, jackPotMat);
    PutLabel(*txt_jackPotChunks, holder.child(0), kJackpotLabelPlace, kJackpotMultiplier);
  }

  int matCounter = JackPot ? 1 : 0;
  for (int group = 0; group < numberOfChunks; ++group, ++matCounter) {
    const int begin = group > 0 ? chunks[group - 1] : 0;
    const int end = chunks[group];
    const int multiplier = core::GetClamped(multipliers, matCounter);
    // The count of slabs made so far is the index of the next one, so a jackpot's slab is not made
    // twice. If the first group ends at 4, it then covers slabs 1 to 3 instead of 0 to 3.
    for (int i = std::ssize(slabs); i < end; ++i) {
      MakeSlab(holder.child(i), multiplier, core::GetClamped(circleMaterials, matCounter));
    }
    // A group from 4 to 8 has its label on child 8 - 4 / 2 = 6. The limit keeps the index within
    // the holder.
    Object& middle = holder.child(std::min(end - (end - begin) / 2, holder.childCount() - 1));
    PutLabel(*availableTextFields.at(group), middle, kGroupLabelPlace, multiplier);
  }
}

void PrizeSlabsMaker::MakeSlab(Object& block, int multiplier, const MaterialPtr& material) {
  block.GetComponentInChildren<MeshRenderer>()->materials = {material};
  SlabHandler& slab = MakeFinishSlab(block, multiplier);
  // Sticking depends on there being a rotation, because SlabHit uses that handle whenever
  // stickKnife is set.
  slab.stickKnife = static_cast<bool>(wheelRotation);
  slab.wheelRotation = wheelRotation;
  slab.IAmHit.Add(this, &PrizeSlabsMaker::ReportHit);
  slabs.emplace_back(slab);
}

void PrizeSlabsMaker::ReportHit(SlabHandler& slab) {
  for (const Handle<SlabHandler>& other : slabs) {
    if (other->myScore == slab.myScore) other->Blip();
  }
}

}  // namespace dorvent::gameplay
