/*
 * Follows colliders through a step and turns their overlaps into enter, stay and exit events. Move
 * and SetMotion mark entries and list them in moved_; FinishStep looks for new overlaps of those
 * alone, reviews the old ones, and then makes each listed entry's present pose the start of the
 * next step. Solids and triggers lie in two dense vectors, with slots_ giving the place of each
 * id, so adding or removing an entry can invalidate references to others.
 */
#include "engine/physics/collider_set.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace dorvent::engine {
namespace {

using Entry = ColliderSet::Entry;

/// Between two tested poses no point travels farther than this, unless the shapes are farther
/// apart than that.
constexpr float kFinestSpacing = 0.04f;
// Past a travel of 100 * 0.04 = 4 the spacing grows instead of the count: a travel of 10 is tested
// every 0.1.
constexpr int kMaxPosesPerStep = 100;

/// How far turning can have carried any of its points.
float Swing(const Entry& entry) {
  // The turn since the start of the step. The length of its vector part is the sine of half the
  // angle, clamped because rounding above 1 would make asin return NaN. A quarter turn with a
  // reach of 1 gives 2 * 0.785 * 1 = 1.57.
  const Quat turn = entry.pose.rotation * glm::conjugate(entry.from.rotation);
  const float halfAngle = std::asin(Clamp01(glm::length(Vec3(turn.x, turn.y, turn.z))));
  return 2 * halfAngle * entry.shape->reach();
}

bool MayMeet(const Entry& a, const Entry& b) {
  // Unequal ids also rule out two pieces of scenery.
  return (a.meets & b.layer) != 0 && a.bodyId != b.bodyId;
}

/// Two solids that the solver leaves alone, one of which wants to hear of the other.
bool MayTouchFixed(const Entry& a, const Entry& b) {
  return !a.trigger && !b.trigger && a.fixed && b.fixed &&
         (a.kinematicContacts || b.kinematicContacts) && MayMeet(a, b);
}

/// When in this step the two first overlapped, as a fraction of it.
std::optional<float> FirstOverlap(const Entry& a, const Entry& b) {
  // Only relative movement counts, so two that shift alike without turning have a travel of zero.
  const Vec3 shift = (a.pose.position - a.from.position) - (b.pose.position - b.from.position);
  const float travel = glm::length(shift) + Swing(a) + Swing(b);
  const float shortestStride = std::max(kFinestSpacing, travel / kMaxPosesPerStep);

  // Steps forward by the gap found, since the two cannot meet before covering it. With a travel of
  // 1, a gap of 0.3 at 0.04 leads on to 0.34, while a gap of 0.97 ends the search, as 0.04 + 0.97
  // is more than 1. With no travel the first test is at time 1, which also avoids dividing by
  // zero.
  for (float covered = shortestStride;;) {
    const float time = covered < travel ? covered / travel : 1;
    const PlacedShape placedA{*a.shape, Between(a.from, a.pose, time)};
    const std::optional<Gap> gap = placedA.GapTo({*b.shape, Between(b.from, b.pose, time)});
    if (!gap) return time;
    if (time == 1 || covered + gap->distance > travel) return std::nullopt;
    covered += std::max(gap->distance, shortestStride);
  }
}

}  // namespace

void ColliderSet::Put(Entry entry) {
  const bool reports = entry.kinematicContacts;
  const bool listed = std::ranges::find(reporters_, entry.id) != reporters_.end();
  if (reports && !listed) reporters_.push_back(entry.id);
  if (!reports && listed) std::erase(reporters_, entry.id);

  std::vector<Entry>& list = listOf(entry.trigger);
  // The index is the place that push_back fills below. An id already present must keep its trigger
  // flag, because its index counts in the list of that flag; a collider is removed before it
  // switches.
  const auto [slot, added] = slots_.try_emplace(entry.id, Slot{entry.trigger, list.size()});
  if (added) {
    list.push_back(std::move(entry));
  } else {
    // The id may already be in moved_. Losing the mark would let Move list it twice.
    entry.moved = list[slot->second.index].moved;
    list[slot->second.index] = std::move(entry);
  }
}

void ColliderSet::Move(ColliderId id, const Pose& pose, bool continuous) {
  Entry& entry = at(id);
  // A jump goes on even to the same pose, so that an entry just replaced gets its bounds and is
  // tested again.
  if (continuous && pose == entry.pose) return;
  if (!std::exchange(entry.moved, true)) moved_.push_back(id);
  entry.pose = pose;
  entry.bounds = entry.placed().bounds();
  if (continuous) {
    // A turning point leaves the line between its two ends by less than a quarter of its way.
    const Vec3 bulge(Swing(entry) / 4);
    Bounds bounds = entry.bounds;
    // Includes what was swept before, as an entry may move several times in a step.
    bounds.Include(entry.swept);
    entry.swept = {bounds.min - bulge, bounds.max + bulge};
  } else {
    // With no way behind it, a jump adds no travel of its own to FirstOverlap.
    entry.from = pose;
    entry.swept = entry.bounds;
  }
}

void ColliderSet::SetMotion(ColliderId id, bool fixed, bool kinematicContacts) {
  Entry& entry = at(id);
  // Read before the entry is updated, so that one that stops reporting still has its contacts
  // reviewed. Any other reporter counts too, since this entry may now begin or cease to touch it.
  const bool concernsContacts = kinematicContacts || entry.kinematicContacts || !reporters_.empty();
  entry.fixed = fixed;
  entry.kinematicContacts = kinematicContacts && !entry.trigger;
  // Erased first so that the id is never listed twice.
  std::erase(reporters_, id);
  if (entry.kinematicContacts) reporters_.push_back(id);
  if (concernsContacts && !std::exchange(entry.moved, true)) moved_.push_back(id);
}

void ColliderSet::Remove(ColliderId id) {
  const auto found = slots_.find(id);
  if (found == slots_.end()) return;
  const Slot slot = found->second;
  std::vector<Entry>& list = listOf(slot.trigger);
  // The last entry fills the hole: removing index 1 of 4 moves entry 3 to place 1. If the removed
  // entry is itself the last, this writes its own slot, which is erased below.
  slots_[list.back().id] = slot;
  std::swap(list[slot.index], list.back());
  if (list.back().moved) std::erase(moved_, id);
  list.pop_back();
  slots_.erase(id);
  std::erase(reporters_, id);
  // No Exit is told for these. Left in place, they would make at() throw in the next review, as
  // would an id left in moved_.
  std::erase_if(overlaps_, [id](const Overlap& overlap) {
    return overlap.pair.first == id || overlap.pair.second == id;
  });
}

Collider* ColliderSet::Find(ColliderId id) const {
  const auto found = slots_.find(id);
  if (found == slots_.end()) return nullptr;
  return (found->second.trigger ? triggers_ : solids_)[found->second.index].collider;
}

std::vector<const Entry*> ColliderSet::Near(const Bounds& bounds, LayerMask layers,
                                            bool withTriggers) const {
  std::vector<const Entry*> near;
  const auto gather = [&](const std::vector<Entry>& list) {
    for (const Entry& entry : list) {
      // Tests the swept bounds, so a collider also counts where it passed earlier in the step.
      if (Intersect(bounds, entry.swept) && (entry.layer & layers) != 0) near.push_back(&entry);
    }
  };
  gather(solids_);
  if (withTriggers) gather(triggers_);
  // Remove swaps entries about, so list order says nothing of age.
  std::ranges::sort(near, {}, &Entry::id);
  return near;
}

std::vector<ColliderSet::OverlapEvent> ColliderSet::FinishStep() {
  // New overlaps are appended behind the old ones, where TryPair also finds those added earlier in
  // this call. They are then split off, so that the review does not judge them in the step that
  // found them.
  const std::ptrdiff_t oldCount = std::ssize(overlaps_);
  for (const ColliderId id : moved_) {
    const Entry& mover = at(id);
    FindNewOverlaps(mover, triggers_);
    if (mover.trigger) {
      FindNewOverlaps(mover, solids_);
    } else if (mover.fixed) {
      FindNewSolidOverlaps(mover);
    }
  }
  std::vector<Overlap> begun(overlaps_.begin() + oldCount, overlaps_.end());
  overlaps_.resize(oldCount);
  // Ties in time are settled by the ids, which keeps the order independent of that in moved_.
  std::ranges::sort(begun, {},
                    [](const Overlap& overlap) { return std::tie(overlap.began, overlap.pair); });

  std::vector<OverlapEvent> events;
  ReviewOverlaps(events);
  for (const Overlap& overlap : begun) {
    // An overlap that was over before the step ended still gets both events here; its Exit comes
    // from the next review.
    events.push_back({OverlapEvent::Kind::Enter, overlap.pair, overlap.solid});
    events.push_back({OverlapEvent::Kind::Stay, overlap.pair, overlap.solid});
    overlaps_.push_back(overlap);
  }

  for (const ColliderId id : moved_) {
    Entry& entry = at(id);
    entry.moved = false;
    entry.from = entry.pose;
    entry.swept = entry.bounds;
  }
  moved_.clear();
  return events;
}

Entry& ColliderSet::at(ColliderId id) {
  const Slot slot = slots_.at(id);
  return listOf(slot.trigger)[slot.index];
}

void ColliderSet::ReviewOverlaps(std::vector<OverlapEvent>& events) {
  // A pair that is not fresh and has not moved lasts without a distance query. For the rest, a
  // missing gap means that they still overlap.
  std::vector<Overlap> lasting;
  for (const Overlap& overlap : overlaps_) {
    const Entry& a = at(overlap.pair.first);
    const Entry& b = at(overlap.pair.second);
    // A fresh overlap may have been over by the end of the step that found it, and a body may
    // have stopped being kinematic.
    const bool inDoubt = overlap.fresh || a.moved || b.moved;
    const bool mayMeet = overlap.solid ? MayTouchFixed(a, b) : MayMeet(a, b);
    const bool lasts = !inDoubt || (mayMeet && !a.placed().GapTo(b.placed()));
    const auto kind = lasts ? OverlapEvent::Kind::Stay : OverlapEvent::Kind::Exit;
    events.push_back({kind, overlap.pair, overlap.solid});
    if (lasts) lasting.push_back({.pair = overlap.pair, .solid = overlap.solid, .fresh = false});
  }
  overlaps_ = std::move(lasting);
}

void ColliderSet::FindNewOverlaps(const Entry& mover, const std::vector<Entry>& others) {
  // The mover may be in this list itself; MayMeet turns it away because its body id equals its
  // own.
  for (const Entry& other : others) {
    TryPair(mover, other, /*solid=*/false);
  }
}

void ColliderSet::FindNewSolidOverlaps(const Entry& mover) {
  // A pair needs at least one reporter, so a mover that does not report is tried against the few
  // that do instead of every solid.
  if (mover.kinematicContacts) {
    for (const Entry& other : solids_) {
      TryPair(mover, other, /*solid=*/true);
    }
  } else {
    for (const ColliderId id : reporters_) {
      TryPair(mover, at(id), /*solid=*/true);
    }
  }
}

void ColliderSet::TryPair(const Entry& mover, const Entry& other, bool solid) {
  // The cheap box test comes first, as FirstOverlap may need many distance queries.
  if (!Intersect(mover.swept, other.swept)) return;
  if (solid ? !MayTouchFixed(mover, other) : !MayMeet(mover, other)) return;
  // When both have moved, the pair is the older one's to test.
  if (other.moved && other.id < mover.id) return;
  // Smaller id first, so that a pair has one key whichever of the two moved.
  const IdPair pair{std::min(mover.id, other.id), std::max(mover.id, other.id)};
  if (std::ranges::find(overlaps_, pair, &Overlap::pair) != overlaps_.end()) return;
  if (const std::optional<float> began = FirstOverlap(mover, other)) {
    overlaps_.push_back({.pair = pair, .began = *began, .solid = solid});
  }
}

}  // namespace dorvent::engine
