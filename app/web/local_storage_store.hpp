#pragma once
// The browser's preference store: the page's local storage, under the same keys and with the
// same text as the desktop's SQLite file. A stored string is read whole and written back
// unchanged, NULs and lone surrogates included (storage_text.hpp).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/preference_store.hpp"

namespace app::web {

class LocalStorageStore final : public engine::PreferenceStore {
 public:
  // A page denied local storage still gets a store: it keeps values for this visit only.
  static std::unique_ptr<LocalStorageStore> open();

  // A read that throws is said once; the store then keeps values for this visit only, so a
  // record it could not read is not saved over.
  std::optional<std::string> get(std::string_view key) const override;
  bool has(std::string_view key) const override;
  // A full storage is a failure, as a full disk is on a desktop; so are bytes that are not
  // text local storage can hold.
  engine::Result<> set(std::string_view key, std::string_view value) override;
  engine::Result<> remove(std::string_view key) override;

 private:
  LocalStorageStore() = default;
  void go_on_in_memory(const std::string& problem) const;
  // Set once local storage cannot be used.
  mutable std::optional<std::map<std::string, std::string, std::less<>>> memory_;
};

}  // namespace app::web
