#pragma once
// A value or a one-line reason there is none: engine and game code report failures this way
// instead of throwing. Reading value() of a failed result is a programming error.
#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct Error {
  std::string message;
};

template <class T = void>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}      // NOLINT: implicit by design
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT
  static Result failure(std::string message) { return Error{std::move(message)}; }

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() & {
    assert(ok());
    return *std::get_if<0>(&state_);
  }
  const T& value() const& {
    assert(ok());
    return *std::get_if<0>(&state_);
  }
  T&& value() && {
    assert(ok());
    return std::move(*std::get_if<0>(&state_));
  }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  // Empty for a success.
  const std::string& error() const {
    static const std::string none;
    const Error* e = std::get_if<1>(&state_);
    return e ? e->message : none;
  }

 private:
  std::variant<T, Error> state_;
};

template <class T>
class [[nodiscard]] Result<T&> {
 public:
  Result(T& value) : value_(&value) {}                       // NOLINT: implicit by design
  Result(Error error) : error_(std::move(error.message)) {}  // NOLINT
  static Result failure(std::string message) { return Error{std::move(message)}; }

  bool ok() const { return value_ != nullptr; }
  explicit operator bool() const { return ok(); }
  T& value() const {
    assert(ok());
    return *value_;
  }
  T& operator*() const { return value(); }
  T* operator->() const { return &value(); }
  const std::string& error() const { return error_; }

 private:
  T* value_ = nullptr;
  std::string error_;
};

template <>
class Result<void> {
 public:
  Result() = default;
  Result(Error error) : failed_(true), error_(std::move(error.message)) {}  // NOLINT: implicit by design
  static Result success() { return {}; }
  static Result failure(std::string message) { return Error{std::move(message)}; }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

 private:
  bool failed_ = false;
  std::string error_;
};

}  // namespace engine
