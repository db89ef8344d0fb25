/*
 * Exercises two ways of passing messages: event channels that objects listen to, and a bus that
 * delivers by the type of the value fired. The tests append to a string whenever something is
 * heard, so a single comparison checks who heard a raise, in what order and how often.
 */
#include "core/events/game_event_listeners.h"
#include "core/events/signal_bus.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

// Records what it hears in order; the method names differ by parameters so that the text tells
// which one was called.
struct Ear final : Component {
  void Nothing() { heard += "empty "; }
  void Number(int value) { heard += fmt::format("{} ", value); }
  void Popup(int value, Vec3 at) { heard += fmt::format("{}@{} ", value, at.z); }

  std::string heard;
};

class GameEventTest : public test::EngineTest {
 protected:
  // The scene's listeners must go before the channel does.
  ~GameEventTest() override { engine.reset(); }

  GameEventListeners& AddListener(char name) {
    GameEventListeners& listener = Listen(NewObject({name}), event);
    listener.OnRaiseEmpty.Add([this, name] { calls += name; });
    return listener;
  }

  // Members of this class die before those of its base, hence the explicit reset of the engine in
  // the destructor.
  GameEvent event;
  std::string calls;
};

TEST_F(GameEventTest, ReachesListenersLastFirstThenCodeThenTheChain) {
  GameEvent chained;
  chained.OnRaiseEmpty.Add([&] { calls += "+"; });
  event.DefaultGameEventTOCall = &chained;
  event.OnRaiseEmpty.Add([&] { calls += "c"; });
  // A is listening already, and it must still be heard once, not twice.
  event.RegisterListener(AddListener('A'));
  AddListener('B');

  event.RaiseEmpty();
  event.RaiseFloat(1);
  event.RaiseActionBool({});

  // The empty raise gives "BAc+". The float and bool-action raises reach no empty listener here,
  // yet each still raises the chained event as empty, adding one "+".
  EXPECT_EQ(calls, "BAc+++");
}

TEST_F(GameEventTest, ListenersMaySwitchEachOtherOffAndOnDuringARaise) {
  AddListener('A');
  Object& disabled = AddListener('B').object();
  Object& destroyed = AddListener('C').object();
  Object& woken = AddListener('W').object().SetActive(false);
  // D was added last and so is called first, before the listeners it changes. B and C must then
  // stay silent, and W, though woken in time, must miss this raise; A is unaffected.
  AddListener('D').OnRaiseEmpty.Add([&] {
    disabled.SetActive(false);
    destroyed.DestroyNow();
    woken.SetActive(true);
  });

  event.RaiseEmpty();

  EXPECT_EQ(calls, "DA");
}

TEST_F(GameEventTest, AMethodHearsTheKindOfItsParameters) {
  Ear& ear = NewObject("Ear").Add<Ear>();
  Listen(event, ear, &Ear::Nothing);
  Listen(event, ear, &Ear::Number);
  Listen(event, ear, &Ear::Popup);

  // The bool raise matches none of the three methods and adds nothing to the text.
  event.RaiseIntVector3(3, {0, 0, 8});
  event.RaiseBool(true);
  event.RaiseInt(4);
  event.RaiseEmpty();

  EXPECT_EQ(ear.heard, "3@8 4 empty ");
}

TEST_F(GameEventTest, ADelayHoldsBackEachEmptyAndIntRaiseInGameTime) {
  Ear& ear = NewObject("Ear").Add<Ear>();
  Listen(event, ear, &Ear::Number).delay = 0.5f;
  Listen(event, ear, &Ear::Popup).delay = 0.5f;

  event.RaiseInt(7);
  event.RaiseIntVector3(1, {});
  // With time stopped, a whole second brings the 7 no closer. The popup has a delay too, but its
  // kind of raise ignores it and is heard at once.
  Time::SetScale(0);
  RunSeconds(1);
  Time::SetScale(1);
  RunSeconds(0.3);
  event.RaiseInt(8);
  EXPECT_EQ(ear.heard, "1@0 ");

  RunSeconds(0.3);
  // The 7 has come after 0.3 + 0.3 s. The 8 has waited only 0.3 of its 0.5 s, and switching the
  // ear off drops it for good.
  ear.object().SetActive(false).SetActive(true);
  RunSeconds(1);
  EXPECT_EQ(ear.heard, "1@0 7 ");
}

using SignalBusTest = test::EngineTest;

TEST_F(SignalBusTest, DeliversByTypeAndUnsubscribingRemovesDuplicates) {
  Ear& ear = NewObject("Ear").Add<Ear>();
  SignalBus::Subscribe<int>(&ear, &Ear::Number);
  SignalBus::Subscribe<int>(&ear, &Ear::Nothing);
  SignalBus::Subscribe<int>(&ear, &Ear::Number);

  SignalBus::Fire(5);
  SignalBus::Fire(1.5f);
  // Removes both subscriptions of Number, so the 6 reaches just Nothing, which adds the last
  // "empty". The float found no subscriber.
  SignalBus::Unsubscribe<int>(&ear, &Ear::Number);
  SignalBus::Fire(6);

  EXPECT_EQ(ear.heard, "5 empty 5 empty ");
}

}  // namespace
}  // namespace dorvent::core
