#pragma once
// The browser's preference store: the page's local storage, under the same keys and with the
// same text as the desktop's SQLite file. A stored string is read whole and written back
// unchanged, NULs and lone surrogates included (storage_text.hpp).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/preference_store.hpp"

namespace app::web {

class LocalStorageStore final : public engine::PreferenceStore {
 public:
  // Fails with the browser's reason when the page may not use local storage.
  static engine::Result<std::unique_ptr<LocalStorageStore>> open();

  std::optional<std::string> get(std::string_view key) const override;
  bool has(std::string_view key) const override;
  // A full storage is a failure, as a full disk is on a desktop; so are bytes that are not
  // text local storage can hold.
  engine::Result<> set(std::string_view key, std::string_view value) override;
  engine::Result<> remove(std::string_view key) override;

 private:
  LocalStorageStore() = default;
};

}  // namespace app::web
