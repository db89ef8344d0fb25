#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "drive/session.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/spawn_model.h"
#include "engine/scene/shared.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "journeys/journey.h"
#include "pets/accessories/avatar_accessory.h"
#include "pets/accessories/build_accessories.h"
#include "pets/catalogue/pet_catalogue.h"

namespace dorvent::test {
namespace {

constexpr float kCellSide = 260;
constexpr Color kPaper = Color::Hex(0xd7ecfa);
/// From the front, a little above and to the side, as the pet screen shows a stage.
const Vec3 kView{10, -20, 0};

constexpr int kColumns = 4;

/// Of the cell of that stage, from the middle of the screen, in canvas units.
Vec2 CellCentre(int set, int stage, int rows) {
  return {(static_cast<float>(stage) - (kColumns - 1) / 2.0f) * kCellSide,
          ((static_cast<float>(rows) - 1) / 2.0f - static_cast<float>(set)) * kCellSide};
}

/// Every stage of every pet side by side, each wearing the accessories that the wanted function
/// picks, photographed on plain paper.
Bitmap Sheet(drive::Session& session, const pets::PetCatalogue& catalogue,
             const std::function<bool(int accessory)>& wanted) {
  Object& root = NewObject("StageSheet");
  auto& canvas = root.Add<ui::Canvas>();
  canvas.sortOrder = std::numeric_limits<int>::max();
  auto& paper = root.AddChild("Paper").Add<ui::Image>();
  paper.rect().Stretch();
  paper.color = kPaper;
  Object& studio = root.AddChild("Studio").SetActive(false);
  const int columns = kColumns;
  const int rows = static_cast<int>(catalogue.sets.size());
  for (int set = 0; set < rows; ++set) {
    const auto& stages = catalogue.sets[static_cast<std::size_t>(set)].stages;
    for (int stage = 0; stage < columns && stage < static_cast<int>(stages.size()); ++stage) {
      const pets::PetStage& entry = stages[static_cast<std::size_t>(stage)];
      Object& subject = studio.AddChild("Stage");
      SpawnModel(subject, *LoadModel(entry.model), "Pose");
      pets::AddAccessories(subject, entry, catalogue.accessories);
      for (const auto& accessory :
           subject.GetComponentsInChildren<pets::AvatarAccessory>(Inactive::Include)) {
        accessory->object().SetActive(wanted(accessory->Index()));
      }
      auto picture =
          std::make_shared<RenderTexture>(IVec2(RoundToInt(kCellSide * ui::Canvas::ScaleFactor())));
      // Each later stage fills more of its cell, as it is bigger than the one before it.
      picture->CaptureFitted(subject, Euler(kView), 0.95f * (0.55f + 0.15f * stage));
      auto& cell = root.AddChild("Cell").Add<ui::Image>();
      cell.rect().SetSize(Vec2(kCellSide)).SetAnchoredPosition(CellCentre(set, stage, rows));
      cell.sprite = picture;
    }
  }
  const Bitmap screen = session.Screenshot();
  root.DestroyNow();
  return screen;
}

int CellPixels() {
  const int side = RoundToInt(kCellSide * ui::Canvas::ScaleFactor());
  return side * side;
}

/// The pixels that differ within the cell of that stage.
int DifferingInCell(const Bitmap& a, const Bitmap& b, int set, int stage, int rows) {
  const float scale = ui::Canvas::ScaleFactor();
  const Vec2 centre = CellCentre(set, stage, rows) * scale;
  const float half = kCellSide / 2 * scale;
  const int left = std::max(0, RoundToInt(static_cast<float>(a.width) / 2 + centre.x - half));
  const int right =
      std::min(a.width, RoundToInt(static_cast<float>(a.width) / 2 + centre.x + half));
  const int top = std::max(0, RoundToInt(static_cast<float>(a.height) / 2 - centre.y - half));
  const int bottom =
      std::min(a.height, RoundToInt(static_cast<float>(a.height) / 2 - centre.y + half));
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const auto i = static_cast<std::size_t>(y * a.width + x);
      count += a.pixels[i] != b.pixels[i];
    }
  }
  return count;
}

/// Each accessory, put on alone, changes the picture of every stage of every pet, the smallest
/// included, by a share of its cell that can be read.
TEST_F(Journey, LongEveryAccessoryShowsOnEveryStage) {
  Launch();
  const pets::PetCatalogue& catalogue = Shared<pets::PetCatalogue>();
  const Bitmap bare = Sheet(driver->session(), catalogue, [](int) { return false; });
  const int accessories = static_cast<int>(catalogue.accessories.size());
  ASSERT_GT(accessories, 0);
  for (int a = 0; a < accessories; ++a) {
    SCOPED_TRACE(catalogue.accessories[static_cast<std::size_t>(a)].name);
    const Bitmap worn = Sheet(driver->session(), catalogue, [a](int index) { return index == a; });
    ASSERT_EQ(worn.pixels.size(), bare.pixels.size());
    const int rows = static_cast<int>(catalogue.sets.size());
    for (int set = 0; set < rows; ++set) {
      const int stages =
          static_cast<int>(catalogue.sets[static_cast<std::size_t>(set)].stages.size());
      for (int stage = 0; stage < kColumns && stage < stages; ++stage) {
        SCOPED_TRACE(fmt::format("pet {} stage {}", set, stage));
        // Some hundreds of pixels at the driver's size, of a cell of some ten thousand.
        EXPECT_GT(DifferingInCell(bare, worn, set, stage, rows), CellPixels() / 150);
      }
    }
  }
  // Those on different points together, and the other hat, for a look at them beside the design.
  if (const char* folder = std::getenv("DORVENT_SHOTS")) {
    WritePng(Sheet(driver->session(), catalogue, [](int index) { return index != 3; }),
             std::filesystem::path(folder) / "accessories_on_stages.png");
    WritePng(Sheet(driver->session(), catalogue, [](int index) { return index == 3; }),
             std::filesystem::path(folder) / "daisy_on_stages.png");
  }
}

}  // namespace
}  // namespace dorvent::test
