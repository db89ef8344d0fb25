#include "engine/render/renderer.h"

#include <algorithm>
#include <fstream>

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include "engine/render/camera.h"
#include "engine/render/passes/mesh_batcher.h"
#include "engine/render/passes/scene_pass.h"
#include "engine/render/passes/studio_pass.h"
#include "engine/scene/screen.h"

namespace dorvent::engine {
namespace {

/// The side bars, and the screen itself while there is no camera.
constexpr Color kBackdrop = Color::Hex(0x22305a);
constexpr std::uint32_t kOpaqueBits = 0xff000000;

struct Drawables {
  std::vector<PlacedDrawable> world;
  std::vector<PlacedDrawable> overlay;  ///< In drawing order.
  bool hideScene = false;
  bool needScene = false;
};

Drawables FindDrawables() {
  Drawables found;
  for (const Handle<Drawable>& drawable : FindAll<Drawable>()) {
    const Drawable::Placement placement = drawable->placement();
    if (placement.pass == Drawable::Pass::World) found.world.push_back({drawable.get(), placement});
    if (placement.pass != Drawable::Pass::Overlay) continue;
    found.overlay.push_back({drawable.get(), placement});
    found.hideScene |= placement.hidesScene;
    found.needScene |= placement.needsScene;
  }
  std::ranges::stable_sort(found.overlay, {},
                           [](const PlacedDrawable& placed) { return placed.placement.order; });
  return found;
}

}  // namespace

Renderer::Renderer() : device_(std::make_unique<gl::Device>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
  size_ = Screen::WindowSize();
  const Handle<Camera> camera = Camera::Main();
  const Viewpoint view = camera ? camera->viewpoint() : Viewpoint();
  DrawContext context{
      *device_, {Screen::Origin(), Screen::Size()}, view, view.ViewProjection(Screen::Aspect())};
  const Drawables drawables = FindDrawables();

  gl::BindScreen(context.viewport);
  const bool sceneShown = camera && (drawables.needScene || !drawables.hideScene);
  // The scene clears the depth that it needs and covers the viewport with its picture, and what
  // the interface draws in depth clears it first: the backdrop shows only in bars at the sides,
  // or where there is no scene.
  if (!sceneShown || context.viewport != gl::PixelRect{{}, size_}) {
    gl::ClearColor(*device_, kBackdrop);
  }
  if (sceneShown) DrawScene(context, drawables.world);
  for (const PlacedDrawable& placed : drawables.overlay)
    placed.drawable->Draw(context);
  if (!drawables.overlay.empty()) drawables.overlay.back().drawable->Flush(context);

  device_->Resource<MeshBatcher>().DropDead();
  device_->Resource<StudioPass>().DropDead();
  stats_ = device_->EndFrame();
}

void Renderer::Prepare(const Environment& environment, const QualityProfile& quality,
                       gl::PixelRect viewport) {
  const Viewpoint view;
  const float aspect = static_cast<float>(viewport.size.x) / static_cast<float>(viewport.size.y);
  gl::BindScreen(viewport);
  DrawEmptyScene({*device_, viewport, view, view.ViewProjection(aspect)},
                 {environment, quality, environment.lighting});
  // The driver compiles as it is given the draws; this lets its threads finish them too.
  glFinish();
}

void Renderer::Finish() {
  glFinish();
  if (const GLenum error = glGetError()) LogError("OpenGL reported error {:#x}", error);
}

Bitmap Renderer::ReadBack() const {
  std::vector<std::uint32_t> bottomFirst(static_cast<std::size_t>(size_.x) * size_.y);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
  Bitmap picture{size_.x, size_.y};
  picture.pixels.reserve(bottomFirst.size());
  for (int y = size_.y - 1; y >= 0; --y) {
    for (int x = 0; x < size_.x; ++x)
      picture.pixels.push_back(bottomFirst[y * size_.x + x] | kOpaqueBits);
  }
  return picture;
}

Bitmap Renderer::ReadBack(const std::shared_ptr<const RenderTexture>& texture) {
  return device_->Resource<StudioPass>().ReadBack(texture);
}

void Renderer::OnContextReplaced() {
  // The old names mean nothing in the new context, so deleting them does no more than raise an
  // error.
  device_.reset();
  glGetError();
  device_ = std::make_unique<gl::Device>();
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  std::error_code ignored;  // Opening the file tells whether it mattered.
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream stream(file, std::ios::binary);
  const auto append = [](void* target, void* bytes, int count) {
    static_cast<std::ofstream*>(target)->write(static_cast<const char*>(bytes), count);
  };
  const bool encoded = stbi_write_png_to_func(append, &stream, bitmap.width, bitmap.height, 4,
                                              bitmap.pixels.data(), 0);
  stream.close();
  if (!encoded || !stream) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace dorvent::engine
