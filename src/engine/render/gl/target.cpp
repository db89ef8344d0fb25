/*
 * Creates framebuffers to draw into, copies their pixels out, and clears or switches whichever one
 * is bound. A multisampled target has renderbuffers only, so its picture must go through
 * ResolveInto to a target with a texture before it can be sampled. Bind and BindScreen change the
 * framebuffer and the viewport together and leave them changed; TargetScope records both and puts
 * them back, so scopes can be nested.
 */
#include "engine/render/gl/target.h"

#include <string_view>

#include <GLES3/gl3.h>

namespace dorvent::engine::gl {
namespace {

int SampleCount() {
#if defined(__aarch64__)
  // The code that Mesa 22's software renderer generates for multisampling crashes on Arm.
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // Zero samples makes an ordinary renderbuffer, so a Multisampled target still works here, but
  // without smoothed edges.
  if (renderer.starts_with("llvmpipe")) return 0;
#endif
  return 4;  // The least that OpenGL ES 3 promises.
}

// Attaches to the framebuffer bound at the time, so the target must bind its own first.
GLuint AttachBuffer(GLenum attachment, GLenum format, IVec2 size, int samples) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

}  // namespace

Target::Target(IVec2 size, Kind kind) : size_(size), kind_(kind) {
  // Puts the caller's framebuffer back on every way out, including the early return below, so a
  // target can be made in the middle of other drawing.
  const TargetScope scope;
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (kind == Kind::Multisampled) {
    color_ = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, SampleCount());
    depth_ = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, SampleCount());
    return;
  }
  const bool shadow = kind == Kind::Shadow;
  texture_.Allocate(size, shadow ? Texture::Format::Shadow : Texture::Format::Color);
  glFramebufferTexture2D(GL_FRAMEBUFFER, shadow ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                         GL_TEXTURE_2D, texture_.id(), 0);
  if (kind == Kind::Scene)
    depth_ = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, 0);
}

Target::~Target() {
  glDeleteFramebuffers(1, &framebuffer_);
  // Kinds that lack one of these buffers hold 0 for it, which GL ignores.
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  SetViewport({{}, size_});
}

void Target::ResolveInto(const Target& other) const {
  // The scissor also cuts blits, so one left on by an earlier draw would leave part of the other
  // target unwritten.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer_);
  // OpenGL ES resolves samples only between identical rectangles, hence the need for equal sizes.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

Bitmap Target::ReadPixels() const {
  Bitmap picture{size_.x, size_.y};
  picture.pixels.resize(static_cast<std::size_t>(size_.x) * size_.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  return picture;
}

Target& Ensure(std::optional<Target>& slot, IVec2 size, Target::Kind kind) {
  // The old target is destroyed before the new one is built, so a change of size or kind loses its
  // picture.
  if (!slot || slot->size() != size || slot->kind() != kind) slot.emplace(size, kind);
  return *slot;
}

void SetViewport(PixelRect viewport) {
  glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
}

void BindScreen(PixelRect viewport) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  SetViewport(viewport);
}

void Clear(Device& device, std::optional<Color> color, std::optional<PixelRect> part) {
  // glClear obeys the depth mask and the scissor: without depthWrite the depth would stay as it
  // was, and the scissor is what limits the clear to `part`.
  device.Apply({.depthWrite = true, .scissor = part});
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void ClearColor(Device& device, Color color) {
  // The default state has no scissor, so the clear reaches the whole target.
  device.Apply({});
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

TargetScope::TargetScope() {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer_);
  glGetIntegerv(GL_VIEWPORT, viewport_);
}

TargetScope::~TargetScope() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
}

}  // namespace dorvent::engine::gl
