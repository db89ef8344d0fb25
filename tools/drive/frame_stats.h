#pragma once

#include <vector>

#include "engine/data/json.h"

namespace dorvent::drive {

/// What frames have cost in real time, in milliseconds.
class FrameStats final {
 public:
  /// `loading` if the frame went to building a level.
  void AddUpdate(float milliseconds, bool loading);
  void AddRender(float milliseconds, int drawCalls, int triangles);

  /// The figures since the last call; draw calls and triangles are the most of any frame.
  Json Take();

 private:
  std::vector<float> updates_;
  std::vector<float> renders_;
  int drawCalls_ = 0;
  int triangles_ = 0;
  float load_ = 0;
  bool loading_ = false;
};

}  // namespace dorvent::drive
