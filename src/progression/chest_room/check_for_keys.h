#pragma once

#include "core/values/value_asset.h"
#include "engine/async/callbacks.h"
#include "engine/scene/component.h"

namespace dorvent::progression {

/// Opens a page of chests, through its listeners, whenever it is enabled while all three keys of
/// `chestKeys` are held.
class CheckForKeys final : public Component {
 public:
  static constexpr int kFullKeys = 3;

  core::IntValue* chestKeys = nullptr;
  Callbacks<> ONChestPageOpen;

 private:
  void OnEnable() override;
};

}  // namespace dorvent::progression
