#include "corvane/no_ads_button.h"
#include "engine/ui/button.h"
#include "sdk_test.h"

namespace dorvent::corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kNoAds = "com.keldaworks.dorvent.noads";
const std::string kBundle = "com.keldaworks.dorvent.specialnoads";

class Shopper final : public Component, public PurchaseListener {
 public:
  std::vector<std::string> heard;

 private:
  void OnCreate() override { Corvane::RegisterPurchaseDelegate(*this); }
  void OnInitializeSuccess() override { heard.push_back("ready"); }
  // Bought and restored products both arrive here, so the list shows which product was granted but
  // not how.
  void OnPurchaseComplete(const ProductInfo& info) override { heard.push_back(info.productId); }
  void OnPurchaseFailure(std::string_view reason, const ProductInfo&) override {
    heard.emplace_back(reason);
  }
};

class StoreTest : public SdkTest {
 protected:
  static Shopper& NewShopper() { return NewObject("Shopper").Add<Shopper>(); }
};

TEST_F(StoreTest, EarlyAndLateListenersAreEachToldOnceThatTheStoreIsReady) {
  Provide(std::make_shared<StandIn>(Cohort(), 0.5));
  const Shopper& early = NewShopper();
  // This one is gone before the store is ready, so the announcement has to pass over a listener
  // destroyed while it waited.
  NewShopper().object().Destroy();
  EXPECT_THAT(early.heard, IsEmpty());
  RunSeconds(1);
  EXPECT_THAT(early.heard, ElementsAre("ready"));
  EXPECT_THAT(NewShopper().heard, ElementsAre("ready"));
}

TEST_F(StoreTest, EveryFailureIsReportedOnceAndBuysNothing) {
  Shopper& shopper = NewShopper();
  // The shopper is registered and also passed in, yet hears each failure once. Right after the
  // call the list still holds only "ready", as the failure is delivered later.
  Corvane::Purchase("nonesuch", &shopper);
  EXPECT_THAT(shopper.heard, ElementsAre("ready"));
  Corvane::Purchase(kNoAds, &shopper);
  Click("CancelPurchase");
  sdk().store.paymentsSucceed = false;
  Corvane::Purchase(kNoAds);
  Click("ConfirmPurchase");
  Corvane::RestorePurchases();
  Click("CloseNotice");
  SetOnline(false);
  Corvane::Purchase(kNoAds);
  RunSeconds(1);

  EXPECT_THAT(shopper.heard, ElementsAre("ready", "ProductUnavailable", "UserCancelled",
                                         "PaymentDeclined", "PurchasingUnavailable"));
  EXPECT_FALSE(Corvane::AreAdsRemoved());
}

TEST_F(StoreTest, BundleEndsBannersAndInterstitialsForGoodAndIsNotPaidAgainByARestore) {
  const Shopper& buyer = NewShopper();
  Corvane::Purchase(kBundle);
  Click("ConfirmPurchase");
  EXPECT_THAT(buyer.heard, ElementsAre("ready", kBundle));

  Relaunch();
  RecordEvents();
  const Shopper& later = NewShopper();
  Corvane::ShowBanner();
  Corvane::ShowInterstitial(owner, Action(), true);
  Corvane::RestorePurchases();
  RunFrames(2);
  EXPECT_THAT(events, IsEmpty());
  // Restoring the bundle announces the no-ads product it contains, not the bundle itself.
  EXPECT_THAT(later.heard, ElementsAre("ready", kNoAds));
  EXPECT_NE(Corvane::GetProduct(kBundle)->transactionId, "");
  EXPECT_TRUE(Corvane::IsRewardedVideoAvailable());
}

TEST_F(StoreTest, NoAdsButtonSellsItsProductAndThenGoes) {
  Object& object = NewObject("NoAds");
  const ui::Button& button = object.Add<ui::Button>();
  object.Add<NoAdsButton>();
  RunFrames();
  button.Click();
  Click("ConfirmPurchase");
  EXPECT_TRUE(Corvane::AreAdsRemoved());
  EXPECT_FALSE(object.activeSelf());
}

}  // namespace
}  // namespace dorvent::corvane
