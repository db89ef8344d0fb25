#include "bonus/apple_head/apple_head_model.h"

#include "bonus/apple_head/apple_head_facial_expression.h"
#include "core/physics/layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/look_at_constraint.h"
#include "engine/animation/shape_channels.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/spawn_model.h"
#include "engine/ui/kit.h"
#include "gameplay/cutting/spawn_target.h"
#include "gameplay/tags.h"

namespace dorvent::bonus {
namespace {

// The character's measures, from its model.
const Vec3 kBodySize(2.9f, 4.35f, 2.6f);
/// The head: a little wider and deeper than the solid, so that a blade stuck in its face or its
/// sides is inside, but short of its crown, so that a blade that cuts the lowest apple misses it.
const Vec3 kHeadSize(3.3f, 2.7f, 3.0f);
const Vec3 kHeadCentre(0, 2.85f, 0);
const Vec3 kBadgeSpot(2.3f, 4.8f, -1.2f);

// The shape channels of the face, in the order of their indices.
enum Shape { kGrin, kFrown, kGasp, kBrowsUp, kBrowsSad, kLids };
static_assert(kLids == AppleHeadFacialExpression::kEyelids);

constexpr float kHidden = 0.43f;  ///< How deep the mouths that are not shown lie in the head.

void AddShapes(ShapeChannels& shapes) {
  using Key = ShapeChannels::Key;
  const Vec3 out(0, 0, -kHidden);
  shapes.AddChannel({Key{.part = "MouthSmile", .scale = {1.2f, 1.9f, 1}},
                     Key{.part = "BrowL", .offset = {0, 0.06f, 0}},
                     Key{.part = "BrowR", .offset = {0, 0.06f, 0}}});
  shapes.AddChannel(
      {Key{.part = "MouthSmile", .offset = -out}, Key{.part = "MouthFrown", .offset = out}});
  shapes.AddChannel(
      {Key{.part = "MouthSmile", .offset = -out}, Key{.part = "MouthO", .offset = out}});
  shapes.AddChannel({Key{.part = "BrowL", .offset = {0, 0.18f, 0}},
                     Key{.part = "BrowR", .offset = {0, 0.18f, 0}}});
  shapes.AddChannel({Key{.part = "BrowL", .offset = {0, 0.05f, 0}, .degrees = {0, 0, -20}},
                     Key{.part = "BrowR", .offset = {0, 0.05f, 0}, .degrees = {0, 0, 20}}});
  shapes.AddChannel(
      {Key{.part = "LidL", .degrees = {-150, 0, 0}}, Key{.part = "LidR", .degrees = {-150, 0, 0}}});
}

const char* const kChannelNames[] = {"grin", "frown", "gasp", "browsUp", "browsSad"};

AnimationClip Pose(float length, std::initializer_list<std::pair<Shape, float>> weights) {
  AnimationClip clip(length);
  for (const auto& [shape, weight] : weights) {
    clip.Channel(kChannelNames[shape], {{0, 0}, {length * 0.3f, weight, Ease::OutQuad}});
  }
  return clip;
}

AnimatorController FaceAnimations() {
  return AnimatorController()
      .State("Idle", AnimationClip(2).Loop().Stretch(
                         "", {{0, {1, 1, 1}}, {1, {1, 1.02f, 1}}, {2, {1, 1, 1}}}))
      .State("Shocked",
             Pose(0.5f, {{kGasp, 100}, {kBrowsUp, 100}})
                 .Turn("", kForward, {{0, 0}, {0.1f, 4}, {0.2f, -4}, {0.3f, 2}, {0.4f, 0}}))
      .State("Happy", Pose(0.6f, {{kGrin, 100}, {kBrowsUp, 50}})
                          .Stretch("", {{0, {1, 1, 1}},
                                        {0.1f, {1.12f, 0.85f, 1.12f}, Ease::OutQuad},
                                        {0.3f, {0.95f, 1.1f, 0.95f}},
                                        {0.6f, {1, 1, 1}, Ease::OutBack}}))
      .State("Sad", Pose(0.6f, {{kFrown, 100}, {kBrowsSad, 100}})
                        .Stretch("", {{0, {1, 1, 1}},
                                      {0.1f, {1.1f, 0.82f, 1.1f}, Ease::OutQuad},
                                      {0.6f, {1, 1, 1}, Ease::OutBack}})
                        .Turn("", kRight, {{0, 0}, {0.6f, 10, Ease::OutBack}}))
      .Connect({.to = "Shocked", .trigger = "Shocked", .blend = 0.1f})
      .Connect({.to = "Happy", .trigger = "Happy", .blend = 0.08f})
      .Connect({.to = "Sad", .trigger = "Sad", .blend = 0.08f})
      // Bracing for the knife as it comes: a lean back with raised brows.
      .NextLayer(0)
      .State(
          "Brace",
          AnimationClip(0.1f).Turn("", kRight, {{0, -9}}).Channel("browsUp", Curve::Constant(100)));
}

Object& AddHitEffect(Object& holder, std::string name, ParticleSettings settings) {
  Object& effect = holder.AddChild(std::move(name));
  settings.playOnEnable = false;
  effect.Add<ParticleSystem>(std::move(settings));
  return effect;
}

/// Juice and sparks for an apple, stars for the head; the ending's are bigger.
void AddHitEffects(Object& head, std::string name, float size) {
  Object& holder = head.AddChild(std::move(name)).SetLocalPosition(kUp * kAppleHeadCrown);
  AddHitEffect(holder, "AppleHit",
               {.burst = TruncateToInt(30 * size),
                .radius = 0.6f,
                .direction = kUp,
                .cone = 70,
                .speed = {4 * size, 9 * size},
                .lifetime = {0.4f, 0.8f},
                .gravity = 12,
                .look = ParticleLook::Spark,
                .size = {0.25f * size, 0.5f * size},
                .colors = {ui::kGold, kWhite, Color::Hex(0xff5a3d)}});
  Object& bonk = AddHitEffect(holder, "HeadHit",
                              {.burst = TruncateToInt(14 * size),
                               .radius = 0.8f,
                               .direction = kUp,
                               .cone = 50,
                               .speed = {2, 4 * size},
                               .lifetime = {0.6f, 1.1f},
                               .drag = 1.5f,
                               .spin = {-200, 200},
                               .look = ParticleLook::Star,
                               .size = {0.35f * size, 0.6f * size},
                               .colors = {ui::kGold, kWhite}});
  bonk.SetLocalPosition(kUp * -1.2f);
}

void BuildHead(Object& root) {
  root.SetTag(gameplay::tags::kSafeSpot).SetLayer(core::layer::kSafeSpot);
  root.Add<BoxCollider>(kBodySize, kUp * kBodySize.y / 2.0f);

  // 0: the model, which its animator squashes and turns as a whole.
  Object& model = SpawnModel(root, "characters/apple_head");
  auto& shapes = model.Add<ShapeChannels>();
  AddShapes(shapes);
  auto& animator = model.Add<Animator>(FaceAnimations());
  for (int shape = kGrin; shape < kLids; ++shape) {
    animator.BindChannel(kChannelNames[shape], 0,
                         [&shapes, shape](float weight) { shapes.SetWeight(shape, weight); });
  }
  for (const char* eye : {"EyeL", "EyeR"}) {
    auto& look = model.FindDescendant(eye)->Add<LookAtConstraint>();
    look.aimAxis = -kForward;
  }

  // 1: the face, on the trigger of the head.
  Object& faceObject = root.AddChild("Face").SetLayer(core::layer::kSensor);
  faceObject.Add<BoxCollider>(kHeadSize, kHeadCentre).SetTrigger();
  auto& face = faceObject.Add<AppleHeadFacialExpression>();
  face.meshRenderer = shapes;
  face.animator = animator;
  face.blinkCurve = {{0, 0}, {0.4f, 1, Ease::OutQuad}, {0.6f, 1}, {1, 0, Ease::InQuad}};
  face.lookAtWeight = 1;

  // 2: where the world badge goes.
  root.AddChild("BadgeSpot").SetLocalPosition(kBadgeSpot);
  // 3 and 4: the hit effects of a chunk and of the ending.
  AddHitEffects(root, "ChunkHits", 1);
  AddHitEffects(root, "EndingHits", 1.6f);
}

}  // namespace

Template AppleTemplate() {
  return {"Apple",
          [](Object& root) { gameplay::SpawnTarget(root, core::MissionSliceTargetType::Apple); }};
}

Template HeadTemplate() {
  return {"AppleHead", BuildHead};
}

}  // namespace dorvent::bonus
