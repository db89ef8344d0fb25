#include "engine/physics/sorted_broadphase.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <LinearMath/btAabbUtil2.h>
#include <gtest/gtest.h>

#include "engine/math/random.h"

namespace dorvent::engine {
namespace {

struct Kind {
  int group = 0;
  int mask = 0;
  bool fixed = false;
};

/// Loose pieces, which meet the course but not one another; a moving body that meets everything;
/// the course, fixed.
constexpr Kind kPiece{.group = 1, .mask = 2};
constexpr Kind kBody{.group = 2, .mask = -1};
constexpr Kind kCourse{.group = 2, .mask = -1, .fixed = true};

struct Box {
  std::unique_ptr<btCollisionObject> owner = std::make_unique<btCollisionObject>();
  Kind kind;
  btBroadphaseProxy* proxy = nullptr;
};

using Pairs = std::set<std::pair<int, int>>;

class SortedBroadphaseTest : public testing::Test {
 protected:
  void Add(const Kind& kind, btVector3 middle, btScalar size) {
    Box& box = boxes_.emplace_back();
    box.kind = kind;
    // A bare collision object counts as static.
    box.owner->setCollisionFlags(kind.fixed ? btCollisionObject::CF_STATIC_OBJECT : 0);
    const btVector3 half(size / 2, size / 2, size / 2);
    box.proxy = broadphase_->createProxy(middle - half, middle + half, 0, box.owner.get(),
                                         kind.group, kind.mask, nullptr);
  }

  void Remove(std::size_t index) {
    broadphase_->destroyProxy(boxes_[index].proxy, nullptr);
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(index));
  }

  void Move(Box& box, btVector3 shift) {
    broadphase_->setAabb(box.proxy, box.proxy->m_aabbMin + shift, box.proxy->m_aabbMax + shift,
                         nullptr);
  }

  Pairs Found() {
    broadphase_->calculateOverlappingPairs(nullptr);
    Pairs found;
    btBroadphasePairArray& pairs =
        broadphase_->getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
      found.emplace(pairs[i].m_pProxy0->m_uniqueId, pairs[i].m_pProxy1->m_uniqueId);
    }
    return found;
  }

  /// Every pair, tried one by one.
  Pairs Expected() const {
    Pairs expected;
    for (const Box& a : boxes_) {
      for (const Box& b : boxes_) {
        const btBroadphaseProxy& pa = *a.proxy;
        const btBroadphaseProxy& pb = *b.proxy;
        if (pa.m_uniqueId >= pb.m_uniqueId || (a.kind.fixed && b.kind.fixed)) continue;
        if ((a.kind.group & b.kind.mask) == 0 || (b.kind.group & a.kind.mask) == 0) continue;
        if (TestAabbAgainstAabb2(pa.m_aabbMin, pa.m_aabbMax, pb.m_aabbMin, pb.m_aabbMax)) {
          expected.emplace(pa.m_uniqueId, pb.m_uniqueId);
        }
      }
    }
    return expected;
  }

  std::unique_ptr<btBroadphaseInterface> broadphase_ = MakeSortedBroadphase();
  std::vector<Box> boxes_;
};

TEST_F(SortedBroadphaseTest, PairsAreThoseThatMayMeetAndWhoseBoundsMeetAsTheyMove) {
  Random random(11);
  const auto somewhere = [&](btScalar spreadX, btScalar spreadZ) {
    return btVector3(random.Range(-spreadX, spreadX), random.Range(0.0f, 4.0f),
                     random.Range(-spreadZ, spreadZ));
  };
  // A course along z, with pieces and bodies over it.
  for (int i = 0; i < 20; ++i) {
    Add(kCourse, btVector3(0, -1, 6.0f * static_cast<btScalar>(i - 10)), 5);
  }
  for (int i = 0; i < 120; ++i) {
    Add(i % 4 == 0 ? kBody : kPiece, somewhere(2, 60), random.Range(0.5f, 2.0f));
  }

  int pairsSeen = 0;
  int pairsParted = 0;
  Pairs before;
  for (int step = 0; step < 90; ++step) {
    // Most move at first; then few, as when most have come to rest, and one body runs into
    // another that moves too; at last they scatter across, until the scene spreads most along x.
    const bool fewMove = step >= 30 && step < 60;
    const btScalar across = step < 60 ? 0.3f : 30;
    for (Box& box : boxes_) {
      if (box.kind.fixed || random.Range(0, fewMove ? 25 : 2) != 0) continue;
      const bool jump = random.Range(0, 20) == 0;
      Move(box, jump ? somewhere(60, 60) - box.proxy->m_aabbMin
                     : btVector3(random.Range(-across, across), random.Range(-0.3f, 0.3f),
                                 random.Range(-0.3f, 0.3f)));
    }
    if (fewMove) {
      std::vector<Box*> bodies;
      for (Box& box : boxes_) {
        if (box.kind.group == kBody.group && !box.kind.fixed) bodies.push_back(&box);
      }
      Box& runner = *bodies[static_cast<std::size_t>(random.Range(0, 10))];
      Box& struck = *bodies[static_cast<std::size_t>(random.Range(10, 20))];
      Move(runner, struck.proxy->m_aabbMin - runner.proxy->m_aabbMin);
      Move(struck, btVector3(0.1f, 0, 0));
    }
    // Some are cut away and others come, in the middle of the scene and elsewhere.
    if (step % 10 == 5) {
      Remove(static_cast<std::size_t>(random.Range(20, static_cast<int>(boxes_.size()) - 1)));
      Remove(static_cast<std::size_t>(random.Range(0, 19)));
      for (int i = 0; i < 12; ++i) {
        Add(kPiece, somewhere(2, 60), 1);
      }
    }

    const Pairs found = Found();
    ASSERT_EQ(found, Expected()) << "at step " << step;
    pairsSeen += static_cast<int>(found.size());
    for (const auto& pair : before) {
      pairsParted += found.contains(pair) ? 0 : 1;
    }
    before = found;
  }
  // Not found by chance: the pairs came and went all the way.
  EXPECT_GT(pairsSeen, 1500);
  EXPECT_GT(pairsParted, 200);
}

}  // namespace
}  // namespace dorvent::engine
