#pragma once

#include "engine/math/color.h"

namespace dorvent::engine::ui {

inline constexpr Color kInk = Color::Hex(0x22305a);    ///< Outlines, bars, dimming, text on panels.
inline constexpr Color kBlue = Color::Hex(0x3d7bff);   ///< Go on, navigate.
inline constexpr Color kGreen = Color::Hex(0x3ecf5b);  ///< Buy, confirm.
inline constexpr Color kAmber = Color::Hex(0xffb020);  ///< Rewarded video, with the video icon.
inline constexpr Color kGold = Color::Hex(0xffd23f);   ///< Coins, highlights.
inline constexpr Color kRed = Color::Hex(0xff3b5c);    ///< Danger, notification dots.
inline constexpr Color kMist = Color::Hex(0xdfe6f5);   ///< Locked tiles, wells in a panel.
inline constexpr Color kCream = Color::Hex(0xfff3cf);  ///< Owned tiles.
inline constexpr Color kSlate = Color::Hex(0xa5b1d2);  ///< Silhouettes, quiet text and buttons.
inline constexpr Color kViolet = Color::Hex(0x7b5cff);
inline constexpr Color kSky = Color::Hex(0x35c2ff);
inline constexpr Color kOrange = Color::Hex(0xff8a3d);

}  // namespace dorvent::engine::ui
