/*
 * Keeps one button per name and hands them to the menu's screen; a replaced button moves to the
 * end.
 */
#include "corvane/debug_menu.h"

#include "corvane/screens/screens.h"
#include "corvane/stand_in.h"

namespace dorvent::corvane {

void DebugMenu::SetButton(Entry entry) {
  std::erase_if(entries_, [&](const Entry& old) { return old.name == entry.name; });
  entries_.push_back(std::move(entry));
}

void DebugMenu::Show() {
  if (sdk_.modal.isOpen()) return;
  // Buttons of destroyed owners must go before the view is built from the list.
  std::erase_if(entries_, [](const Entry& entry) { return !entry.owner.alive(); });
  BuildDebugMenu(sdk_.modal.Open("Debug"), sdk_.cohort.name(), entries_, sdk_.modal.Closer());
}

}  // namespace dorvent::corvane
