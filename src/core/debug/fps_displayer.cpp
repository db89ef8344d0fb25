/*
 * Builds or destroys a canvas with a frame-time label, and refreshes the label every frame.
 */
#include "core/debug/fps_displayer.h"

#include "engine/scene/screen.h"
#include "engine/ui/kit.h"

namespace dorvent::core {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr int kLinesToAScreen = 50;

}  // namespace

void FPSDisplayer::Toggle(int sortOrder) {
  if (const auto shown = Find<FPSDisplayer>()) return shown->object().Destroy();

  const auto canvas = ui::ScreenCanvas("DebugFps", sortOrder);
  canvas.object().KeepAcrossLoads();
  // Whole pixels: a height of 1080 gives 21. Dividing by the scale factor below turns that into
  // canvas units.
  const int pixels = Screen::Size().y / kLinesToAScreen;
  canvas.Add<FPSDisplayer>().label_ =
      ui::Label(canvas, "Readout", "", static_cast<float>(pixels) / ui::Canvas::ScaleFactor())
          .Aligned(TextAlign::Right)
          .Spanning({-0.02f, 0.96f}, {0.98f, 0.98f}, {0, -30, 0, 20});
}

void FPSDisplayer::Update() {
  // Moves a tenth of the way to the newest frame: from 10 ms, a 20 ms frame gives 11 ms.
  m_DeltaTime += (Time::UnscaledDelta() - m_DeltaTime) * kSmoothing;
  label_->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", m_DeltaTime * 1000, 1 / m_DeltaTime));
}

}  // namespace dorvent::core
