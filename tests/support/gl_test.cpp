/*
 * Draws into an offscreen window and keeps the last picture for PixelAt and Save to read.
 */
#include "support/gl_test.h"

#include <cstdlib>

#include "engine/scene/screen.h"

namespace dorvent::test {

const Bitmap& GlTest::Draw() {
  if (!window || window->pixelSize() != Screen::WindowSize()) LoseContext();
  renderer->Draw();
  renderer->Finish();
  picture = renderer->ReadBack();
  return picture;
}

Color GlTest::PixelAt(Vec2 point) const {
  const IVec2 pixel(point);
  // An x outside the row would hit a neighbouring one, so it is checked here.
  if (pixel.x < 0 || pixel.x >= picture.width) throw std::out_of_range("Beside the picture");
  // Rows are stored from the top: in a picture 4 wide and 3 high, (1, 0) is index 9.
  return Color::Unpack(picture.pixels.at((picture.height - 1 - pixel.y) * picture.width + pixel.x));
}

void GlTest::Save(std::string_view name) const {
  if (const char* folder = std::getenv("DORVENT_SHOTS")) {
    WritePng(picture, std::filesystem::path(folder) / fmt::format("{}.png", name));
  }
}

void GlTest::LoseContext() {
  window.emplace(platform::WindowOptions{.size = Screen::WindowSize(), .offscreen = true});
  if (renderer) {
    renderer->OnContextReplaced();
  } else {
    renderer.emplace();
  }
}

}  // namespace dorvent::test
