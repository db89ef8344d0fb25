/*
 * Builds the kit's plain images and its particle effects, and defines the chained setters of
 * ImageWidget. Box is the base for frames, pictures, dots and rays, and AddParticles for the
 * effects that use Particles. Setters write straight into the component and return the widget.
 * Roundness and relief are multiplied in when a call is made, so a theme set afterwards does not
 * alter finished elements.
 */
#include "engine/ui/kit/decorations.h"

#include "engine/ui/kit/labels.h"
#include "engine/ui/kit/theme.h"

namespace dorvent::engine::ui {
namespace {

Widget<Particles> AddParticles(Object& parent, std::string name, const ParticlesLook& look) {
  Object& object = parent.AddChild(std::move(name));
  // The cast assigns just the look that the component inherits and leaves the rest of its state
  // untouched.
  static_cast<ParticlesLook&>(object.Add<Particles>()) = look;
  return Widget<Particles>(object).Stretched();
}

std::vector<Color> PaperColors() {
  return {kGold, kRed, kSky, Color::Hex(0x5fe06b), Color::Hex(0xc964ff)};
}

}  // namespace

ImageWidget ImageWidget::Outlined(float width, Color color) const {
  (*this)->outlineWidth = width;
  (*this)->outlineColor = color;
  return self();
}

ImageWidget ImageWidget::Raised(float lip) const {
  // The theme is looked up from the image's own object, so a panel with its own theme uses its own
  // relief. A lip of 16 at a relief of 0.5 becomes 8, and a relief of 0 makes it flat.
  return After((*this)->lip = lip * ThemeOf(object()).relief);
}

ImageWidget ImageWidget::Filled(Image::Fill fill, float amount) const {
  (*this)->fill = fill;
  (*this)->fillAmount = amount;
  return self();
}

ImageWidget ImageWidget::Silhouette(Color color) const {
  (*this)->silhouette = true;
  return Colored(color);
}

ImageWidget Box(Object& parent, std::string name, Color color, float radius) {
  Object& object = parent.AddChild(std::move(name));
  // The roundness comes from the parent's theme: a radius of 38 at a roundness of 0.5 becomes 19,
  // and at 0 the corners are square.
  object.Add<Image>().SetRadius(radius * ThemeOf(parent).roundness);
  return ImageWidget(object).Colored(color);
}

ImageWidget Frame(Object& parent, std::string name, Color color, float width, float radius) {
  // Fills its parent from the start, so callers adjust the margins rather than a size.
  const ImageWidget frame = Box(parent, std::move(name), color, radius).Stretched();
  frame->thickness = width;
  return frame;
}

ImageWidget Picture(Object& parent, std::string name, Sprite sprite, float size) {
  const ImageWidget picture = Box(parent, std::move(name)).Sized(Vec2(size));
  // Without a shape no box is drawn behind the sprite. The radius that Box has set then has
  // nothing to round.
  picture->shape = Image::Shape::None;
  picture->sprite = std::move(sprite);
  return picture;
}

ImageWidget CoinIcon(Object& parent, float size) {
  return Picture(parent, "Coin", Icon::Coin, size);
}

ImageWidget NotificationDot(Object& parent, Words words) {
  const ImageWidget dot =
      Box(parent, "Dot", kRed, kRound).At(kTopRight, {-12, -12}).Sized({52, 52});
  // The label keeps 8% free on each side, which leaves about 44 of the dot's 52 units for the
  // words.
  Label(dot, "Label", std::move(words)).Plain(kWhite).Spanning(Vec2(0.08f), Vec2(0.92f));
  return dot.Pulsing(0.14f);
}

ImageWidget Rays(Object& parent, float size, Color color) {
  // The size is a square one, and the rays keep turning from the moment they are made.
  const ImageWidget rays = Box(parent, "Rays", color).Sized(Vec2(size)).Spinning(14);
  rays->shape = Image::Shape::Rays;
  return rays;
}

ImageWidget Glow(Object& parent, float size, Color color) {
  return Picture(parent, "Glow", Icon::Glow, size).Colored(color);
}

Widget<Particles> Confetti(Object& parent) {
  // Only colours, count and duration are given; motion and looping stay at the defaults of
  // ParticlesLook.
  return AddParticles(parent, "Confetti", {.colors = PaperColors(), .count = 60, .seconds = 2.4f});
}

Widget<Particles> ConfettiRain(Object& parent) {
  return AddParticles(parent, "Confetti",
                      {.motion = Particles::Motion::Rain,
                       .colors = PaperColors(),
                       .count = 50,
                       .seconds = 4,
                       .loops = true});
}

Widget<ParticleEmitter> Fountain(Object& parent, Color color) {
  Object& object = parent.AddChild("Fountain");
  // An emitter is a different component from Particles, so it cannot go through AddParticles and
  // has its fields set here.
  auto& emitter = object.Add<ParticleEmitter>();
  emitter.sprite = Icon::Star;
  emitter.size = 44;
  emitter.color = color;
  return Widget<ParticleEmitter>(object).Stretched();
}

Widget<Particles> Sparkles(Object& parent, Color color) {
  // The look names no colours, so the tint is given afterwards through the widget. StarBurst does
  // the same.
  const ParticlesLook look{.motion = Particles::Motion::Twinkle,
                           .sprite = Icon::Sparkle,
                           .count = 6,
                           .size = 56,
                           .seconds = 1.1f,
                           .loops = true};
  return AddParticles(parent, "Sparkles", look).Colored(color);
}

Widget<Particles> StarBurst(Object& parent, int count, Color color) {
  // It neither loops nor plays on being enabled, so the caller has to start each burst.
  const ParticlesLook look{.motion = Particles::Motion::Burst,
                           .sprite = Icon::Star,
                           .count = count,
                           .size = 56,
                           .seconds = 1.1f,
                           .loops = false,
                           .playsOnEnable = false};
  return AddParticles(parent, "StarBurst", look).Colored(color);
}

Widget<ModelView> ModelPreview(Object& parent, std::string name, std::string model, Vec3 rotation,
                               float size) {
  Object& object = parent.AddChild(std::move(name));
  ModelView& view = object.Add<ModelView>();
  view.model = std::move(model);
  // The caller's rotation is the resting pose, and the sway is a fixed setting that callers can
  // change through the widget.
  view.rotation = rotation;
  view.sway = 22;
  return Widget<ModelView>(object).Sized(Vec2(size));
}

}  // namespace dorvent::engine::ui
