/*
 * Translates slice target types to names and back through one table, in which a type's numeric
 * value is the index of its name. Both directions read that table, so a name produced here parses
 * back to the type it came from. They differ on bad input: an unknown value becomes "None", while
 * an unknown name gives no type at all.
 */
#include "core/targets/mission_slice_target_type.h"

#include <algorithm>
#include <iterator>

namespace dorvent::core {
namespace {

// Position alone ties a name to its type: "Apple" at index 2 belongs to value 2, and "Safecase" at
// 73 to the last. Inserting or removing an entry shifts the names after it, so the enum has to
// change in step. Spellings such as "Baquette" and "Throphy", the mixed case and the trailing
// underscores are part of what the parser compares; tidying one makes text with the old spelling
// fail to parse.
constexpr std::string_view kNames[] = {"None",
                                       "Anvil",
                                       "Apple",
                                       "block",
                                       "Brick",
                                       "cakeCylinder",
                                       "cards",
                                       "Cylinder",
                                       "diamond",
                                       "Dominos",
                                       "donutNew",
                                       "face",
                                       "lego",
                                       "LongFlatPlank",
                                       "M_Cake_",
                                       "M_Whipcream_",
                                       "Orange",
                                       "pipe",
                                       "plankLegs",
                                       "PlankRope",
                                       "Smiley",
                                       "SquarePlank",
                                       "Visuals_ApplePie_",
                                       "Visuals_Avocado_",
                                       "Visuals_Baquette_",
                                       "Visuals_Book_",
                                       "Visuals_BowlingBall_",
                                       "Visuals_BowlingPin_",
                                       "Visuals_Boxingbag_",
                                       "Visuals_Candybar_",
                                       "Visuals_Carrot_",
                                       "Visuals_Cheese_",
                                       "Visuals_CheeseBig_",
                                       "Visuals_ChessKing_",
                                       "Visuals_ChessPawn_",
                                       "Visuals_ChocolateBar_",
                                       "Visuals_ChupaChup_",
                                       "Visuals_ConstructionBeam_",
                                       "Visuals_Corn_",
                                       "Visuals_Croissant_",
                                       "Visuals_Cucumber_",
                                       "Visuals_DiamondRing_",
                                       "Visuals_Dice_",
                                       "Visuals_Doughnut_",
                                       "Visuals_FireHydrant_",
                                       "Visuals_Gum_",
                                       "Visuals_GummyBear_",
                                       "Visuals_Hotdog_",
                                       "Visuals_Key_",
                                       "Visuals_Lipstick_",
                                       "Visuals_Magnum_",
                                       "Visuals_MagnumVanile_",
                                       "Visuals_MailBox_",
                                       "Visuals_Oreo_",
                                       "Visuals_Pear_",
                                       "Visuals_Pineapple_",
                                       "Visuals_Popsicle_",
                                       "Visuals_Pudding_",
                                       "Visuals_RubiksCube_",
                                       "Visuals_Sandwhich_",
                                       "Visuals_Screwdriver_",
                                       "Visuals_Spaghetti_",
                                       "Visuals_Sponge_",
                                       "Visuals_Strawberry_",
                                       "Visuals_Sushi_",
                                       "Visuals_Throphy_",
                                       "Visuals_ToothBrush_",
                                       "Visuals_TrafficCone_",
                                       "Visuals_Watermelon_",
                                       "Visuals_Wrench_",
                                       "Money",
                                       "GoldBar",
                                       "Chest",
                                       "Safecase"};
// Stops the build if a name is added or left out without the count following. It compares lengths
// only, so two names in swapped places still pass.
static_assert(std::size(kNames) == kSliceTargetTypeCount);

}  // namespace

std::string_view SliceTargetTypeName(MissionSliceTargetType kind) {
  const int index = static_cast<int>(kind);
  // A value cast from outside the range, such as -1 or 74, falls back to entry 0 instead of
  // reading beyond the table.
  return kNames[index >= 0 && index < kSliceTargetTypeCount ? index : 0];
}

// "None" is a name like the others and parses to value 0, so a caller must tell that result apart
// from the nullopt of an unknown name.
std::optional<MissionSliceTargetType> ParseSliceTargetType(std::string_view name) {
  // The match is exact and case-sensitive: "Brick" is found, but "brick" is not, nor is
  // "Visuals_Key" without its last underscore.
  const auto found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) return std::nullopt;
  // The distance from the start is the type's value: "Brick" is four entries in, so it gives value
  // 4.
  return static_cast<MissionSliceTargetType>(found - std::begin(kNames));
}

}  // namespace dorvent::core
