/*
 * Simulates particles and adds them to a draw list as camera-facing quads or small meshes. Each
 * LateUpdate first moves the living particles and then lets the running round emit, so new ones
 * are not aged in the frame of their birth. Particles are stored in world space, or in the
 * object's space if `localSpace` is set; Spawn, Move and AddTo must agree on which. Changes that
 * come with age are worked out in Shown on a copy, and never stored.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_art.h"

namespace dorvent::engine {
namespace {

/// A streak is as much longer than wide as it travels in this time.
constexpr float kStreakSeconds = 0.06f;

float Pick(Spread spread) {
  return CosmeticRng().Range(spread.min, spread.max);
}

Vec3 PickDirection(Vec3 axis, float coneDegrees) {
  // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone instead of
  // crowding them at its axis. A cone of 180 degrees gives -1 to 1, the whole sphere.
  const float along = Pick({std::cos(glm::radians(coneDegrees)), 1});
  const float across = std::sqrt(std::max(1 - along * along, 0.0f));
  const float around = Pick({0, 2 * kPi});
  return LookRotation(axis) * Vec3(across * std::cos(around), across * std::sin(around), along);
}

// Measures the x axis alone, which stands for the others only while the scale is even.
float EvenScale(const Mat4& matrix) {
  return glm::length(Vec3(matrix[0]));
}

}  // namespace

void ParticleSystem::Play() {
  for (const auto& system : object().GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
    system->BeginRound();
  }
}

void ParticleSystem::Stop() {
  for (const auto& system : object().GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
    system->running_ = false;
  }
}

void ParticleSystem::Clear() {
  for (const auto& system : object().GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
    system->particles_.clear();
  }
}

void ParticleSystem::Emit(int count) {
  // With the limit already reached the count is zero or less, and the loop does nothing.
  count = std::min(count, settings.maxParticles - particleCount());
  for (int i = 0; i < count; ++i)
    Spawn({});
}

void ParticleSystem::CopyLookTo(Object& copy) const {
  auto& twin = copy.Add<ParticleSystem>(settings);
  twin.emitting = emitting;
  twin.order = order;
  twin.SetEnabled(enabled());
}

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) BeginRound();
}

void ParticleSystem::OnDisable() {
  running_ = false;
  particles_.clear();
}

void ParticleSystem::LateUpdate() {
  if (!playing()) return;
  const float seconds = settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  Move(seconds);
  if (running_) RunRound(seconds);
}

void ParticleSystem::BeginRound() {
  running_ = true;
  burstDue_ = true;
  roundTime_ = 0;
  // Without this, the way the object went between two rounds would earn particles through
  // `ratePerUnit`.
  lastPosition_.reset();
}

void ParticleSystem::Move(float seconds) {
  // In local space the world's down is turned into the object's axes, and drawing applies the
  // scale later. In world space nothing scales the motion later, so gravity takes the object's
  // scale here.
  const Vec3 down = settings.localSpace ? glm::inverse(object().rotation()) * -kUp
                                        : -kUp * EvenScale(object().worldMatrix());
  const Vec3 pull = down * settings.gravity * seconds;
  // The exponential makes the loss independent of the frame rate: a drag of 1 leaves about 0.37 of
  // the speed after a second, however many steps it took.
  const float kept = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * kept + pull;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& one) { return one.age >= one.lifetime; });
}

void ParticleSystem::RunRound(float seconds) {
  const Vec3 position = object().drawnPosition();
  // Points from here to where the object was last frame, and is zero in the first frame of a
  // round.
  const Vec3 back = std::exchange(lastPosition_, position).value_or(position) - position;
  // The flag is cleared even while `emitting` is off, so that burst is dropped, not put off.
  if (std::exchange(burstDue_, false) && emitting) Emit(settings.burst);

  if (emitting) {
    // Travel is measured in world units but the rate is per unit of the object, hence the
    // division. The lower bound keeps a scale of zero from dividing by zero.
    const float scale = std::max(EvenScale(object().worldMatrix()), 0.001f);
    owed_ += settings.rate * seconds + settings.ratePerUnit * glm::length(back) / scale;
    const int count = std::min(FloorToInt(owed_), settings.maxParticles - particleCount());
    // Only the fraction carries over: of 2.5 owed, two are spawned and 0.5 stays. The whole part
    // goes even when the limit cut the count, so that no backlog bursts out later.
    owed_ -= std::floor(owed_);
    // Spread over the way since the last frame, so that a fast emitter leaves no clumps.
    for (int i = 0; i < count; ++i)
      Spawn(back * (static_cast<float>(i) / count));
  }

  roundTime_ += seconds;
  if (roundTime_ < settings.duration) return;
  running_ = settings.looping;
  burstDue_ = true;
  // The overshoot counts towards the next round, so loops keep time: 1.02 of a 1 second round
  // leaves 0.02. A looping duration of 0 starts a round every frame.
  roundTime_ = settings.duration > 0 ? Repeat(roundTime_, settings.duration) : 0;
}

void ParticleSystem::Spawn(Vec3 back) {
  Random& random = CosmeticRng();
  const Vec3 inBox{random.Value(), random.Value(), random.Value()};
  Particle particle;
  particle.position = (inBox - 0.5f) * settings.box + random.InsideUnitSphere() * settings.radius;
  particle.velocity = PickDirection(settings.direction, settings.cone);
  particle.velocity *= Pick(settings.speed);
  particle.axis = random.OnUnitSphere();
  particle.spin = Pick(settings.spin);
  particle.angle = particle.spin != 0 ? Pick({0, 360}) : 0;
  particle.size = Pick(settings.size);
  particle.lifetime = Pick(settings.lifetime);
  if (const int count = static_cast<int>(settings.colors.size())) {
    particle.color = settings.colors[random.Range(0, count)];
  }
  // From here on a world-space particle no longer depends on the object, so its scale is taken in
  // now. The 0 keeps the object's translation out of the velocity. Local particles ignore `back`.
  if (!settings.localSpace) {
    const Mat4 toWorld = object().drawnMatrix();
    particle.position = Vec3(toWorld * Vec4(particle.position, 1)) + back;
    particle.velocity = toWorld * Vec4(particle.velocity, 0);
    particle.size *= EvenScale(toWorld);
  }
  particles_.push_back(particle);
}

void ParticleSystem::AddTo(DrawList& list) const {
  if (particles_.empty()) return;
  const Mat4 toWorld = settings.localSpace ? object().drawnMatrix() : Mat4();
  const bool solid = settings.mesh || ParticleArt::IsSolid(settings.look);
  // All the flat particles go into one effect with one texture, which has to be begun before
  // AddFlat adds its strips.
  if (!solid) {
    list.BeginEffect(settings.texture ? settings.texture : Shared<ParticleArt>().atlas(),
                     object().position(), order);
  }
  for (const Particle& particle : particles_) {
    const Particle shown = Shown(particle, toWorld);
    solid ? AddSolid(list, shown) : AddFlat(list, shown);
  }
}

ParticleSystem::Particle ParticleSystem::Shown(Particle particle, const Mat4& toWorld) const {
  const float life = InverseLerp(0, particle.lifetime, particle.age);
  particle.position = toWorld * Vec4(particle.position, 1);
  particle.velocity = toWorld * Vec4(particle.velocity, 0);
  particle.size *= EvenScale(toWorld);
  if (!settings.sizeOverLife.empty()) particle.size *= settings.sizeOverLife.Evaluate(life);
  particle.color = particle.color * settings.colorOverLife.Evaluate(life);
  return particle;
}

void ParticleSystem::AddSolid(DrawList& list, const Particle& shown) const {
  const DrawList::MeshOptions options{shown.color, order};
  // A custom mesh takes the place of the look, so it tumbles about its axis even if the look is
  // Droplet.
  const bool droplet = !settings.mesh && settings.look == ParticleLook::Droplet;
  const Mat4 matrix =
      droplet ? Compose(shown.position, LookRotation(shown.velocity), Vec3(1, 1, 1.3f) * shown.size)
              : Compose(shown.position, AngleAxis(shown.angle, shown.axis), Vec3(shown.size));
  if (settings.mesh) {
    list.AddMesh(settings.mesh, settings.materials, matrix, options);
  } else {
    const ParticleArt& art = Shared<ParticleArt>();
    list.AddMesh(art.MeshOf(settings.look), art.materials(), matrix, options);
  }
}

void ParticleSystem::AddFlat(DrawList& list, const Particle& shown) const {
  const float radians = glm::radians(shown.angle);
  Vec2 heading(std::cos(radians), std::sin(radians));
  Vec2 half(shown.size * 0.5f);
  // The cosine takes the height through zero and below as the angle grows, so the piece seems to
  // turn over.
  if (settings.look == ParticleLook::Confetti) half.y *= std::cos(radians * 1.7f);
  if (settings.look == ParticleLook::Streak) {
    // Brings the velocity into the viewer's axes and drops its depth, so a streak flying straight
    // at the viewer is not lengthened. At a speed of 10 across the view it grows by 0.6 in all.
    const Vec2 across = glm::inverse(list.viewpoint.rotation) * shown.velocity;
    const float speed = glm::length(across);
    if (speed > 0) heading = across / speed;
    half.x += speed * kStreakSeconds * 0.5f;
  }

  const Vec3 right = list.viewpoint.rotation * Vec3(heading * half.x, 0);
  // This is the heading turned by a quarter, so the quad stays a rectangle in the plane of the
  // view.
  const Vec3 up = list.viewpoint.rotation * Vec3(-heading.y * half.y, heading.x * half.y, 0);
  const Vec4 cell = settings.texture ? Vec4(0, 0, 1, 1) : ParticleArt::CellOf(settings.look);
  const std::uint32_t color = EffectColor(shown.color, settings.blend);
  // Left top, left bottom, right top, right bottom: the order in which a strip makes two triangles
  // of four corners.
  const EffectVertex quad[] = {{shown.position - right + up, {cell.x, cell.y}, color},
                               {shown.position - right - up, {cell.x, cell.w}, color},
                               {shown.position + right + up, {cell.z, cell.y}, color},
                               {shown.position + right - up, {cell.z, cell.w}, color}};
  list.AddStrip(quad);
}

}  // namespace dorvent::engine
