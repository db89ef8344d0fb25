#pragma once

#include "engine/ui/image.h"
#include "engine/ui/kit/widget.h"
#include "engine/ui/model_view.h"
#include "engine/ui/palette.h"
#include "engine/ui/particle_emitter.h"
#include "engine/ui/particles.h"
#include "engine/ui/words.h"

namespace dorvent::engine::ui {

struct ImageWidget final : WidgetOf<ImageWidget, Image> {
  using WidgetOf::WidgetOf;

  ImageWidget Outlined(float width, Color color = kWhite) const;
  ImageWidget Gradient(Color bottom) const { return After((*this)->bottomColor = bottom); }
  /// Gives it a lip of that height, in themes that have them.
  ImageWidget Raised(float lip = 14) const;
  ImageWidget Filled(Image::Fill fill, float amount) const;
  ImageWidget Silhouette(Color color = kSlate) const;
};

/// A plain shape of 100 x 100. The theme scales the radius, which can be kRound.
ImageWidget Box(Object& parent, std::string name, Color color = kWhite, float radius = 36);
/// A hollow box that fills its parent.
ImageWidget Frame(Object& parent, std::string name, Color color, float width = 10,
                  float radius = 36);
/// An emoji, an Icon, a ModelPicture, a bitmap or a render texture, in a square.
ImageWidget Picture(Object& parent, std::string name, Sprite sprite, float size = 120);
ImageWidget CoinIcon(Object& parent, float size = 100);
/// A red dot on its parent's top right corner, named "Dot". Its Text can show a count.
ImageWidget NotificationDot(Object& parent, Words words = "!");

/// Slowly turning beams, to put behind a reward.
ImageWidget Rays(Object& parent, float size = 1100, Color color = kWhite.WithAlpha(0.12f));
ImageWidget Glow(Object& parent, float size = 600, Color color = kWhite.WithAlpha(0.6f));

/// A burst that fills its parent each time it is activated or played.
Widget<Particles> Confetti(Object& parent);
/// Falls through its parent for as long as it is active.
Widget<Particles> ConfettiRain(Object& parent);
/// Twinkles over its parent for as long as it is active.
Widget<Particles> Sparkles(Object& parent, Color color = kWhite);
/// Throws `count` stars out from its middle once each time it is played, which it is not at first.
Widget<Particles> StarBurst(Object& parent, int count, Color color = kGold);
/// Throws stars up from anywhere in its parent while it is emitting, which it is not at first.
Widget<ParticleEmitter> Fountain(Object& parent, Color color = kGold);

/// A gently swaying model of assets/models, in a square.
Widget<ModelView> ModelPreview(Object& parent, std::string name, std::string model,
                               Vec3 rotation = {}, float size = 480);

}  // namespace dorvent::engine::ui
