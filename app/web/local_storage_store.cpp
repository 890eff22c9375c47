#include "app/web/local_storage_store.hpp"

#include <emscripten/emscripten.h>

#include <cstdlib>

#include "app/web/storage_text.hpp"
#include "engine/core/log.hpp"

namespace app::web {
namespace {

// Each returns why the storage call failed (thrown_text, in page_text.js), or null when it did not.
// clang-format off
// A page denied storage throws on reaching it; a full one can still be read.
EM_JS(char*, storage_check, (), {
  try {
    if (!window.localStorage) return new_text("the browser has none");
    return 0;
  } catch (e) {
    return thrown_text(e);
  }
});

// The value's code units go to *units (malloc'd, null for no value) and their count to *count.
EM_JS(char*, storage_get, (const char* key, int key_size, char16_t** units, int* count), {
  try {
    const value = localStorage.getItem(UTF8ToString(key, key_size));
    const text = value === null ? null : String(value);
    // Copied first: the copy may grow the memory, and with it replace HEAPU32.
    const copy = text === null ? 0 : new_units(text);
    HEAPU32[units >> 2] = copy;
    HEAP32[count >> 2] = text === null ? 0 : text.length;
    return 0;
  } catch (e) {
    return thrown_text(e);
  }
});

EM_JS(char*, storage_set, (const char* key, int key_size, const char16_t* units, int count), {
  try {
    localStorage.setItem(UTF8ToString(key, key_size), units_text(units, count));
    return 0;
  } catch (e) {
    return thrown_text(e);
  }
});

EM_JS(char*, storage_remove, (const char* key, int key_size), {
  try {
    localStorage.removeItem(UTF8ToString(key, key_size));
    return 0;
  } catch (e) {
    return thrown_text(e);
  }
});
// clang-format on

template <class Text>
int size_of(const Text& text) {
  return static_cast<int>(text.size());
}

// The text behind a malloc'd pointer, which it frees.
std::optional<std::string> take(char* text) {
  if (!text) return std::nullopt;
  std::string taken(text);
  std::free(text);
  return taken;
}

engine::Result<> outcome(char* error, const char* doing) {
  if (auto reason = take(error)) return engine::Error{std::string("local storage: ") + doing + " failed: " + *reason};
  return {};
}

}  // namespace

std::unique_ptr<LocalStorageStore> LocalStorageStore::open() {
  std::unique_ptr<LocalStorageStore> store(new LocalStorageStore());
  if (auto reason = take(storage_check())) store->go_on_in_memory("unusable: " + *reason);
  return store;
}

void LocalStorageStore::go_on_in_memory(const std::string& problem) const {
  engine::log_error("local storage: " + problem + "; the game plays on without saving");
  memory_.emplace();
}

std::optional<std::string> LocalStorageStore::get(std::string_view key) const {
  if (memory_) {
    const auto it = memory_->find(key);
    return it == memory_->end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  char16_t* units = nullptr;
  int count = 0;
  if (auto reason = take(storage_get(key.data(), size_of(key), &units, &count))) {
    go_on_in_memory("read failed: " + *reason);
    return std::nullopt;
  }
  if (!units) return std::nullopt;
  std::string value = bytes_of_units({units, static_cast<std::size_t>(count)});
  std::free(units);
  return value;
}

bool LocalStorageStore::has(std::string_view key) const { return get(key).has_value(); }

engine::Result<> LocalStorageStore::set(std::string_view key, std::string_view value) {
  if (memory_) {
    memory_->insert_or_assign(std::string(key), std::string(value));
    return {};
  }
  const engine::Result<std::u16string> units = units_of_bytes(value);
  if (!units) return engine::Error{"local storage: write failed: " + units.error()};
  return outcome(storage_set(key.data(), size_of(key), units->data(), size_of(*units)), "write");
}

engine::Result<> LocalStorageStore::remove(std::string_view key) {
  if (memory_) {
    if (const auto it = memory_->find(key); it != memory_->end()) memory_->erase(it);
    return {};
  }
  return outcome(storage_remove(key.data(), size_of(key)), "delete");
}

}  // namespace app::web
