/*
 * Keeps callbacks sorted by phase and calls them in that order, while a move-only handle ties each
 * callback's registration to its holder. Changes made during a run never shift the entries being
 * walked: additions wait in a side list and removals only set a mark. Both are settled once the
 * loop has ended.
 */
#include "engine/core/frame_hooks.hpp"

#include <algorithm>
#include <utility>

namespace engine {

// The source is left without a registry, so its destructor removes nothing.
FrameHook::FrameHook(FrameHook&& other) noexcept
    : hooks_(std::exchange(other.hooks_, nullptr)), id_(std::exchange(other.id_, 0)) {}

FrameHook& FrameHook::operator=(FrameHook&& other) noexcept {
  if (this != &other) {
    disconnect();
    hooks_ = std::exchange(other.hooks_, nullptr);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void FrameHook::disconnect() {
  if (FrameHooks* hooks = std::exchange(hooks_, nullptr)) hooks->remove(id_);
}

FrameHook FrameHooks::add(FramePhase phase, std::function<void()> hook) {
  const std::uint64_t id = next_id_++;
  Entry entry{phase, id, std::move(hook)};
  // Growing entries_ during a run could relocate the very std::function that is executing.
  if (running_)
    added_while_running_.push_back(std::move(entry));
  else
    insert(std::move(entry));
  return FrameHook(*this, id);
}

void FrameHooks::run() {
  running_ = true;
  // By index: a hook may disconnect others, which only marks them.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (!entries_[i].removed) entries_[i].hook();
  running_ = false;
  std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  // A hook both added and disconnected during the run is dropped here without ever being called.
  for (Entry& entry : std::exchange(added_while_running_, {}))
    if (!entry.removed) insert(std::move(entry));
}

void FrameHooks::insert(Entry entry) {
  // upper_bound lands after entries of the same phase, which keeps ids ascending within it.
  const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.phase,
                                   [](FramePhase phase, const Entry& e) { return phase < e.phase; });
  entries_.insert(at, std::move(entry));
}

void FrameHooks::remove(std::uint64_t id) {
  for (std::vector<Entry>* list : {&entries_, &added_while_running_}) {
    const auto it = std::find_if(list->begin(), list->end(), [id](const Entry& e) { return e.id == id; });
    if (it == list->end()) continue;
    // The hook may be the one running now: it is only marked until the run is over.
    if (running_)
      it->removed = true;
    else
      list->erase(it);
    return;
  }
}

}  // namespace engine
