/*
 * Fills GL textures from bitmaps, from raw texels or with bare storage, and sets how each is
 * sampled. Every edit first calls Bind with the editing unit and leaves that unit active, so code
 * that binds textures for drawing must choose its unit again, as Bind does. Upload and Allocate
 * define the storage anew under the same id, UploadRows and UploadTexels write into storage that
 * must already exist, and ResizeTexels moves to a new id.
 */
#include "engine/render/gl/texture.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

namespace dorvent::engine::gl {
namespace {

/// Textures are edited on a unit that nobody draws with, so that bindings survive an upload.
constexpr int kEditingUnit = 15;

// Scales by alpha + 1 and shifts by 8, so an alpha of 255 changes nothing and 0 gives black. Red
// and blue share one multiplication, as the gap between them holds the product. For 0x80ff8040 the
// factor is 129: 0xff becomes 0x80, 0x80 becomes 0x40 and 0x40 becomes 0x20, giving 0x80804020.
std::uint32_t Premultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  const std::uint32_t redBlue = ((pixel & 0xff00ff) * (alpha + 1) >> 8) & 0xff00ff;
  const std::uint32_t green = ((pixel & 0xff00) * (alpha + 1) >> 8) & 0xff00;
  return alpha << 24 | redBlue | green;
}

/// Into the texture bound for editing.
void SetLevel(int level, const Bitmap& bitmap) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

GLenum FormatOf(int bytesPerTexel) {
  return bytesPerTexel == 1 ? GL_RED : GL_RGBA;
}

void SetSampling(GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

Texture::Texture() {
  glGenTextures(1, &id_);
}

Texture::~Texture() {
  glDeleteTextures(1, &id_);
}

void Texture::Upload(const Bitmap& bitmap, Alpha alpha) {
  Bitmap premultiplied;
  if (alpha == Alpha::Premultiply) {
    premultiplied = Bitmap{.width = bitmap.width, .height = bitmap.height};
    premultiplied.pixels.resize(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, premultiplied.pixels.begin(), Premultiplied);
  }
  // The smaller levels are averaged from this one; once premultiplied, clear pixels no longer tint
  // their neighbours.
  const Bitmap& base = alpha == Alpha::Keep ? bitmap : premultiplied;
  Bind(kEditingUnit);
  SetLevel(0, base);
  SetSampling(bitmap.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  if (!bitmap.mipmapped || bitmap.pixels.empty()) return;

  // Averaged here rather than by the GPU: a software renderer compiles shaders to do it, and
  // that cost more than the averaging.
  Bitmap level = Halved(base);
  // The chain must run down to 1 by 1, since GL treats a texture with a mipmap filter and missing
  // levels as incomplete.
  for (int index = 1;; ++index) {
    SetLevel(index, level);
    if (level.width == 1 && level.height == 1) break;
    level = Halved(level);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

// Sends the rows as they are, without premultiplying, and leaves any smaller mipmap levels
// untouched.
void Texture::UploadRows(const Bitmap& bitmap, int first, int count) {
  if (count <= 0) return;
  Bind(kEditingUnit);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, bitmap.width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                  &bitmap.pixels[static_cast<std::size_t>(first) * bitmap.width]);
}

void Texture::ResizeTexels(IVec2 size, int bytesPerTexel, IVec2 kept) {
  // The old texture has to outlive the copy below, so its id is held here and deleted last.
  const GLuint old = std::exchange(id_, 0);
  glGenTextures(1, &id_);
  Bind(kEditingUnit);
  glTexImage2D(GL_TEXTURE_2D, 0, bytesPerTexel == 1 ? GL_R8 : GL_RGBA8, size.x, size.y, 0,
               FormatOf(bytesPerTexel), GL_UNSIGNED_BYTE, nullptr);
  SetSampling(GL_CLAMP_TO_EDGE);
  if (bytesPerTexel == 1) {
    // A quarter of the memory of white texels that differ only in alpha, and read the same.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  // The copy must fit the new size. Texels outside the kept area are undefined until UploadTexels
  // fills them.
  kept = glm::min(kept, size);
  if (kept.x > 0 && kept.y > 0) {
    // Read from a framebuffer that holds the old texture. Rows keep their numbers, so the top row
    // stays first.
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, old, 0);
    // Writes into the new texture, still bound for editing. Swizzles affect only sampling, so
    // one-byte texels are copied unchanged.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, kept.x, kept.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    glDeleteFramebuffers(1, &framebuffer);
  }
  glDeleteTextures(1, &old);
}

void Texture::UploadTexels(IVec2 at, IVec2 size, int bytesPerTexel, const std::uint8_t* texels) {
  if (size.x <= 0 || size.y <= 0) return;
  Bind(kEditingUnit);
  // Rows of one-byte texels are tightly packed: under the default alignment of 4, a row of 5 would
  // be taken to fill 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, size.x, size.y, FormatOf(bytesPerTexel),
                  GL_UNSIGNED_BYTE, texels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Texture::Allocate(IVec2 size, Format format) {
  Bind(kEditingUnit);
  if (format == Format::Shadow) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size.x, size.y, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    // Makes a shader's lookup return the result of a depth comparison instead of the depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  SetSampling(GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace dorvent::engine::gl
