/*
 * Checks how a persistence controller keeps bools as ints and longs as decimal text in the
 * preferences, and when it falls back to the caller's default.
 */
#include "core/save/abstract_persistence_controller.h"

#include "engine/scene/device.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

struct Store final : AbstractPersistenceController {
  // Full keys put another "Ostrel_" in front of this prefix, hence the doubled word below.
  std::string_view KeyPrefix() const override { return "Ostrel_Shop"; }
  using AbstractPersistenceController::GetBool;
  using AbstractPersistenceController::GetLong;
  using AbstractPersistenceController::SetLong;
};

using PersistenceTest = test::EngineTest;

TEST_F(PersistenceTest, StoresBoolsAndLongsUnderTheFullKey) {
  Store store;
  EXPECT_TRUE(store.GetBool("open", true));
  Prefs().SetInt("Ostrel_Ostrel_Shop_open", 2);
  EXPECT_FALSE(store.GetBool("open", true));

  EXPECT_EQ(store.GetLong("time", 8), 8);
  // Too large for a double to hold to its last digit, so a detour through one would show.
  store.SetLong("time", -638'000'000'000'000'001);
  EXPECT_EQ(Prefs().GetString("Ostrel_Ostrel_Shop_time"), "-638000000000000001");
  EXPECT_EQ(store.GetLong("time"), -638'000'000'000'000'001);
  for (const char* damaged : {"", "12x", "99999999999999999999"}) {
    Prefs().SetString("Ostrel_Ostrel_Shop_time", damaged);
    EXPECT_EQ(store.GetLong("time", 8), 8) << damaged;
  }
}

}  // namespace
}  // namespace dorvent::core
