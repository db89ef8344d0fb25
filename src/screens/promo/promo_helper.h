#pragma once

#include "engine/namespace.h"

namespace dorvent::screens {

/// The menu's promotional slot: the native square advert, or else the SDK's cross-promotion.
/// Whatever covers the menu hides it when it opens, and shows it again when it closes.
class PromoHelper final {
 public:
  static void Show();
  static void Hide();
};

}  // namespace dorvent::screens
