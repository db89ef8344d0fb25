#pragma once

#include <functional>
#include <vector>

#include "engine/geometry/modelling/gauge.h"
#include "engine/geometry/modelling/values.h"

namespace dorvent::engine::modelling {

/// A base colour under layers of pattern.
class Paint final {
 public:
  explicit Paint(Color base = kWhite) : base_(base) {}
  /// Reads a colour, or a list of a colour and then its layers. Throws DataError.
  Paint(const Json& description, const Values& values);

  Color At(const Spot& spot) const;

  Color base() const { return base_; }
  bool plain() const { return layers_.empty(); }
  /// Whether it has more than fades, which the colours of vertices can carry.
  bool patterned() const { return patterned_; }
  bool usesDepth() const { return usesDepth_; }

 private:
  struct Layer {
    Color color;
    std::function<float(const Spot&)> coverage;
    std::vector<Zone> limits;
    Vec2 wobble;  ///< How far the pattern strays, and the length of its waves.
  };

  void AddLayer(const Json& description, const Values& values);

  Color base_;
  std::vector<Layer> layers_;
  bool patterned_ = false;
  bool usesDepth_ = false;
};

}  // namespace dorvent::engine::modelling
