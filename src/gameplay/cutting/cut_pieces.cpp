/*
 * Replaces a mesh by loose physics pieces and later shrinks them away. Cut gets the halves from
 * the slice cache, makes each a child with its own body and queues it with an expiry. All get the
 * same lifetime, so the order of queueing is also the order of expiry, and Update need only look
 * at the front. Release takes a piece out of the queue without touching its object.
 */
#include "gameplay/cutting/cut_pieces.h"

#include "core/physics/layers.h"
#include "engine/animation/object_tweens.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace dorvent::gameplay {
namespace {

constexpr float kShrinkSeconds = 0.3f;
constexpr float kBounce = 0.5f;
constexpr float kFriction = 0.9f;
constexpr float kDrag = 0.6f;
constexpr float kAngularDrag = 1.6f;

/// Halves leave the cut at this speed, whatever else pushes them.
constexpr float kPartingSpeed = 2.4f;
/// Each turns its cut face toward this direction, which is about where the camera stands.
const Vec3 kDisplayDirection(0, 0.55f, -0.85f);
constexpr float kOpeningRadiansPerSecond = 4.5f;
constexpr float kVariation = 0.2f;

// Spreads a value by a fifth either way, so 2.4 comes out between 1.92 and 2.88.
float Varied(float value) {
  return value * Rng().Range(1 - kVariation, 1 + kVariation);
}

RigidBody& MakePiece(Object& parent, const MeshRenderer& whole, const SliceCache::Half& half,
                     bool boxed, const MaterialPtr& cap) {
  const Object& original = whole.object();
  Object& piece = parent.AddChild(original.name() + " half").SetLayer(core::layer::kPieces);
  piece.SetPosition(original.position()).SetRotation(original.rotation());
  piece.SetLocalScale(original.scale());

  auto& renderer = piece.Add<MeshRenderer>(half.mesh, whole.materials);
  // The cap must land at the index just after the mesh's own submeshes. For 3 submeshes with 1
  // material, that one is repeated to fill indices 0 to 2, and the cap becomes 3.
  renderer.materials.resize(whole.mesh->submeshes.size(), whole.materials.back());
  renderer.materials.push_back(cap);
  renderer.tint = whole.tint;
  renderer.shadowStandIn = half.shadowStandIn;

  Collider& collider = boxed ? static_cast<Collider&>(piece.Add<BoxCollider>(half.mesh->bounds))
                             : piece.Add<HullCollider>(half.hull);
  collider.SetSurface(kBounce, kFriction);
  return piece.Add<RigidBody>().SetDrag(kDrag).SetAngularDrag(kAngularDrag);
}

void ShrinkAway(RigidBody& body) {
  Object& piece = body.object();
  const Vec3 middle = body.worldCenterOfMass();
  piece.GetComponent<Collider>()->SetEnabled(false);
  body.SetEnabled(false);
  // A half keeps the origin of the uncut object, and scaling alone would draw it toward that
  // point. Moving the origin to the centre of mass meanwhile makes it vanish into its own middle.
  TweenMove(piece, middle, kShrinkSeconds);
  TweenScale(piece, Vec3(0), kShrinkSeconds).OnComplete([&piece] { piece.Destroy(); });
}

}  // namespace

std::vector<RigidBody*> CutPieces::Cut(Collider& whole, Vec3 point, Vec3 normal,
                                       const MaterialPtr& cap) {
  const Object& original = whole.object();
  const auto renderer = original.GetComponent<MeshRenderer>();
  if (!renderer || !renderer->mesh) return {};
  renderer->SetEnabled(false);

  // A plane's normal goes from world to local space by the transposed world matrix; the inverse
  // would tilt the plane under uneven scale. With a scale of (1, 2, 1), (0, 0.6, 0.8) becomes (0,
  // 1.2, 0.8), whose length Slice then normalizes.
  const Vec3 localNormal = glm::transpose(glm::mat3(original.worldMatrix())) * normal;
  const bool boxed = dynamic_cast<BoxCollider*>(&whole) != nullptr;
  std::vector<RigidBody*> bodies;
  for (const SliceCache::Half& half :
       slices_.Slice(renderer->mesh, original.WorldToLocal(point), localNormal)) {
    RigidBody& body = MakePiece(object(), *renderer, half, boxed, cap);
    const Vec3 outward = normal * half.side;
    body.SetVelocity(outward * Varied(kPartingSpeed));
    // The cut face looks along -outward, and the cross product is the axis that turns it toward
    // the display direction. For outward = +X that is (0, -0.85, -0.55).
    body.SetAngularVelocity(glm::cross(-outward, kDisplayDirection) *
                            Varied(kOpeningRadiansPerSecond));
    pieces_.push_back({body, Time::Now() + kLifetime});
    bodies.push_back(&body);
  }
  return bodies;
}

bool CutPieces::Release(const RigidBody& body) {
  return std::erase_if(pieces_, [&](const Piece& piece) { return piece.body.get() == &body; }) > 0;
}

void CutPieces::Clear() {
  pieces_.clear();
  for (Object* piece : object().children()) {
    piece->Destroy();
  }
}

void CutPieces::Update() {
  // Released pieces have left the queue, so they do not count toward the limit.
  while (!pieces_.empty() &&
         (pieces_.front().expiry < Time::Now() || std::ssize(pieces_) > kMaxPieces)) {
    if (pieces_.front().body) ShrinkAway(*pieces_.front().body);
    pieces_.pop_front();
  }
}

}  // namespace dorvent::gameplay
