/*
 * Gives tiles their shared placement: the anchor becomes a single point of the page with no offset
 * from it, and sizing goes to a separate picture rectangle only if one has been set.
 */
#include "shop/knives/views/page_item.h"

#include "engine/ui/rect.h"

namespace dorvent::shop {

ui::Rect& PageItem::MyRectTransform() const {
  return ui::RectOf(object());
}

ui::Rect& PageItem::MyProceduralImageRectTransform() const {
  return myProceduralImageRectTransform ? *myProceduralImageRectTransform : MyRectTransform();
}

void PageItem::SetMyAnchors(float xMin, float yMin, const std::string& element) {
  MyRectTransform().SetAnchor({xMin, yMin}).SetAnchoredPosition({});
  object().SetName(
      fmt::format("{0} <NamedAssignedAnchor | real anchor > ({1:.2f}, {2:.2f}) ({1:.2f}, {2:.2f})",
                  element, xMin, yMin));
}

}  // namespace dorvent::shop
