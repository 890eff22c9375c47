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

// One listener, removed when the subscription goes: a member of whoever listens, so that nothing
// is called once it is gone. The list must outlive it.
template <class... Args>
class Subscription {
 public:
  Subscription() = default;
  Subscription(Listeners<Args...>& to, typename Listeners<Args...>::Callback callback)
      : to_(&to), id_(to.add(std::move(callback))) {}
  ~Subscription() {
    if (to_) to_->remove(id_);
  }
  Subscription(Subscription&& other) noexcept : to_(std::exchange(other.to_, nullptr)), id_(other.id_) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      if (to_) to_->remove(id_);
      to_ = std::exchange(other.to_, nullptr);
      id_ = other.id_;
    }
    return *this;
  }

 private:
  Listeners<Args...>* to_ = nullptr;
  int id_ = 0;
};

}  // namespace engine
