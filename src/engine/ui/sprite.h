#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "engine/geometry/bitmap.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace dorvent::engine {
class RenderTexture;
}

namespace dorvent::engine::ui {

/// Drawn icons. All but the first two are white, so that an image's colour tints them.
enum class Icon {
  Coin,
  Video,  ///< The mark of a rewarded video.
  Play,
  Cross,
  Tick,
  Plus,
  Arrow,    ///< Points right.
  Chevron,  ///< Points right.
  Pointer,  ///< A triangle with an ink outline; points up.
  Star,
  Sparkle,
  Glow,  ///< A soft round light.
};

/// A still picture of a model in assets/models, framed to fill a square.
struct ModelPicture {
  std::string model;
  Vec3 rotation;                             ///< Euler angles of the model, which is seen along +Z.
  std::map<std::string, Color> colors = {};  ///< Replace entries of the model's palette.

  bool operator==(const ModelPicture&) const = default;
};

/// Names a picture. It is cheap to make and copy: nothing is loaded until it is drawn.
class Sprite final {
 public:
  using Source = std::variant<std::monostate, Icon, std::string, ModelPicture,
                              std::shared_ptr<const Bitmap>, std::shared_ptr<RenderTexture>>;

  Sprite() = default;
  Sprite(Icon icon) : source_(icon) {}
  /// One emoji or flag; none if the text is empty.
  Sprite(std::string emoji) {
    if (!emoji.empty()) source_ = std::move(emoji);
  }
  Sprite(const char* emoji) : Sprite(std::string(emoji)) {}
  Sprite(ModelPicture picture) : source_(std::move(picture)) {}
  Sprite(std::shared_ptr<const Bitmap> bitmap) {
    if (bitmap) source_ = std::move(bitmap);
  }
  Sprite(std::shared_ptr<RenderTexture> texture) {
    if (texture) source_ = std::move(texture);
  }

  explicit operator bool() const { return source_.index() != 0; }
  const Source& source() const { return source_; }

  bool operator==(const Sprite&) const = default;

 private:
  Source source_;
};

}  // namespace dorvent::engine::ui
