#include "engine/render/gl/device.h"

#include <utility>

#include <GLES3/gl3.h>

namespace dorvent::engine::gl {
namespace {

/// A bitmap that has not been drawn for this long, about two seconds, is uploaded again when it
/// is: most are drawn in every frame or never again, such as those of models that were seen only
/// in pictures.
constexpr int kIdleFramesKept = 120;

void Switch(GLenum capability, bool on) {
  (on ? glEnable : glDisable)(capability);
}

}  // namespace

const Texture& Device::TextureOf(const std::shared_ptr<const Bitmap>& bitmap, Alpha alpha) {
  if (!bitmap) return TextureOf(white_, Alpha::Keep);
  Upload& upload = textures_[bitmap];
  if (upload.revision != bitmap->revision) {
    upload.texture.Upload(*bitmap, alpha);
    upload.revision = bitmap->revision;
  }
  return upload.texture;
}

void Device::Apply(const State& state) {
  Switch(GL_BLEND, state.blend);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_DEPTH_TEST, state.depthTest);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(state.depthWrite);
  Switch(GL_CULL_FACE, state.cullBack);
  glFrontFace(state.upsideDown ? GL_CCW : GL_CW);
  Switch(GL_SCISSOR_TEST, state.scissor.has_value());
  if (const auto& rect = state.scissor) {
    glScissor(rect->origin.x, rect->origin.y, std::max(rect->size.x, 0), std::max(rect->size.y, 0));
  }
}

void Device::Draw(const Buffers& buffers, Submesh range, int instances) {
  if (range.indexCount == 0) return;
  buffers.Bind();
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)),
                          instances);
  ++stats_.drawCalls;
  stats_.triangles += static_cast<int>(range.indexCount / 3) * instances;
}

DrawStats Device::EndFrame() {
  textures_.DropDead(kIdleFramesKept);
  return std::exchange(stats_, {});
}

}  // namespace dorvent::engine::gl
