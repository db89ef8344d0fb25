/*
 * Builds one labelled picture of a whole folder of models. Each model is rendered to textures,
 * laid out on a canvas that covers the game, caught in a screenshot and cropped to a cell; the
 * cells are then tiled into a sheet. Sizes are in canvas units until the crop, where the canvas
 * scale turns them into pixels.
 */
#include "drive/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "drive/session.h"
#include "engine/geometry/slicer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/spawn_model.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/paths.h"

namespace dorvent::drive {
namespace {

// In canvas units.
constexpr float kPictureSide = 340;
constexpr float kLabelHeight = 64;

constexpr Color kPaper = Color::Hex(0xd7ecfa);
constexpr float kSheetAspect = 1.4f;
constexpr float kOpeningAngle = 62;
const Vec3 kPlayerView{24, -32, 0};  ///< From behind, above and to the right.
const Vec3 kSideView{8, -80, 0};

// The texture gets as many pixels as the picture will cover on the screen, so that it is shown at
// its own resolution.
RenderTexturePtr Photograph(const Object& subject, Vec3 view) {
  auto picture =
      std::make_shared<RenderTexture>(IVec2(RoundToInt(kPictureSide * ui::Canvas::ScaleFactor())));
  picture->CaptureFitted(subject, Euler(view));
  return picture;
}

/// Cuts as the knife does, and opens the halves toward -Z like a book.
void AddHalves(Object& parent, const Model& model) {
  const ModelPart& part = model.parts.front();
  // The cut runs through the model's origin, square to the X axis. If there is nothing to slice,
  // the parent stays empty.
  std::optional<Halves> halves = Slice(*part.mesh, {}, kRight);
  if (!halves) return;
  std::vector<MaterialPtr> materials = part.materials;
  materials.push_back(model.inside);
  const Vec3 hinge(0, 0, part.mesh->bounds.max.z);
  const float gap = 0.08f * part.mesh->bounds.max.x;
  for (const auto& [mesh, side] : {std::pair(&halves->front, 1.0f), {&halves->back, -1.0f}}) {
    // The halves turn by the same angle in opposite directions, which leaves 124 degrees between
    // them.
    const Quat opened = Euler(0, -side * kOpeningAngle, 0);
    parent.AddChild("Half")
        .SetLocalRotation(opened)
        .SetLocalPosition(kRight * side * gap - opened * hinge)
        .Add<MeshRenderer>(std::make_shared<Mesh>(std::move(*mesh)), materials);
  }
}

template <class Graphic>
Graphic& AddGraphic(Object& parent, Vec2 center, Vec2 size) {
  Graphic& graphic = parent.AddChild("Graphic").Add<Graphic>();
  graphic.rect().SetSize(size).SetAnchoredPosition(center);
  return graphic;
}

// The center is measured from the bottom left, but bitmap rows run from the top, hence the
// subtraction from the height. On a screen 1000 high, a part 404 high around 500 starts at row
// 1000 - 702 = 298.
Bitmap Cropped(const Bitmap& screen, Vec2 center, Vec2 size) {
  Bitmap part{static_cast<int>(size.x), static_cast<int>(size.y)};
  const int left = std::clamp(RoundToInt(center.x - size.x / 2), 0, screen.width - part.width);
  const int top = screen.height - RoundToInt(center.y + size.y / 2);
  for (int y = top; y < top + part.height; ++y) {
    const auto row = screen.pixels.begin() + y * screen.width + left;
    part.pixels.insert(part.pixels.end(), row, row + part.width);
  }
  return part;
}

/// Shows one model over the whole game for a moment, and cuts it out of a screenshot.
Bitmap DrawCell(Session& session, const Model& model, const std::string& name, bool alsoCut) {
  Object& root = NewObject("ContactSheet");
  // Inactive before any model is added, so the subjects show up only in their photographs and not
  // in the scene behind the canvas.
  Object& studio = root.AddChild("Studio").SetActive(false);
  const Vec3 view = !alsoCut && model.FindPart("Blade") ? kSideView : kPlayerView;
  std::vector<RenderTexturePtr> pictures{Photograph(SpawnModel(studio, model), view)};
  if (alsoCut) {
    Object& halves = studio.AddChild("Halves");
    AddHalves(halves, model);
    pictures.push_back(Photograph(halves, {kPlayerView.x, 0, 0}));
  }

  auto& canvas = root.Add<ui::Canvas>();
  canvas.sortOrder = std::numeric_limits<int>::max();
  auto& paper = AddGraphic<ui::Image>(root, {}, {});
  paper.rect().Stretch();
  paper.color = kPaper;

  const Vec2 size(kPictureSide * pictures.size(), kPictureSide + kLabelHeight);
  for (size_t i = 0; i < pictures.size(); ++i) {
    // Pictures sit half a label above the middle and the label below them, so the block as a whole
    // is centered, as the crop expects. Vertically, the pictures span -138 to 202 and the label
    // -202 to -138. Two pictures are centered at -170 and 170.
    const Vec2 center((i + 0.5f) * kPictureSide - size.x / 2, kLabelHeight / 2);
    AddGraphic<ui::Image>(root, center, Vec2(kPictureSide)).sprite = pictures[i];
  }
  auto& label = AddGraphic<ui::Text>(root, {0, -kPictureSide / 2}, {0.94f * size.x, kLabelHeight});
  label.SetText(name);
  label.format.size = 36;
  label.color = ui::kInk;

  const Bitmap screen = session.Screenshot();
  // Destroyed at once, since no frame passes before the next cell is drawn and this canvas would
  // still be in its screenshot.
  root.DestroyNow();
  return Cropped(screen, Vec2(screen.width, screen.height) / 2.0f,
                 size * ui::Canvas::ScaleFactor());
}

// Needs at least one cell, and all of the same size, since the first one sets the grid. Ten cells
// of 680 by 404 give the root of 1.4 * 10 * 404 / 680, about 2.9, so 3 columns and 4 rows. Places
// left over in the last row keep the paper color.
Bitmap Tiled(const std::vector<Bitmap>& cells) {
  const int count = static_cast<int>(cells.size());
  const int width = cells.front().width;
  const int height = cells.front().height;
  const int columns = std::min(count, CeilToInt(std::sqrt(kSheetAspect * count * height / width)));
  Bitmap sheet{columns * width, (count + columns - 1) / columns * height};
  sheet.pixels.assign(sheet.width * sheet.height, kPaper.Packed());
  for (int i = 0; i < count; ++i) {
    for (int y = 0; y < height; ++y) {
      std::copy_n(&cells[i].pixels[y * width], width,
                  &sheet.pixels[(i / columns * height + y) * sheet.width + i % columns * width]);
    }
  }
  return sheet;
}

}  // namespace

Bitmap ContactSheet(Session& session, std::string_view folder) {
  std::vector<Bitmap> cells;
  for (const std::string& name : platform::ListAssets(fmt::format("models/{}", folder), ".json")) {
    const ModelPtr model = LoadModel(fmt::format("{}/{}", folder, name));
    // Whether to cut is settled by folder and not by model, which keeps all cells of a sheet
    // equally wide.
    cells.push_back(DrawCell(session, *model, name, folder == "targets"));
  }
  if (cells.empty()) throw Failure(fmt::format("no models in assets/models/{}", folder));
  return Tiled(cells);
}

}  // namespace dorvent::drive
