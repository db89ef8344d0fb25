/*
 * Lays out the world bar once, when it starts. The number of levels per world gives the number of
 * segments, each made of three instances in separate layers, and a single fill image is set to the
 * player's progress. The last segment is widened for the next world's icon when that world is
 * still ahead.
 */
#include "screens/worlds/world_progression_ui_handler.h"

#include "core/config/remote_configuration.h"
#include "engine/ui/image.h"
#include "gameplay/worlds/new_environment_manager.h"

namespace dorvent::screens {
namespace {

constexpr float kHeight = 120;
/// A longer bar is scaled down to this.
constexpr float kMostWidth = 700;
constexpr float kRoomForIcon = 45;

}  // namespace

void WorldProgressionUIHandler::OnStart() {
  const int count = worldChangeFrequency.Value;
  // Also keeps zero out of the divisions and the remainder below.
  if (count < 1 || count > kMostSegments) {
    masterHolder->object().SetActive(false);
    return;
  }
  const float width = spacer * count;
  masterHolder->SetSize({width, kHeight});
  // Ten segments of 100 make 1000, scaled by 0.7 to 700; seven or fewer keep their full size.
  masterHolder->object().SetLocalScale(std::min(1.0f, kMostWidth / width));

  // The bar is laid out from half its width in whole units, rounded down.
  const int wholeHalf = TruncateToInt(width) / 2;
  const auto half = static_cast<float>(wholeHalf);
  for (int i = 0; i < count; ++i) {
    // Gives the segment's centre: with five segments of 100, half is 250 and the centres are -200,
    // -100, 0, 100 and 200.
    AddSegments(-half + 2 * half * i / count + spacer / 2, i == count - 1 && IsNextWorldAhead());
  }
  // The present level counts as filled: level value 7 with five per world gives (2 + 1) / 5 = 0.6.
  fillImage->fillAmount = (playerLevel.Value % count + 1.0f) / count;
}

void WorldProgressionUIHandler::AddSegments(float x, bool showsNextWorld) {
  Object& background =
      Instantiate(worldProgression_EmptyBackground, &emptyBackgroundRect->object());
  Object& fill = Instantiate(worldProgression_fillImage, &fillImageRect->object());
  Object& border = Instantiate(worldProgression_borderHolder, &borderHolderRect->object());

  const float extra = showsNextWorld ? kRoomForIcon : 0;
  for (Object* segment : {&background, &fill, &border}) {
    ui::Rect& rect = ui::RectOf(*segment);
    rect.SetSize(rect.size() + Vec2(extra, 0));
    // Moving by half the extra width keeps the left edge in place, so the segment grows to the
    // right only.
    segment->SetLocalPosition({x + extra / 2, 0, 0});
  }
  if (!showsNextWorld) return;
  // The icon's image is inactive in the template, and is switched on for this segment alone.
  ui::Image& icon = *background.child(0).SetActive(true).GetComponent<ui::Image>();
  icon.sprite = gameplay::NewEnvironmentManager::Instance()->GetNextWorldHolder().Icon;
}

bool WorldProgressionUIHandler::IsNextWorldAhead() const {
  const auto& config = Remote().EnvironmentsConfig;
  return config.Enabled && !config.UnlocksAt(playerLevel.Value);
}

}  // namespace dorvent::screens
