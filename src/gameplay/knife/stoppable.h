#pragma once

namespace dorvent::gameplay {

/// A moving part of the knife, which a tap sets going and a landing stops.
class IStoppable {
 public:
  virtual void Stop() = 0;
  virtual void Go() = 0;

 protected:
  ~IStoppable() = default;
};

}  // namespace dorvent::gameplay
