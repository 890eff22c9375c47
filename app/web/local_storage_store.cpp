#include "app/web/local_storage_store.hpp"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace app::web {
namespace {

// Each returns a malloc'd text (new_text, in page_text.js), or null: null for no value, or for no error.
// clang-format off
// A page denied storage throws on reaching it; a full one can still be read.
EM_JS(char*, storage_check, (), {
  try {
    if (!window.localStorage) return new_text("the browser has none");
    return 0;
  } catch (e) {
    return new_text(String(e));
  }
});

EM_JS(char*, storage_get, (const char* key, int key_size), {
  const value = localStorage.getItem(UTF8ToString(key, key_size));
  return value === null ? 0 : new_text(value);
});

EM_JS(char*, storage_set, (const char* key, int key_size, const char* value, int value_size), {
  try {
    localStorage.setItem(UTF8ToString(key, key_size), UTF8ToString(value, value_size));
    return 0;
  } catch (e) {
    return new_text(String(e));
  }
});

EM_JS(char*, storage_remove, (const char* key, int key_size), {
  try {
    localStorage.removeItem(UTF8ToString(key, key_size));
    return 0;
  } catch (e) {
    return new_text(String(e));
  }
});
// clang-format on

int size_of(std::string_view text) { return static_cast<int>(text.size()); }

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

engine::Result<std::unique_ptr<LocalStorageStore>> LocalStorageStore::open() {
  if (auto reason = take(storage_check())) return engine::Error{"cannot use the page's local storage: " + *reason};
  return std::unique_ptr<LocalStorageStore>(new LocalStorageStore());
}

std::optional<std::string> LocalStorageStore::get(std::string_view key) const {
  return take(storage_get(key.data(), size_of(key)));
}

bool LocalStorageStore::has(std::string_view key) const { return get(key).has_value(); }

engine::Result<> LocalStorageStore::set(std::string_view key, std::string_view value) {
  return outcome(storage_set(key.data(), size_of(key), value.data(), size_of(value)), "write");
}

engine::Result<> LocalStorageStore::remove(std::string_view key) {
  return outcome(storage_remove(key.data(), size_of(key)), "delete");
}

}  // namespace app::web
