#pragma once

#include <vector>

#include "engine/render/particle_settings.h"
#include "engine/render/visual.h"

namespace dorvent::engine {

/// Emits and shows particles, which vanish when it is disabled. It draws on CosmeticRng only.
///
///     object.Add<ParticleSystem>(ParticleSettings{
///         .burst = 12, .gravity = 20, .look = ParticleLook::Droplet, .colors = {juice}});
class ParticleSystem final : public Visual {
 public:
  explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

  ParticleSettings settings;
  bool emitting = true;  ///< While off, playing makes no new particles; Emit still does.

  // These three also reach the systems on the objects beneath this one.

  /// Starts a round, whose burst comes at the end of this frame's updates.
  void Play();
  /// Ends the round; the particles live out their lives.
  void Stop();
  void Clear();

  /// At once, from where the object is now.
  void Emit(int count);

  /// Within a round, or with particles left.
  bool playing() const { return running_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void AddTo(DrawList& list) const override;
  void CopyLookTo(Object& copy) const override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 axis;  ///< What a solid one tumbles about.
    float angle = 0;
    float spin = 0;
    float size = 0;
    float age = 0;
    float lifetime = 0;
    Color color;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void BeginRound();
  void Move(float seconds);
  void RunRound(float seconds);
  /// `back` is from the object to where this one starts, in world space.
  void Spawn(Vec3 back);
  /// The particle in world space, with the size and colour of its age.
  Particle Shown(Particle particle, const Mat4& toWorld) const;
  void AddSolid(DrawList& list, const Particle& shown) const;
  void AddFlat(DrawList& list, const Particle& shown) const;

  std::vector<Particle> particles_;
  bool running_ = false;
  bool burstDue_ = false;
  float roundTime_ = 0;
  float owed_ = 0;  ///< The fraction of a particle that the rates have earned.
  std::optional<Vec3> lastPosition_;
};

}  // namespace dorvent::engine
