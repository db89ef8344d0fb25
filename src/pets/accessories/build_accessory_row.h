#pragma once

#include "pets/accessories/avatar_v2_accessory_controller.h"
#include "pets/catalogue/pet_catalogue.h"
#include "pets/tutorials/avatar_accessory_tutorial.h"

namespace dorvent::pets::avatar_v2 {

/// The row, and the offer's parts for the accessory tutorial.
struct AccessoryParts {
  Handle<AvatarV2AccessoryController> controller;
  /// Rests with its right edge at x 1060 of its holder.
  Handle<Object> row;
  Handle<ui::Text> getLabel;
  Handle<Object> videoIcon;
};

/// Fills the accessory row of the pet screen, its first item standing for none, and puts the
/// offer of a locked accessory over the rest of the screen.
AccessoryParts BuildAccessories(Object& canvas, Object& row, const PetCatalogue& catalogue,
                                Handle<UnlockPopUp> unlockPopUp);

/// The guide to the first accessory, with a hand that follows the first item of the row and one
/// over the offer's button; the feed buttons are kept from taps meanwhile.
AvatarAccessoryTutorial& BuildAccessoryTutorial(Object& canvas, const AccessoryParts& parts,
                                                Handle<ui::Button> feed, Handle<ui::Button> special,
                                                Handle<Object> exit);

}  // namespace dorvent::pets::avatar_v2
