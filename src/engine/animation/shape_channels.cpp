/*
 * Poses rigid parts from channel weights. Setting a weight rebuilds the parts' local poses from
 * their stored rest poses and all channels together, so changes do not accumulate, and whatever
 * else moved a part is overwritten.
 */
#include "engine/animation/shape_channels.h"

#include <algorithm>
#include <cmath>

namespace dorvent::engine {

int ShapeChannels::AddChannel(std::vector<Key> keys) {
  channels_.push_back({std::move(keys)});
  return channelCount() - 1;
}

void ShapeChannels::SetWeight(int index, float weight) {
  if (index < 0 || index >= channelCount()) return;
  // std::clamp would let NaN through and into the poses.
  const float clamped = std::isnan(weight) ? 0 : std::clamp(weight, 0.0f, kFullWeight);
  // The first call goes on even at an unchanged weight of 0, because Pose is what records the rest
  // poses.
  if (channels_[index].weight == clamped && !parts_.empty()) return;
  channels_[index].weight = clamped;
  Pose();
}

float ShapeChannels::weight(int index) const {
  if (index < 0 || index >= channelCount()) return 0;
  return channels_[index].weight;
}

void ShapeChannels::Pose() {
  // Every part that any channel moves, with its rest pose, before the first is moved.
  for (const Channel& channel : channels_) {
    for (const Key& key : channel.keys)
      FindPart(key.part);
  }
  for (Part& part : parts_) {
    if (!part.object) continue;
    Vec3 position = part.position;
    Quat rotation = part.rotation;
    Vec3 scale = part.scale;
    for (const Channel& channel : channels_) {
      const float t = channel.weight / kFullWeight;
      for (const Key& key : channel.keys) {
        if (key.part != part.name) continue;
        position += key.offset * t;
        rotation = rotation * Euler(key.degrees * t);
        // Two channels with scale 2, both at weight 50, give 1.5 each and 2.25 together.
        scale *= Lerp(Vec3(1), key.scale, t);
      }
    }
    part.object->SetLocalPosition(position).SetLocalRotation(rotation).SetLocalScale(scale);
  }
}

// A miss is stored too, so the name is not searched for again, even if such an object is added
// later. The returned pointer holds only until another part is added.
ShapeChannels::Part* ShapeChannels::FindPart(const std::string& name) {
  const auto known = std::ranges::find(parts_, name, &Part::name);
  if (known != parts_.end()) return &*known;
  const Handle<Object> found = object().FindDescendant(name);
  if (!found) {
    // A model may lack a part that others with the same channels have.
    parts_.push_back({name, nullptr, {}, {}, {}});
  } else {
    parts_.push_back(
        {name, found, found->localPosition(), found->localRotation(), found->localScale()});
  }
  return &parts_.back();
}

}  // namespace dorvent::engine
