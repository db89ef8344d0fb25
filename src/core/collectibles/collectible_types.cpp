/*
 * Turns a pickup's type into the path of its model, through a table indexed by the enumerator's
 * number.
 */
#include "core/collectibles/collectible_types.h"

#include <array>
#include <string_view>

namespace dorvent::core {

std::string CollectibleModel(CollectibleTypes type) {
  // The names stand in the enumerators' order: Candy is 1, so it gives "pickups/candy". A new
  // enumerator needs its name at the same position; at() throws for a number outside the table.
  static constexpr std::array<std::string_view, kCollectibleTypeCount> kFiles = {
      "sun",         "candy",     "star",       "cake",          "cupcake",  "ice_cream",
      "gingerbread", "beachball", "bell",       "diamond",       "donut",    "gift",
      "honey",       "pizza",     "watermelon", "chestroom_key", "letter_a", "letter_b",
      "letter_c",    "letter_d",  "letter_e",   "letter_f",      "letter_i", "letter_k",
      "letter_l",    "letter_n",  "letter_s",   "follower_knife"};
  return std::string("pickups/").append(kFiles.at(static_cast<std::size_t>(type)));
}

}  // namespace dorvent::core
