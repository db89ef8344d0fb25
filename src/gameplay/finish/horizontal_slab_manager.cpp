/*
 * Plans a random strip of slabs and lays it out. DrawSlabs picks the multipliers and lengths, and
 * PlanStrip mixes them to keep equal neighbours apart. Up to there it is plain data; OnCreate then
 * makes one object for each entry, end to end, and reports the total length.
 */
#include "gameplay/finish/horizontal_slab_manager.h"

#include "core/lists/lists.h"
#include "core/math/ranges.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "gameplay/finish/slab_handler.h"

namespace dorvent::gameplay {
namespace {

constexpr int MaxMultiplier = 50;
constexpr int MediumMultiplier = 10;

bool EvenChance() {
  return Rng().Value() >= 0.5f;
}

std::vector<SlabWrapper> DrawSlabs(const HorizontalBonusEndSettingsModel& settings) {
  std::vector<SlabWrapper> slabWrappers;
  float currentLength = 0;
  const auto plan = [&](const SlabModel& model) {
    slabWrappers.push_back({model, core::RandomBetween(settings.minMaxSlabLength)});
    currentLength += slabWrappers.back().scale;
  };
  const auto planRationed = [&](int multiplier, int count) {
    // A multiplier that the settings lack is passed over, since the loop ends at once when nothing
    // is found.
    const auto model = std::ranges::find(settings.slabModels, multiplier, &SlabModel::multiplier);
    for (int i = 0; i < count && model != settings.slabModels.end(); ++i) {
      plan(*model);
    }
  };
  // The rationed slabs are drawn first so that their lengths count towards the total, and the rest
  // only fill what remains.
  planRationed(MaxMultiplier, EvenChance() ? 1 : 0);
  planRationed(MediumMultiplier, EvenChance() ? 3 : 2);

  std::vector<SlabModel> queue = settings.slabModels;
  std::erase_if(queue, [](const SlabModel& model) {
    return model.multiplier == MaxMultiplier || model.multiplier == MediumMultiplier;
  });
  // The check for an empty queue also guards the remainder by its size. Each model is used once
  // before the queue is shuffled for another round. With a total of 48 and slabs of 3 to 5, the
  // strip ends somewhere from 48 to 53.
  for (std::size_t next = 0; !queue.empty() && currentLength < settings.totalLength; ++next) {
    if (next > 0 && next % queue.size() == 0) core::Shuffle(queue);
    plan(queue[next % queue.size()]);
  }
  return slabWrappers;
}

// Gives a repeat the first model in the settings that differs from the slab before it, and keeps
// its length: of 4, 4 the second becomes 2, and of 2, 2 it becomes 3. 50 is never handed out here,
// which keeps it rationed.
void ReplaceRepeats(std::vector<SlabWrapper>& slabs, const std::vector<SlabModel>& models) {
  for (std::size_t i = 1; i < slabs.size(); ++i) {
    const int before = slabs[i - 1].model.multiplier;
    if (slabs[i].model.multiplier != before) continue;
    const int other = core::IndexOf(models, [before](const SlabModel& model) {
      return model.multiplier != MaxMultiplier && model.multiplier != before;
    });
    if (other >= 0) slabs[i].model = models[other];
  }
}

}  // namespace

std::vector<SlabWrapper> PlanStrip(const HorizontalBonusEndSettingsModel& settings) {
  std::vector<SlabWrapper> left = DrawSlabs(settings);
  core::Shuffle(left);
  ReplaceRepeats(left, settings.slabModels);

  std::vector<SlabWrapper> strip;
  while (!left.empty()) {
    // Takes the first remaining slab that differs from the last one placed. Nothing matches while
    // the strip is empty or when only equal slabs remain, and then any slab is taken, so a repeat
    // can still occur.
    int next = core::IndexOf(left, [&strip](const SlabWrapper& slab) {
      return !strip.empty() && slab.model.multiplier != strip.back().model.multiplier;
    });
    if (next < 0) next = core::GetRandomIndex(left);
    strip.push_back(left[next]);
    left.erase(left.begin() + next);
  }
  return strip;
}

void SlabView::Show(const SlabModel& model) {
  meshRenderer->OwnMaterial()->color = model.color;
  text->SetText(fmt::format("{}x", model.multiplier));
  scaleTransform->GetComponent<SlabHandler>()->myScore = model.multiplier;
}

// The block's Y scale serves as its length, which Scale() reads back. A length of 4 puts the label
// at 2.
void SlabView::SetScale(float length) {
  const Vec3 scale = scaleTransform->localScale();
  scaleTransform->SetLocalScale({scale.x, length, scale.z});
  const Vec3 position = label->localPosition();
  label->SetLocalPosition({position.x, length / 2, position.z});
}

void HorizontalSlabManager::OnCreate() {
  float currentPos = 0;
  for (const SlabWrapper& planned : PlanStrip(settings)) {
    Object& slab = Instantiate(settings.slabViewPrefab, &object());
    slab.SetLocalPosition(kUp * currentPos);
    SlabView& view = *slab.GetComponent<SlabView>();
    view.Show(planned.model);
    view.SetScale(planned.scale);
    // Lengths of 3, 4 and 5 put the slabs at 0, 3 and 7, and OnLaid gets 12.
    currentPos += view.Scale();
  }
  OnLaid.Invoke(currentPos);
}

}  // namespace dorvent::gameplay
