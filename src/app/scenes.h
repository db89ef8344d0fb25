#pragma once

namespace dorvent::app {

// Each calls the features' builders in order, and holds no logic of its own.

void BuildLoaderScene();
void BuildGameScene();

}  // namespace dorvent::app
