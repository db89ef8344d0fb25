#pragma once

class btCollisionDispatcher;

namespace dorvent::engine {

/// Has the dispatcher make the contacts of a hull with a box, a sphere, a capsule or another hull,
/// such as those of a loose piece on the course, with one distance query a step. Bullet's own test
/// of convex pairs makes two, a check for overlap and then the distance, which made it the largest
/// cost of a step with many loose pieces. Other pairs keep Bullet's tests.
void UseConvexContacts(btCollisionDispatcher& dispatcher);

}  // namespace dorvent::engine
