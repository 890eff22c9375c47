#pragma once
// An ordered list of callbacks for an event. Invoking runs a copy of the list, so a
// listener may add or remove listeners, or destroy the one who invokes, without upsetting the call.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Listeners {
 public:
  using Callback = std::function<void(Args...)>;

  // The id removes this listener later.
  int add(Callback callback) {
    entries_.push_back({next_id_, std::move(callback)});
    return next_id_++;
  }
  void remove(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  void invoke(Args... args) const {
    const std::vector<Entry> copy = entries_;
    for (const Entry& e : copy) e.callback(args...);
  }

 private:
  struct Entry {
    int id;
    Callback callback;
  };
  std::vector<Entry> entries_;
  int next_id_ = 1;
};

}  // namespace engine
