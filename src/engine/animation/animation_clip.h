#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"

namespace dorvent::engine {

/// Keyframed movement for an Animator, with times in seconds. A part is a descendant of the
/// animator's object, by name; "" is that object itself. Parts move relative to their rest pose,
/// so one clip suits any model that has the parts. Several tracks of one property add up.
///
///     AnimationClip(0.4f)
///         .Scale("Body", {{0, 1}, {0.1f, 1.3f, Ease::OutQuad}, {0.4f, 1, Ease::OutBounce}})
///         .Turn("Lid", kRight, {{0.1f, 0}, {0.3f, -110}})
///         .Channel("glow", {{0, 0}, {0.4f, 1}})
///         .Event(0.1f, "OnPop")
class AnimationClip final {
 public:
  enum class Property { Position, Rotation, Scale, Channel };

  struct Track {
    Property property;
    std::string name;  ///< Of the part or the channel.
    Curve3 curve;      ///< A channel's value is in x.
  };

  struct TimedEvent {
    float time;
    std::string name;
  };

  /// With no tracks, a clip holds the rest pose.
  explicit AnimationClip(float length = 1);

  AnimationClip& Loop();

  /// An offset added to the local position.
  AnimationClip& Position(std::string part, Curve3 offset);
  AnimationClip& Slide(std::string part, Vec3 direction, const Curve& distance);
  /// Euler angles about the part's own axes; they may go beyond a full turn.
  AnimationClip& Rotation(std::string part, Curve3 degrees);
  /// `axis` is kRight, kUp or kForward.
  AnimationClip& Turn(std::string part, Vec3 axis, const Curve& degrees);
  /// A factor on the local scale, for each axis or for all alike. Scale 0 hides a part.
  AnimationClip& Stretch(std::string part, Curve3 factors);
  AnimationClip& Scale(std::string part, const Curve& factor);
  /// A named number for anything else, such as an alpha; see Animator::BindChannel.
  AnimationClip& Channel(std::string name, const Curve& value);
  /// Raised each time playback passes `time`, 0 and the length included; see Animator::OnEvent.
  AnimationClip& Event(float time, std::string name);

  float length() const { return length_; }
  bool loops() const { return loops_; }
  const std::vector<Track>& tracks() const { return tracks_; }
  /// In order of time.
  const std::vector<TimedEvent>& events() const { return events_; }

 private:
  AnimationClip& AddTrack(Property property, std::string name, Curve3 curve);

  float length_;
  bool loops_ = false;
  std::vector<Track> tracks_;
  std::vector<TimedEvent> events_;
};

}  // namespace dorvent::engine
