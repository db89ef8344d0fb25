#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dorvent::engine {
class MeshRenderer;
}

namespace dorvent::engine::ui {
class Text;
}

namespace dorvent::gameplay {

struct SlabModel {
  int multiplier = 1;
  Color color;
};

struct HorizontalBonusEndSettingsModel {
  /// Those with 50 and with 10 are rationed; the others fill the strip up.
  std::vector<SlabModel> slabModels;
  /// Its root has a SlabView.
  Template slabViewPrefab;
  Vec2 minMaxSlabLength{1, 1};
  float totalLength = 0;  ///< The strip is at least this long.
  float fsDelay = 1;      ///< Seconds from a win to its interstitial.
};

/// A planned slab.
struct SlabWrapper {
  SlabModel model;
  float scale = 0;  ///< Its length.
};

/// Draws a strip from Rng(), from its near end to its far one.
std::vector<SlabWrapper> PlanStrip(const HorizontalBonusEndSettingsModel& settings);

/// One slab of the strip, which reaches along its object's up axis.
class SlabView final : public Component {
 public:
  void Show(const SlabModel& model);
  float Scale() const { return scaleTransform->localScale().y; }
  void SetScale(float length);

  /// Has the collider and the SlabHandler.
  Handle<Object> scaleTransform;
  Handle<MeshRenderer> meshRenderer;
  Handle<ui::Text> text;
  Handle<Object> label;  ///< Holds the text, and is kept half-way along.
};

/// Lays a new strip along its object's up axis.
class HorizontalSlabManager final : public Component {
 public:
  HorizontalBonusEndSettingsModel settings;
  /// Gets the strip's length.
  Callbacks<float> OnLaid;

 private:
  void OnCreate() override;
};

}  // namespace dorvent::gameplay
