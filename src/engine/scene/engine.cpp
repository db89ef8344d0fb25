/*
 * Owns one run of the engine: its shared objects, its systems and the order of work in a frame.
 * Shared objects live in numbered slots, filled on the running engine and emptied in reverse when
 * it ends. Systems are also listed by order, and RunSystems calls one hook on them between the
 * world's own phases. The constructor registers the engine as current first, because the slot
 * functions reach it through Current.
 */
#include "engine/scene/engine.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/input/touch.h"
#include "engine/scene/guard.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "platform/memory.h"

namespace dorvent::engine {
namespace {

/// About once a second.
constexpr int kFramesBetweenGivingBackMemory = 60;

Engine* current = nullptr;

}  // namespace

std::size_t detail::NewSharedSlot() {
  // Numbers are handed out for the whole process, not per engine, so a slot may lie beyond the end
  // of a later engine's vector. FindInSlot treats that as empty.
  static std::size_t count = 0;
  return count++;
}

void* detail::FindInSlot(std::size_t slot) {
  const auto& slots = Engine::Current().slots_;
  return slot < slots.size() ? slots[slot].get() : nullptr;
}

void detail::FillSlot(std::size_t slot, std::shared_ptr<void> value, System* system) {
  if (FindInSlot(slot)) throw std::logic_error("A shared object was provided after its first use");
  Engine& engine = Engine::Current();
  engine.slots_.resize(std::max(engine.slots_.size(), slot + 1));
  engine.slots_[slot] = std::move(value);
  engine.fillOrder_.push_back(slot);
  if (system) {
    // Equal orders keep their order of arrival: a new 0 among 0, 0, 5 goes third.
    const auto later =
        std::ranges::upper_bound(engine.systems_, system->order(), {}, &System::order);
    engine.systems_.insert(later, system);
  }
}

Random& Rng() {
  return Engine::Current().random_;
}

Random& CosmeticRng() {
  return Engine::Current().cosmeticRandom_;
}

Engine::Engine(std::uint64_t seed) : random_(seed), cosmeticRandom_(~seed) {
  if (current) throw std::logic_error("Only one Engine can run at a time");
  current = this;
  platform::ShareFewHeaps();
  platform::KeepLargeBlocksApart();
  // Made first, so that they are there for everything else until the very end.
  Shared<Time>();
  Shared<World>();
  Shared<Scenes>();
  Shared<Scheduler>();
}

Engine::~Engine() {
  // Quit callbacks come while scenes and shared objects still exist; unloading follows, and the
  // slots go last.
  Shared<World>().NotifyQuit();
  RunSystems(&System::OnQuit);
  Shared<Scenes>().UnloadEverything();
  // Looping until the list is empty also covers objects first made during this teardown.
  while (!fillOrder_.empty()) {
    const std::size_t slot = fillOrder_.back();
    fillOrder_.pop_back();
    // The move empties the slot before the destructor runs at the end of this pass, so a lookup
    // from within it finds null rather than a half-destroyed object.
    const auto last = std::move(slots_[slot]);
  }
  current = nullptr;
  // The allocator keeps what a run freed, up to a high threshold, for the next frame; there is
  // none. Kept, it would be held beside all that the next run in this process allocates.
  platform::GiveBackFreedMemory();
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("No Engine is running");
  return *current;
}

template <class Hook, class... Args>
void Engine::RunSystems(Hook hook, Args... args) {
  // A hook may cause a new system to be inserted, which would invalidate iterators into the live
  // list. The newcomer is first called by the next RunSystems.
  const auto snapshot = systems_;
  for (System* system : snapshot) {
    Guarded([&] { (system->*hook)(args...); });
  }
}

void Engine::RunFrame(double seconds) {
  auto& time = Shared<Time>();
  auto& world = Shared<World>();
  auto& scheduler = Shared<Scheduler>();

  time.BeginFrame(seconds);
  world.StartNewcomers();
  RunSystems(&System::BeginFrame);
  Shared<Touch>().Dispatch();

  // Runs as many steps as the clock grants for this frame, which may be none.
  while (time.BeginPhysicsStep()) {
    world.Run(World::Phase::Physics);
    RunSystems(&System::PhysicsStep);
    scheduler.ResumeDue(Scheduler::Moment::PhysicsStep);
  }

  world.Run(World::Phase::Update);
  scheduler.ResumeDue(Scheduler::Moment::Frame);
  RunSystems(&System::Update);

  world.Run(World::Phase::Late);
  RunSystems(&System::LateUpdate);
  scheduler.ResumeDue(Scheduler::Moment::EndOfFrame);

  // Destruction and scene changes wait until the update phases and due routines are over, so that
  // those do not lose objects to them midway.
  world.DestroyDoomed();
  Shared<Scenes>().ApplyRequests();
  world.FreeDestroyed();
  RunSystems(&System::EndFrame);
  // What frames and loads free lies between blocks that stay, where the heap would keep it.
  if (Time::Frame() % kFramesBetweenGivingBackMemory == 0) platform::GiveBackFreedMemory();
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  if (paused) Shared<Touch>().ReleaseAll();
  Shared<World>().NotifyPause(paused);
  RunSystems(&System::OnPause, paused);
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) != focused) Shared<World>().NotifyFocus(focused);
}

void Engine::RequestQuit(int status) {
  // The first request wins; later ones do not change the status.
  if (!quitRequest_) quitRequest_ = status;
}

}  // namespace dorvent::engine
