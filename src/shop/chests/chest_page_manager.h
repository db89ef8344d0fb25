#pragma once

#include "engine/scene/component.h"
#include "shop/knives/items/page_scriptable_object.h"

namespace dorvent::shop {

class ProceduralElementsController;

/// Sizes the page of chests, and gives it a chest for each item, when it starts. Its object also
/// has the page's PageHandler and PageManager.
class ChestPageManager final : public Component {
 public:
  PageScriptableObject chestPage;
  Handle<ProceduralElementsController> pageSetup;

 private:
  void OnStart() override;
};

}  // namespace dorvent::shop
