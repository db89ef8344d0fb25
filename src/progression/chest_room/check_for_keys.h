#pragma once

#include "core/values/value_asset.h"
#include "engine/async/callbacks.h"
#include "engine/scene/component.h"

namespace dorvent::progression {

/// Opens a page of chests, through its listeners, whenever it is enabled while all the keys that
/// `chestKeys` can count are held.
class CheckForKeys final : public Component {
 public:
  core::IntValue* chestKeys = nullptr;
  Callbacks<> ONChestPageOpen;

 private:
  void OnEnable() override;
};

}  // namespace dorvent::progression
