#include "engine/physics/sorted_broadphase.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <LinearMath/btAabbUtil2.h>

namespace dorvent::engine {
namespace {

/// Another axis is sorted by only once the middles spread this much more along it, so that a scene
/// spread about as much along two axes does not switch between them.
constexpr double kSpreadToSwitchAxis = 1.5;
/// More solids than this added to a set since it was last sorted are sorted in from scratch.
constexpr int kFewAdded = 8;
/// Two sets are swept along together once more than this share of them has moved. Fewer are each
/// looked up in the other set, which costs less while most of it is at rest.
constexpr int kSweptShare = 8;

bool IsFixed(const void* owner) {
  return static_cast<const btCollisionObject*>(owner)->isStaticOrKinematicObject();
}

bool Meet(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
  return TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}

class SortedBroadphase final : public btBroadphaseInterface {
 public:
  SortedBroadphase();
  ~SortedBroadphase() override;
  SortedBroadphase(const SortedBroadphase&) = delete;
  SortedBroadphase& operator=(const SortedBroadphase&) = delete;

  btBroadphaseProxy* createProxy(const btVector3& min, const btVector3& max, int shapeType,
                                 void* owner, int group, int mask,
                                 btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& min, const btVector3& max,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& min, btVector3& max) const override;
  /// Offers the callback every solid whose bounds meet those of the ray.
  void rayTest(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback,
               const btVector3& min, const btVector3& max) override;
  void aabbTest(const btVector3& min, const btVector3& max,
                btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
  void getBroadphaseAabb(btVector3& min, btVector3& max) const override;
  void printStats() override {}

 private:
  struct Proxy;
  struct Set;

  /// Adds the middle of a solid's bounds to what the axis is chosen by, or takes it away.
  void Count(const Proxy& proxy, int sign);
  /// Turns to the axis along which the middles of the bounds spread the most, if they spread
  /// clearly more along it than along the one sorted by. Returns whether it turned.
  bool ChooseAxis();
  void Sort(Set& set, bool fromScratch) const;
  void DropPairsThatParted(btDispatcher* dispatcher);
  /// Adds the pairs of solids of the two sets, which may be one, of which one has moved.
  void PairSets(const Set& a, const Set& b);
  void SweepWithin(const Set& set);
  void SweepBetween(const Set& a, const Set& b);
  void LookUpMovers(const Set& movers, const Set& in);
  void TryPair(Proxy& a, Proxy& b);

  btHashedOverlappingPairCache pairs_;
  /// In the order in which they were first needed.
  std::vector<std::unique_ptr<Set>> sets_;
  int axis_ = 2;
  int nextId_ = 1;
  bool anyMoved_ = false;
  /// Of the solids, and the sums of the middles of their bounds and of their squares.
  int count_ = 0;
  std::array<double, 3> middles_{};
  std::array<double, 3> squares_{};
};

struct SortedBroadphase::Proxy final : btBroadphaseProxy {
  using btBroadphaseProxy::btBroadphaseProxy;

  btScalar start(int axis) const { return m_aabbMin[axis]; }
  btScalar end(int axis) const { return m_aabbMax[axis]; }
  btScalar middle(int axis) const { return (m_aabbMin[axis] + m_aabbMax[axis]) / 2; }

  bool moved = true;
  Set* set = nullptr;
};

struct SortedBroadphase::Set {
  int group = 0;
  bool fixed = false;
  /// Of all that have been in it.
  int masks = 0;
  /// Since the last step.
  int movers = 0;
  int added = 0;  ///< Since it was last sorted.
  /// The longest bounds along the axis, as they were when it was last sorted, or longer.
  btScalar longest = 0;
  /// By their start along the axis, then by their ids.
  std::vector<std::unique_ptr<Proxy>> proxies;

  bool MayMeet(const Set& other) const {
    return !(fixed && other.fixed) && ((group & other.masks) != 0 || (other.group & masks) != 0);
  }

  int size() const { return static_cast<int>(proxies.size()); }
};

SortedBroadphase::SortedBroadphase() = default;

SortedBroadphase::~SortedBroadphase() = default;

btBroadphaseProxy* SortedBroadphase::createProxy(const btVector3& min, const btVector3& max,
                                                 int /*shapeType*/, void* owner, int group,
                                                 int mask, btDispatcher* /*dispatcher*/) {
  const bool fixed = IsFixed(owner);
  auto found = std::ranges::find_if(sets_, [&](const std::unique_ptr<Set>& set) {
    return set->group == group && set->fixed == fixed;
  });
  if (found == sets_.end()) {
    sets_.push_back(std::make_unique<Set>(Set{.group = group, .fixed = fixed}));
    found = sets_.end() - 1;
  }
  Set& set = **found;
  set.masks |= mask;
  ++set.movers;
  ++set.added;
  anyMoved_ = true;

  auto proxy = std::make_unique<Proxy>(min, max, owner, group, mask);
  proxy->m_uniqueId = nextId_++;
  proxy->set = &set;
  Count(*proxy, 1);
  // Its place in the order is found by the next sort.
  set.proxies.push_back(std::move(proxy));
  return set.proxies.back().get();
}

void SortedBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  pairs_.removeOverlappingPairsContainingProxy(proxy, dispatcher);
  auto& going = static_cast<Proxy&>(*proxy);
  Count(going, -1);
  Set& set = *going.set;
  if (going.moved) --set.movers;
  std::erase_if(set.proxies,
                [&going](const std::unique_ptr<Proxy>& each) { return each.get() == &going; });
}

void SortedBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& min, const btVector3& max,
                               btDispatcher* /*dispatcher*/) {
  if (proxy->m_aabbMin == min && proxy->m_aabbMax == max) return;
  auto& moving = static_cast<Proxy&>(*proxy);
  Count(moving, -1);
  moving.m_aabbMin = min;
  moving.m_aabbMax = max;
  Count(moving, 1);
  if (!std::exchange(moving.moved, true)) ++moving.set->movers;
  anyMoved_ = true;
}

void SortedBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& min, btVector3& max) const {
  min = proxy->m_aabbMin;
  max = proxy->m_aabbMax;
}

void SortedBroadphase::rayTest(const btVector3& from, const btVector3& to,
                               btBroadphaseRayCallback& callback, const btVector3& min,
                               const btVector3& max) {
  btVector3 wayMin = from;
  btVector3 wayMax = from;
  wayMin.setMin(to);
  wayMax.setMax(to);
  wayMin += min;
  wayMax += max;
  aabbTest(wayMin, wayMax, callback);
}

void SortedBroadphase::aabbTest(const btVector3& min, const btVector3& max,
                                btBroadphaseAabbCallback& callback) {
  for (const auto& set : sets_) {
    for (const auto& proxy : set->proxies) {
      if (TestAabbAgainstAabb2(min, max, proxy->m_aabbMin, proxy->m_aabbMax)) {
        callback.process(proxy.get());
      }
    }
  }
}

void SortedBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  if (!std::exchange(anyMoved_, false)) return;
  const bool turned = ChooseAxis();
  for (const auto& set : sets_) {
    if (turned || set->movers > 0 || set->added > 0) Sort(*set, turned);
  }
  DropPairsThatParted(dispatcher);
  for (auto a = sets_.begin(); a != sets_.end(); ++a) {
    for (auto b = a; b != sets_.end(); ++b) {
      if ((*a)->movers + (*b)->movers > 0 && (*a)->MayMeet(**b)) PairSets(**a, **b);
    }
  }
  for (const auto& set : sets_) {
    if (std::exchange(set->movers, 0) == 0) continue;
    for (const auto& proxy : set->proxies) {
      proxy->moved = false;
    }
  }
}

void SortedBroadphase::getBroadphaseAabb(btVector3& min, btVector3& max) const {
  bool first = true;
  min.setValue(0, 0, 0);
  max.setValue(0, 0, 0);
  for (const auto& set : sets_) {
    for (const auto& proxy : set->proxies) {
      min = first ? proxy->m_aabbMin : min;
      max = first ? proxy->m_aabbMax : max;
      first = false;
      min.setMin(proxy->m_aabbMin);
      max.setMax(proxy->m_aabbMax);
    }
  }
}

void SortedBroadphase::Count(const Proxy& proxy, int sign) {
  count_ += sign;
  for (int axis = 0; axis < 3; ++axis) {
    const double middle = proxy.middle(axis);
    middles_[axis] += sign * middle;
    squares_[axis] += sign * middle * middle;
  }
}

bool SortedBroadphase::ChooseAxis() {
  if (count_ == 0) return false;
  std::array<double, 3> spread{};
  for (int axis = 0; axis < 3; ++axis) {
    const double mean = middles_[axis] / count_;
    spread[axis] = squares_[axis] / count_ - mean * mean;
  }
  const int widest = static_cast<int>(std::ranges::max_element(spread) - spread.begin());
  if (spread[widest] <= spread[axis_] * kSpreadToSwitchAxis) return false;
  axis_ = widest;
  return true;
}

void SortedBroadphase::Sort(Set& set, bool fromScratch) const {
  const auto before = [axis = axis_](const std::unique_ptr<Proxy>& a,
                                     const std::unique_ptr<Proxy>& b) {
    return a->start(axis) < b->start(axis) ||
           (a->start(axis) == b->start(axis) && a->m_uniqueId < b->m_uniqueId);
  };
  std::vector<std::unique_ptr<Proxy>>& proxies = set.proxies;
  if (std::exchange(set.added, 0) > kFewAdded || fromScratch) {
    std::ranges::sort(proxies, before);
  } else {
    // From step to step the bounds keep nearly the same order, which an insertion sort keeps
    // cheaply.
    for (std::size_t i = 1; i < proxies.size(); ++i) {
      for (std::size_t j = i; j > 0 && before(proxies[j], proxies[j - 1]); --j) {
        std::swap(proxies[j], proxies[j - 1]);
      }
    }
  }
  set.longest = 0;
  for (const auto& proxy : proxies) {
    set.longest = std::max(set.longest, proxy->end(axis_) - proxy->start(axis_));
  }
}

void SortedBroadphase::DropPairsThatParted(btDispatcher* dispatcher) {
  struct Parted final : btOverlapCallback {
    bool processOverlap(btBroadphasePair& pair) override {
      const auto& a = static_cast<const Proxy&>(*pair.m_pProxy0);
      const auto& b = static_cast<const Proxy&>(*pair.m_pProxy1);
      return (a.moved || b.moved) && !Meet(a, b);
    }
  } parted;
  pairs_.processAllOverlappingPairs(&parted, dispatcher);
}

void SortedBroadphase::PairSets(const Set& a, const Set& b) {
  const bool swept = (a.movers + b.movers) * kSweptShare > a.size() + b.size();
  if (&a == &b) {
    swept ? SweepWithin(a) : LookUpMovers(a, a);
    return;
  }
  if (swept) {
    SweepBetween(a, b);
  } else {
    LookUpMovers(a, b);
    LookUpMovers(b, a);
  }
}

void SortedBroadphase::SweepWithin(const Set& set) {
  const auto& proxies = set.proxies;
  for (std::size_t i = 0; i < proxies.size(); ++i) {
    const btScalar end = proxies[i]->end(axis_);
    for (std::size_t j = i + 1; j < proxies.size() && proxies[j]->start(axis_) <= end; ++j) {
      TryPair(*proxies[i], *proxies[j]);
    }
  }
}

void SortedBroadphase::SweepBetween(const Set& a, const Set& b) {
  // Each pair that overlaps along the axis is met once, from whichever of the two starts first.
  const auto& first = a.proxies;
  const auto& second = b.proxies;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < first.size() && j < second.size()) {
    Proxy& x = *first[i];
    Proxy& y = *second[j];
    const bool xFirst = x.start(axis_) < y.start(axis_) ||
                        (x.start(axis_) == y.start(axis_) && x.m_uniqueId < y.m_uniqueId);
    if (xFirst) {
      for (std::size_t k = j; k < second.size() && second[k]->start(axis_) <= x.end(axis_); ++k) {
        TryPair(x, *second[k]);
      }
      ++i;
    } else {
      for (std::size_t k = i; k < first.size() && first[k]->start(axis_) <= y.end(axis_); ++k) {
        TryPair(y, *first[k]);
      }
      ++j;
    }
  }
}

void SortedBroadphase::LookUpMovers(const Set& movers, const Set& in) {
  if (movers.movers == 0) return;
  for (const auto& mover : movers.proxies) {
    if (!mover->moved) continue;
    // What starts no farther back than the longest of the set can reach it.
    const btScalar reach = mover->start(axis_) - in.longest;
    const auto first = std::ranges::lower_bound(
        in.proxies, reach, {},
        [axis = axis_](const std::unique_ptr<Proxy>& proxy) { return proxy->start(axis); });
    const btScalar end = mover->end(axis_);
    for (auto near = first; near != in.proxies.end() && (*near)->start(axis_) <= end; ++near) {
      // A pair of two that moved is the one's with the lower id.
      if (near->get() == mover.get() ||
          ((*near)->moved && (*near)->m_uniqueId < mover->m_uniqueId)) {
        continue;
      }
      TryPair(*mover, **near);
    }
  }
}

void SortedBroadphase::TryPair(Proxy& a, Proxy& b) {
  if ((!a.moved && !b.moved) || !Meet(a, b)) return;
  // In the order of their ids, so that the filter is asked the same whichever of the two moved.
  if (a.m_uniqueId < b.m_uniqueId) {
    pairs_.addOverlappingPair(&a, &b);
  } else {
    pairs_.addOverlappingPair(&b, &a);
  }
}

}  // namespace

std::unique_ptr<btBroadphaseInterface> MakeSortedBroadphase() {
  return std::make_unique<SortedBroadphase>();
}

}  // namespace dorvent::engine
