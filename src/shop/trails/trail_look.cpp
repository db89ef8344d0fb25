/*
 * Turns a trail's JSON description into ribbons and particle emitters, then builds them as child
 * objects beneath a knife. Reading does the parsing and paints each ribbon's texture, so Build can
 * run many times from one look without going back to the JSON. An empty colour list is refused
 * before any painter sees it. The order of the entries in the JSON is kept in both lists, and
 * Build turns it into the order of drawing.
 */
#include "shop/trails/trail_look.h"

#include "engine/data/json.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail.h"

namespace dorvent::shop {
namespace {

enum class Pattern { Plain, Bands, Stripes, Zigzag };

/// The share of a zigzag ribbon's width that its line takes.
constexpr float kZigzagLine = 0.45f;

// Spaces the keys evenly from 0 to 1: three colours land at 0, 0.5 and 1. A single colour would
// make the divisor 0, so that is held at 1 or more and the one key sits at 0.
Gradient EvenGradient(const std::vector<Color>& colors) {
  Gradient gradient;
  const float last = std::max(static_cast<float>(colors.size()) - 1, 1.0f);
  for (std::size_t i = 0; i < colors.size(); ++i) {
    gradient.AddKey({static_cast<float>(i) / last, colors[i]});
  }
  return gradient;
}

// Needs at least one colour, which ReadColors ensures: with none, `size() - 1` in `band` would
// wrap round and the index would run past the end.
std::shared_ptr<const Bitmap> Paint(Pattern pattern, const std::vector<Color>& colors) {
  const Gradient blended = EvenGradient(colors);
  const auto band = [&colors](float share) {
    // With three colours a share of 0.5 gives 1.5, cut to index 1. A share of exactly 1 gives 3,
    // one past the end, hence the clamp below.
    const auto index = static_cast<std::size_t>(share * static_cast<float>(colors.size()));
    return colors[std::min(index, colors.size() - 1)];
  };
  return PaintRibbon([&](Vec2 point) {
    if (pattern == Pattern::Bands) return band(point.y);
    // The quarter of y slants the stripes: from one edge of the ribbon to the other they shift by
    // 0.25 in x.
    if (pattern == Pattern::Stripes) return band(glm::fract(point.x + point.y / 4));
    if (pattern == Pattern::Plain) return blended.Evaluate(point.y);
    // The line's lower edge is at 0.55 for x = 0, falls to 0 at x = 0.5 and is back at 0.55 for x
    // = 1, so repeats join up. The line fills the 0.45 above it.
    const float edge = std::abs(2 * point.x - 1) * (1 - kZigzagLine);
    return blended.Evaluate((point.y - edge) / kZigzagLine);
  });
}

std::vector<Color> ReadColors(const Json& json) {
  if (json.items().empty()) json.Fail("expected at least one colour");
  return json.AsList<Color>();
}

Spread ReadSpread(const Json& json, std::string_view key, Vec2 fallback = {}) {
  const Vec2 range = json.Get(key, fallback);
  return {range.x, range.y};
}

TrailLook::Ribbon ReadRibbon(const Json& json) {
  json.AllowOnly(
      {"at", "sweeps", "seconds", "width", "endWidth", "across", "along", "pattern", "repeat"});
  Pattern pattern = Pattern::Plain;
  if (const Json* name = json.Find("pattern")) {
    pattern = name->AsOneOf<Pattern>(
        {{"bands", Pattern::Bands}, {"stripes", Pattern::Stripes}, {"zigzag", Pattern::Zigzag}});
  }
  const bool sweeps = json.Get("sweeps", false);
  // One that faces the viewer would otherwise begin with a straight cut.
  const Curve widthAlong{{0, sweeps ? 1 : 0.35f},
                         {0.12f, 1, Ease::OutQuad},
                         {1, json.Get("endWidth", 0.0f), Ease::InQuad}};
  const Json* along = json.Find("along");
  // Used only without "along": opaque for the first 65 percent, then fading to clear at the end.
  // Given colours replace it whole, so any fade must come from their own alpha.
  const Gradient fadeOut{{0.65f, kWhite}, {1, kWhite.WithAlpha(0)}};
  return {.style = {.width = json["width"].As<float>(),
                    .widthAlong = widthAlong,
                    .colorAlong = along ? EvenGradient(ReadColors(*along)) : fadeOut,
                    .texture = Paint(pattern, ReadColors(json["across"])),
                    .textureLength = json.Get("repeat", 0.0f)},
          .seconds = json["seconds"].As<float>(),
          .at = json["at"].As<float>(),
          .sweeps = sweeps};
}

TrailLook::Emitter ReadEmitter(const Json& json) {
  json.AllowOnly({"at", "look", "perUnit", "size", "lifetime", "speed", "gravity", "spin", "radius",
                  "colors"});
  using enum ParticleLook;
  const auto look = json["look"].AsOneOf<ParticleLook>({{"dot", SoftDot},
                                                        {"disc", Disc},
                                                        {"spark", Spark},
                                                        {"star", Star},
                                                        {"ring", Ring},
                                                        {"heart", Heart},
                                                        {"puff", Puff},
                                                        {"confetti", Confetti}});
  return {.settings = {.ratePerUnit = json["perUnit"].As<float>(),
                       .looping = true,
                       .radius = json.Get("radius", 0.3f),
                       .speed = ReadSpread(json, "speed", {0.3f, 1.2f}),
                       .lifetime = ReadSpread(json, "lifetime", {0.5f, 0.8f}),
                       .gravity = json.Get("gravity", 0.0f),
                       .spin = ReadSpread(json, "spin"),
                       .look = look,
                       .size = ReadSpread(json, "size", {0.3f, 0.5f}),
                       .sizeOverLife = {{0, 0.4f}, {0.15f, 1}, {0.65f, 0.9f}, {1, 0}},
                       .colors = ReadColors(json["colors"])},
          .at = json["at"].As<float>()};
}

}  // namespace

TrailLook TrailLook::Read(const Json& trail) {
  TrailLook look;
  for (const Json& ribbon : trail["ribbons"].items()) {
    look.ribbons.push_back(ReadRibbon(ribbon));
  }
  for (const Json& emitter : trail["particles"].items()) {
    look.emitters.push_back(ReadEmitter(emitter));
  }
  return look;
}

void TrailLook::Build(Object& root) const {
  // One counter runs through both loops, which puts the particles over the ribbons: two ribbons
  // and an emitter get 0, 1 and 2.
  int order = 0;
  for (const Ribbon& ribbon : ribbons) {
    auto& trail = root.AddChild("Ribbon").SetLocalPosition(kUp * ribbon.at).Add<Trail>();
    trail.style = ribbon.style;
    trail.seconds = ribbon.seconds;
    trail.across = ribbon.sweeps ? kUp : Vec3();
    trail.order = order++;
  }
  for (const Emitter& emitter : emitters) {
    Object& source = root.AddChild("Particles").SetLocalPosition(kUp * emitter.at);
    source.Add<ParticleSystem>(emitter.settings).order = order++;
  }
}

}  // namespace dorvent::shop
