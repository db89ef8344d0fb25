#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace dorvent::engine {

/// Numbered weights from 0 to 100, each of which moves some rigid parts from their rest pose
/// toward a pose of its own: a face's eyelids, or a mouth that smiles, made of whole solids.
///
///     auto& shapes = head.Add<ShapeChannels>();
///     const int lids = shapes.AddChannel({{.part = "LidL", .degrees = {80, 0, 0}}});
///     shapes.SetWeight(lids, 100);  // shut
///
/// A part is a descendant of the component's object, by name; its rest pose is taken when it is
/// first posed. Where channels share a part, their offsets add up and their turns and scales
/// compound.
class ShapeChannels final : public Component {
 public:
  struct Key {
    std::string part;
    Vec3 offset{0};   ///< Added to the local position at full weight.
    Vec3 degrees{0};  ///< Euler angles about the part's own axes at full weight.
    Vec3 scale{1};    ///< A factor on the local scale at full weight.
  };

  static constexpr float kFullWeight = 100;

  /// Returns the channel's index: 0 for the first, and one more for each after it.
  int AddChannel(std::vector<Key> keys);
  int channelCount() const { return static_cast<int>(channels_.size()); }

  /// Clamped to [0, 100]. An index that names no channel is ignored.
  void SetWeight(int index, float weight);
  /// 0 for an index that names no channel.
  float weight(int index) const;

 private:
  struct Channel {
    std::vector<Key> keys;
    float weight = 0;
  };

  struct Part {
    std::string name;
    Handle<Object> object;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  void Pose();
  Part* FindPart(const std::string& name);

  std::vector<Channel> channels_;
  std::vector<Part> parts_;
};

}  // namespace dorvent::engine
