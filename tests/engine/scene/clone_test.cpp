#include "engine/scene/clone_map.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace dorvent {
namespace {

/// Holds references into and out of its subtree, and notes what it held when it came to life.
class Linked final : public Component {
 public:
  int setting = 0;
  Handle<Object> target;
  Handle<Linked> peer;
  Handle<Object> targetWhenCreated;
  int creations = 0;

  void CloneTo(Object& copy) const override {
    auto& made = copy.Add<Linked>();
    made.setting = setting;
    made.target = target;
    made.peer = peer;
  }

  void RemapReferences(const CloneMap& clones) override {
    clones.Remap(target);
    clones.Remap(peer);
  }

 private:
  void OnCreate() override {
    targetWhenCreated = target;
    ++creations;
  }
};

using CloneTest = test::EngineTest;

TEST_F(CloneTest, ReferencesInsideTheSubtreePointAtTheCopiesAndThoseOutsideStay) {
  Object& outside = NewObject("Outside");
  Object& root = NewObject("Root");
  Object& hand = root.AddChild("Hand");
  Object& tip = hand.AddChild("Tip").SetActive(false);
  auto& rootLink = root.Add<Linked>();
  auto& tipLink = tip.Add<Linked>();
  rootLink.setting = 7;
  rootLink.target = hand;
  rootLink.peer = tipLink;
  tipLink.target = outside;
  tipLink.peer = rootLink;
  RunFrames();

  Object& copy = Clone(root);
  EXPECT_EQ(copy.name(), "Root(Clone)");
  const Handle<Linked> copyLink = copy.GetComponent<Linked>();
  ASSERT_TRUE(copyLink);
  EXPECT_EQ(copyLink->setting, 7);
  ASSERT_TRUE(copyLink->target);
  EXPECT_NE(copyLink->target.get(), &hand);
  EXPECT_EQ(copyLink->target->parent(), &copy);
  EXPECT_EQ(copyLink->target->name(), "Hand");
  // It comes to life already wired.
  EXPECT_EQ(copyLink->targetWhenCreated, copyLink->target);
  EXPECT_EQ(copyLink->creations, 1);

  ASSERT_TRUE(copyLink->peer);
  const Linked& copyTip = *copyLink->peer;
  EXPECT_NE(&copyTip, &tipLink);
  EXPECT_FALSE(copyTip.object().activeSelf());
  EXPECT_EQ(copyTip.object().parent(), copyLink->target.get());
  EXPECT_EQ(copyTip.target.get(), &outside);
  EXPECT_EQ(copyTip.peer, copyLink);

  // The original is as it was.
  EXPECT_EQ(rootLink.target.get(), &hand);
  EXPECT_EQ(tipLink.peer.get(), &rootLink);
  EXPECT_EQ(tipLink.creations, 0);
}

TEST_F(CloneTest, ComponentsThatDoNotSayHowCopyTheirLookAndACloneMayGoUnderItsOriginal) {
  Object& root = NewObject("Root");
  auto& image = root.Add<ui::Image>();
  image.color = Color::Hex(0xd83a3a);
  Object& holder = root.AddChild("Holder");
  holder.Add<Linked>().target = root;
  RunFrames();

  Object& copy = Clone(root, &holder);
  EXPECT_EQ(copy.parent(), &holder);
  ASSERT_TRUE(copy.GetComponent<ui::Image>());
  EXPECT_EQ(copy.GetComponent<ui::Image>()->color, Color::Hex(0xd83a3a));
  // Cloned once, not again with the clone inside it.
  const Handle<Object> copiedHolder = copy.FindDescendant("Holder");
  ASSERT_TRUE(copiedHolder);
  EXPECT_FALSE(copiedHolder->FindDescendant("Root(Clone)"));
  EXPECT_EQ(copiedHolder->GetComponent<Linked>()->target.get(), &copy);
}

}  // namespace
}  // namespace dorvent
