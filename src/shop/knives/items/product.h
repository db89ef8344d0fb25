#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/callbacks.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

namespace dorvent::core {
class IntValue;
}

namespace dorvent::shop {

enum class UnlockType {
  CurrencyUnlock,  ///< Bought with coins, from its tile.
  CustomUnlock,    ///< Granted by another feature.
};

/// How a model stands before the icon generator's camera.
struct IconPose {
  Vec3 position;
  Vec3 eulerAngles;
};

/// Something in a shop, as the page views see it.
class IProduct {
 public:
  virtual ~IProduct() = default;

  virtual int item_ID() const = 0;
  /// The key of its translated name.
  virtual const std::string& myName() const = 0;
  virtual int myPrice() const = 0;
  /// Null until an IconGenerator has made it.
  virtual std::shared_ptr<RenderTexture> myIcon() const = 0;
  virtual void SetMyIcon(std::shared_ptr<RenderTexture> texture) = 0;
  /// Like the model, in gold if that skin is owned and gold skins are on.
  virtual const ui::Sprite& MyIconSprite() const = 0;
  virtual const Template& myGameObject() const = 0;
  virtual Callbacks<>& myOnClickedAction() = 0;
  virtual UnlockType MyUnlockedType() const = 0;
  /// Holds the ID of whatever is selected in its place.
  virtual core::IntValue* SelectedItem() const = 0;
  virtual bool Unlocked() const = 0;
  virtual void SetUnlocked(bool value) = 0;
  /// Affordable and not owned yet, as of the shop's last refresh.
  virtual bool Buyable() const = 0;
  virtual void SetBuyable(bool value) = 0;
  /// Grants it for nothing, and selects it.
  virtual void Unlock() = 0;
  /// Selects it, paying first unless it is owned. Does nothing if the balance is short.
  virtual void Buy() = 0;
  virtual IconPose GetMyRotPos() const = 0;
};

using ProductPtr = std::shared_ptr<IProduct>;
using Products = std::vector<ProductPtr>;

/// Whether a press on its tile would buy it now.
bool IsAffordable(const IProduct& product);

}  // namespace dorvent::shop
