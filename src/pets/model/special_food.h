#pragma once

namespace dorvent::pets::special_food {

// What the special food's videos owe the pet: a batch from the moment its video is watched until
// its last item has been eaten. It is kept in the save, so that neither a kill nor a screen closed
// in the middle of a batch takes any of it away; the screen that shows the pet feeds what is owed
// whenever it opens.

/// A video was watched: one batch more is owed, and saved at once.
void Grant();
bool IsOwed();
/// The items of the first batch owed that have been eaten.
int Eaten();
/// Counts an item of the batch as eaten; called before the pet eats it, which may save.
void CountEaten();
/// The first batch owed has been eaten, or, with `all`, every batch is over because the pet can
/// eat no more. Saved.
void EndBatch(bool all);

}  // namespace dorvent::pets::special_food
