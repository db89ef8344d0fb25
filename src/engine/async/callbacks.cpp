#include "engine/async/callbacks.h"

#include <algorithm>

namespace dorvent::engine {

struct CallbackList::Entry {
  SubscriptionId id = 0;
  Lifetime owner;
  MethodKey key;
  Receiver receiver;
  bool removed = false;

  bool subscribed() const { return !removed && (!owner.watching() || owner.alive()); }
};

template <class Predicate>
void CallbackList::RemoveWhere(Predicate predicate) {
  for (const auto& entry : entries_) {
    entry->removed = entry->removed || predicate(*entry);
  }
  std::erase_if(entries_, [](const auto& entry) { return entry->removed; });
}

void CallbackList::Remove(SubscriptionId id) {
  RemoveWhere([id](const Entry& entry) { return entry.id == id; });
}

void CallbackList::RemoveAllOf(const Owner& owner) {
  RemoveWhere([&owner](const Entry& entry) { return entry.owner == owner.lifetime(); });
}

void CallbackList::Clear() {
  RemoveWhere([](const Entry&) { return true; });
}

bool CallbackList::empty() const {
  return std::ranges::none_of(entries_, &Entry::subscribed);
}

SubscriptionId CallbackList::Append(const Lifetime& owner, MethodKey key, Receiver receiver) {
  // Lists outlive scenes, so this is where the subscribers of past ones are let go.
  RemoveWhere([](const Entry& entry) { return !entry.subscribed(); });
  entries_.push_back(std::make_shared<Entry>(Entry{++lastId_, owner, key, std::move(receiver)}));
  return lastId_;
}

void CallbackList::RemoveLast(const Lifetime& owner, MethodKey key) {
  const auto last = std::find_if(entries_.rbegin(), entries_.rend(), [&](const auto& entry) {
    return entry->owner == owner && entry->key == key;
  });
  if (last != entries_.rend()) Remove((*last)->id);
}

void CallbackList::RemoveEach(const Lifetime& owner, MethodKey key) {
  RemoveWhere([&](const Entry& entry) { return entry.owner == owner && entry.key == key; });
}

void CallbackList::Deliver(const void* arguments) const {
  const auto snapshot = entries_;
  for (const auto& entry : snapshot) {
    if (entry->subscribed()) entry->receiver(arguments);
  }
}

}  // namespace dorvent::engine
