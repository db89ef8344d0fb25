#pragma once

#include "engine/async/callbacks.h"

namespace dorvent::screens {

class MainScreenRemakeUIButton;

// The menu's tabs, whichever bar carries them. The plain classic menu has none, and there all of
// this does nothing.

enum class MenuTab { Knives, Home, Trails };

inline constexpr float kTabBarHeight = 160;

/// Makes a tab lead to a page, for as long as `owner` lives. A tab that leads nowhere is not shown.
/// False if there is no bar, so that the page needs an entrance and a way out of its own.
///
///     BindTab(MenuTab::Knives, shop, [&shop] { shop.Open(); }, [&shop] { shop.Close(); });
bool BindTab(MenuTab tab, const Owner& owner, Action open, Action close);
/// For a page that turns out to be switched off after it was bound.
void SetTabAvailable(MenuTab tab, bool available);
/// The notification dot.
void SetTabMark(MenuTab tab, bool marked);
/// As a click on it would.
void OpenTab(MenuTab tab);
/// Null if there is no bar.
Handle<MainScreenRemakeUIButton> FindTab(MenuTab tab);

/// How many units at the bottom of the menu the banner and the bar, with its raised tab, take up.
float MenuBottomClearance();

}  // namespace dorvent::screens
