#pragma once

#include <string>

namespace dorvent::platform {

/// The defaults describe the simulated device.
struct DeviceFacts {
  std::string language = "en";  ///< The system's, as a lower-case ISO 639 code.
  int memoryMegabytes = 4096;
  int processorCount = 8;
  std::string graphicsName = "Simulated";
  bool isAndroid = false;
};

/// All but the graphics name, which only a Window knows.
DeviceFacts ReadDeviceFacts();

}  // namespace dorvent::platform
