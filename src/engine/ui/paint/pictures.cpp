/*
 * DrawSprite turns a sprite of whatever source into a quad on a sketch. Icons, emoji layouts and
 * rendered models come from one shared PictureCache, while bitmaps and render textures are used as
 * they are. Icons and emoji stay in the cache for good; model pictures go when DropUnshownPictures
 * finds them unused, so it has to be called as frames pass.
 */
#include "engine/ui/paint/pictures.h"

#include <functional>
#include <map>

#include "engine/geometry/model.h"
#include "engine/render/render_texture.h"
#include "engine/scene/shared.h"
#include "engine/scene/time.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/paint/icons.h"

namespace dorvent::engine::ui {
namespace {

constexpr int kSmallestModelPicture = 32;
constexpr int kLargestModelPicture = 512;
/// A picture of models that has not been shown for this many frames has gone with its screen.
constexpr std::int64_t kFramesShown = 30;

/// The side of a picture of models shown at that many pixels. Sides grow by a half and by a third
/// in turn, 32, 48, 64, 96 and so on: a picture holds at most twice the texels that it shows, and
/// one that grows into view is drawn at a few sizes only.
int PictureSide(float pixels) {
  // For 50 pixels the side goes 32, 48, 64. Divisibility by 3 tells which step is next: 48 / 3 * 4
  // is 64, and 64 / 2 * 3 is 96. It stops at 512 however many pixels are asked for.
  int side = kSmallestModelPicture;
  while (side < kLargestModelPicture && side < pixels) {
    side = side % 3 == 0 ? side / 3 * 4 : side / 2 * 3;
  }
  return side;
}

class PictureCache final {
 public:
  std::shared_ptr<const Bitmap> Of(Icon icon) {
    auto& bitmap = icons_[icon];
    if (!bitmap) bitmap = std::make_shared<Bitmap>(DrawIcon(icon));
    return bitmap;
  }

  // Laid out once at size 1, whatever size is shown; the pixels matter only when the quads are
  // made. The reference stays good, as map entries do not move and these are never erased.
  const TextLayout& Of(const std::string& emoji) {
    const auto [entry, isNew] = emoji_.try_emplace(emoji);
    if (isNew) entry->second = LayOutText(Shared<Fonts>(), emoji, {.size = 1, .tags = false});
    return entry->second;
  }

  RenderTexturePtr Of(const ModelPicture& picture, float pixels, std::function<bool()> keepWhile) {
    const int side = PictureSide(pixels);
    const Vec3 angles = picture.rotation;
    const ModelPtr model = LoadModel(picture.model, {.colors = picture.colors});
    // The side is part of the key, so requests for 50 and 60 pixels share the picture of 64, while
    // one for 70 makes another of 96. Colours count only through the model that was loaded with
    // them.
    Drawn& drawn = models_[{model, angles.x, angles.y, angles.z, side}];
    if (!drawn.texture) {
      drawn.texture = std::make_shared<RenderTexture>(IVec2(side));
      drawn.texture->CaptureFitted(*model, glm::inverse(Euler(angles)), 0.96f);
    }
    // Every request counts as showing the picture, and one without a condition leaves an earlier
    // condition in place.
    drawn.lastFrame = Time::Frame();
    if (keepWhile) drawn.keepWhile = std::move(keepWhile);
    return drawn.texture;
  }

  void DropUnshown() {
    for (auto entry = models_.begin(); entry != models_.end();) {
      Drawn& drawn = entry->second;
      // A condition that has failed once is forgotten and not asked again; from then on only the
      // frames decide. A picture last asked for in frame 100 stays through frame 130 and goes in
      // frame 131.
      if (drawn.keepWhile && !drawn.keepWhile()) drawn.keepWhile = nullptr;
      const bool shown = Time::Frame() - drawn.lastFrame <= kFramesShown;
      entry = shown || drawn.keepWhile ? std::next(entry) : models_.erase(entry);
    }
  }

 private:
  std::map<Icon, std::shared_ptr<const Bitmap>> icons_;
  std::map<std::string, TextLayout> emoji_;
  struct Drawn {
    RenderTexturePtr texture;
    std::int64_t lastFrame = 0;
    std::function<bool()> keepWhile;  ///< Kept while it holds, though not shown.
  };
  std::map<std::tuple<ModelPtr, float, float, float, int>, Drawn> models_;
};

// A square shape in an area of 200 by 100 becomes 100 by 100 about the same center. Both sides of
// the shape must be above zero, as they divide.
Area Fitted(const Area& area, Vec2 shape, SpriteFit fit) {
  if (!fit.keepAspect) return area;
  const Vec2 scale = area.size() / shape;
  return Area::Around(area.center(), shape * std::min(scale.x, scale.y));
}

QuadShading ShadingOf(SpriteFit fit) {
  return {fit.silhouette ? QuadShading::kSilhouette : QuadShading::kTinted};
}

void DrawEmoji(Sketch& sketch, const std::string& emoji, const Area& area, Color color,
               SpriteFit fit) {
  const float pixels = std::min(area.size().x, area.size().y) / sketch.pixel();
  const auto quads =
      Shared<GlyphAtlas>().Quads(Shared<Fonts>(), Shared<PictureCache>().Of(emoji), pixels);
  // An emoji may yield no quad, and then nothing is drawn; of several, only the first is used.
  if (quads.empty()) return;
  const GlyphQuad& quad = quads.front();
  // For a glyph stored as a distance field. The sharpness grows with the size in pixels, so the
  // soft edge keeps its width on the screen instead of blurring as the emoji grows.
  const QuadShading field{0.5f, 2 * kGlyphFieldReach * pixels};
  DrawGlyph(sketch, quad, Fitted(area, quad.max - quad.min, fit), color,
            quad.isPicture ? ShadingOf(fit) : field);
}

}  // namespace

void DrawSprite(Sketch& sketch, const Sprite& sprite, const Area& area, Color color,
                SpriteFit fit) {
  const auto draw = [&](const Sprite& picture, Vec2 shape) {
    // The lower edge takes 1 and the upper edge 0, which puts a bitmap's first row at the top.
    sketch.AddQuad({Paint::Kind::Picture, picture}, Fitted(area, shape, fit), {{0, 1}, {1, 0}},
                   color, ShadingOf(fit));
  };
  PictureCache& cache = Shared<PictureCache>();
  const Sprite::Source& source = sprite.source();
  if (const auto* icon = std::get_if<Icon>(&source)) {
    draw(cache.Of(*icon), Vec2(1));
  } else if (const auto* emoji = std::get_if<std::string>(&source)) {
    DrawEmoji(sketch, *emoji, area, color, fit);
  } else if (std::holds_alternative<ModelPicture>(source)) {
    draw(RenderedPicture(sprite, std::min(area.size().x, area.size().y) / sketch.pixel()), Vec2(1));
  } else if (const auto* bitmap = std::get_if<std::shared_ptr<const Bitmap>>(&source)) {
    // An empty bitmap is skipped, which also keeps a zero size out of the division in Fitted.
    if (!(*bitmap)->pixels.empty()) draw(sprite, Vec2((*bitmap)->width, (*bitmap)->height));
  } else if (const auto* texture = std::get_if<RenderTexturePtr>(&source)) {
    if ((*texture)->content()) draw(sprite, (*texture)->size());
  }
}

// Only a model picture uses the pixels and the condition. A render texture is handed back as it
// is, and any other source gives null, so callers must check.
RenderTexturePtr RenderedPicture(const Sprite& sprite, float pixels,
                                 std::function<bool()> keepWhile) {
  const Sprite::Source& source = sprite.source();
  if (const auto* model = std::get_if<ModelPicture>(&source)) {
    return Shared<PictureCache>().Of(*model, pixels, std::move(keepWhile));
  }
  if (const auto* texture = std::get_if<RenderTexturePtr>(&source)) return *texture;
  return nullptr;
}

void DropUnshownPictures() {
  Shared<PictureCache>().DropUnshown();
}

void DrawGlyph(Sketch& sketch, const GlyphQuad& quad, const Area& area, Color color,
               QuadShading shading) {
  // The bottom row goes with the area's lower edge, hence the mixed corners. These are texels, not
  // shares of the sheet; the painter scales them when it draws.
  const Area texels{{quad.texelTopLeft.x, quad.texelBottomRight.y},
                    {quad.texelBottomRight.x, quad.texelTopLeft.y}};
  sketch.AddQuad({quad.isPicture ? Paint::Kind::GlyphPictures : Paint::Kind::Glyphs}, area, texels,
                 color, shading);
}

}  // namespace dorvent::engine::ui
