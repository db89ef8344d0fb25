#pragma once

#include <string>

namespace dorvent::core {

/// One entry of the save document.
struct SaveDataHolder {
  std::string name;
  std::string jsondata;  ///< Compact JSON.
};

/// Whatever takes part in the save document. See core/save/save_list.cpp.
class ISaveDataHolderJson {
 public:
  virtual ~ISaveDataHolderJson() = default;

  virtual SaveDataHolder GetMyData() const = 0;
  /// Tells no subscriber. Throws DataError, and then changes nothing, if the entry is damaged.
  virtual void SetMyData(const SaveDataHolder& loadedData) = 0;
  /// Back to a new player's state. Tells no subscriber.
  virtual void ResetMyData() = 0;
};

}  // namespace dorvent::core
