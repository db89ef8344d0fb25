#pragma once

#include <string_view>

/// What the knife makes of an object that it touches. A tag goes on the object with the collider.
namespace dorvent::gameplay::tags {

inline constexpr std::string_view kPlayer = "Player";
/// Sliceable. It becomes untagged when it is cut.
inline constexpr std::string_view kKnifeTarget = "KnifeTarget";
/// The blade sticks in it. Every platform and wall of the course is one.
inline constexpr std::string_view kSafeSpot = "SafeSpot";
inline constexpr std::string_view kFinish = "SafeSpot_Finish";
/// Stops the knife's flip without holding it.
inline constexpr std::string_view kInvisibleFinish = "SafeSpot_Finish_Invisible";
inline constexpr std::string_view kGroundDeath = "Ground_Death";
inline constexpr std::string_view kObstacle = "Obstacle";

// Parts of the bonus modes.
inline constexpr std::string_view kKnivesThrowTarget = "KnivesThrowTarget";
inline constexpr std::string_view kRope = "Rope";
inline constexpr std::string_view kWheelPart = "WheelPart";
inline constexpr std::string_view kFlyingChest = "FlyingChest";
inline constexpr std::string_view kAlternativeTp = "AlternativeTp";
inline constexpr std::string_view kAddKnife = "AddKnife";

}  // namespace dorvent::gameplay::tags

/// Designer marks, carried by a Taggable.
namespace dorvent::gameplay::marks {

/// Either, on a target or above it: quick cuts here make the knife drop straight down.
inline constexpr std::string_view kVerticalityChunk = "VerticalityChunk";
inline constexpr std::string_view kMiniVerticality = "MiniVerticality";
/// On a target itself: it is hit, but stays whole.
inline constexpr std::string_view kNoCutSeparate = "NoCutSeparate";

}  // namespace dorvent::gameplay::marks
