/*
 * Switches the object's children on and off; `visited` keeps the start from hiding them when
 * ActivateMe came first.
 */
#include "core/activation/activatable.h"

#include "core/objects/hierarchy.h"

namespace dorvent::core {

void ActivateDeactivateMe::ActivateMe() {
  visited = true;
  SetChildrenActive(object(), true);
}

void ActivateDeactivateMe::DeactivateMe() {
  SetChildrenActive(object(), false);
}

void ActivateDeactivateMe::OnStart() {
  if (!visited) DeactivateMe();
}

}  // namespace dorvent::core
