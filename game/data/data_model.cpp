/*
 * Moves a record between its fields and one JSON text in the preference store; the derived class
 * supplies the field list, the first-time values and the range check. A load from the store parses
 * first and checks ranges second, and when either step finds damage the original text is copied to
 * a backup key before it may be overwritten. If that copy fails, the store pointer is dropped,
 * which turns later saves into no-ops. Loading from a JSON argument shares the parse and the range
 * check but makes no backup.
 */
#include "game/data/data_model.hpp"

#include <optional>

#include "engine/core/log.hpp"
#include "engine/data/json_document.hpp"
#include "engine/data/preference_store.hpp"
#include "engine/data/record.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr std::string_view k_key_prefix = "ZandrelSkyvane";
constexpr std::string_view k_corrupt_suffix = ".corrupt";
constexpr std::string_view k_json_log_separator = "===";

// The separator goes in front of a name only once the text is non-empty, so {"coin",
// "realy_level"} gives "coin, realy_level" and an empty list gives "".
std::string joined(const std::vector<std::string_view>& names) {
  std::string text;
  for (std::string_view name : names) text += (text.empty() ? "" : ", ") + std::string(name);
  return text;
}

}  // namespace

// Prefix and type name are joined without a separator: "ZandrelSkyvane.PlayerData" is stored under
// "ZandrelSkyvaneZandrelSkyvane.PlayerData". Changing either part orphans existing saves.
std::string DataModel::key() const {
  std::string key(k_key_prefix);
  key += type_name();
  return key;
}

void DataModel::save() {
  if (!store_) return;
  engine::FieldList list;
  fields(list);
  // A failed write is only logged; the record in memory keeps its values and the caller is not
  // told.
  if (engine::Result<> stored = store_->set(key(), list.to_json_text()); !stored)
    engine::log_error("saving " + key() + ": " + stored.error());
}

void DataModel::clean() {
  init_with_first_time();
  save();
}

void DataModel::load_from_pref() {
  const std::optional<std::string> stored = store_ ? store_->get(key()) : std::nullopt;
  // A missing store, a missing key and an empty text all count as a first start.
  if (stored && !stored->empty()) {
    engine::FieldList list;
    fields(list);
    const engine::Result<> loaded = list.overwrite_from_json(*stored);
    if (loaded) {
      keep_in_range(*stored);
      return;
    }
    // Keep the unreadable text where a person can still recover it, then start afresh.
    const engine::Result<std::string> kept = keep_aside(*stored);
    if (!kept) {
      // The stored text is the only copy: play from the first-time values without saving
      // anything, so the next start can try to keep it aside again.
      engine::log_error("stored " + key() + " is unreadable (" + loaded.error() + ") and could not be kept aside (" +
                        kept.error() + "); it is left as it is and nothing is saved until the next start");
      // This must come before init_with_first_time(): an override may save by itself, as
      // PlayerData's does, and would overwrite the only copy of the text.
      store_ = nullptr;
      init_with_first_time();
      return;
    }
    engine::log_error("stored " + key() + " is unreadable (" + loaded.error() + "); kept it as " + *kept +
                      " and started from the first-time values");
  }
  init_with_first_time();
  save();
}

engine::Result<std::string> DataModel::keep_aside(const std::string& stored) {
  std::string aside = key();
  aside += k_corrupt_suffix;
  // Stops at a free key or at one already holding this very text, so meeting the same damage twice
  // adds no second copy. With other texts under ".corrupt" and ".corrupt-1", the new one goes to
  // ".corrupt-2".
  for (int n = 1; store_->has(aside) && store_->get(aside) != stored; ++n)
    aside = key() + std::string(k_corrupt_suffix) + "-" + std::to_string(n);
  if (engine::Result<> kept = store_->set(aside, stored); !kept) return engine::Error{kept.error()};
  return aside;
}

// A value out of range would stay saved and break the game for good: only those fields start
// afresh, the rest of the progress stays, and the original text is kept as a corrupt one is.
void DataModel::keep_in_range(const std::string& stored) {
  // The fields in memory are corrected here already; what follows only decides whether the
  // correction may be saved over the original.
  const std::vector<std::string_view> reset = reset_out_of_range();
  if (reset.empty()) return;
  const std::string names = joined(reset);
  const engine::Result<std::string> kept = keep_aside(stored);
  if (!kept) {
    engine::log_error("stored " + key() + " has values out of range (" + names + ") and could not be kept aside (" +
                      kept.error() +
                      "); those start from their first-time values and nothing is saved until the next start");
    store_ = nullptr;
    return;
  }
  engine::log_error("stored " + key() + " has values out of range (" + names + "); kept it as " + *kept +
                    " and started those from their first-time values");
  save();
}

// A text that fails to load returns before save(), so the stored record stays as it was.
bool DataModel::overwrite_from(std::string_view text) {
  engine::FieldList list;
  fields(list);
  if (engine::Result<> loaded = list.overwrite_from_json(text); !loaded) {
    engine::log_error("loading " + key() + " from JSON: " + loaded.error());
    return false;
  }
  if (const std::vector<std::string_view> reset = reset_out_of_range(); !reset.empty())
    engine::log_error("loading " + key() + " from JSON: values out of range (" + joined(reset) +
                      "); those start from their first-time values");
  save();
  return true;
}

void DataModel::load_from_json(const std::string& json_data) { overwrite_from(json_data); }

void DataModel::load_from_json(const std::string& json_data, const std::string& key) {
  load_from_json(json_data, std::vector<std::string>{key});
}

// The keys form a path from the outside in: {"a", "b"} on {"a":{"b":{"coin":5}}} loads {"coin":5}.
// A parse error or missing member at any step returns before the record is touched.
void DataModel::load_from_json(const std::string& json_data, const std::vector<std::string>& keys) {
  if (keys.empty()) {
    engine::log_error("loading " + key() + " from JSON: no key given");
    return;
  }
  std::string current = json_data;
  for (const std::string& name : keys) {
    engine::Result<engine::JsonDocument> doc = engine::JsonDocument::parse(current);
    if (!doc) {
      engine::log_error("loading " + key() + " from JSON: " + doc.error());
      return;
    }
    engine::Result<engine::JsonDocument> member = doc->member(name);
    if (!member) {
      engine::log_error("loading " + key() + " from JSON: " + member.error());
      return;
    }
    // The member becomes text again because the next round, and the final load, parse from text.
    current = member->dump();
  }
  engine::log_debug(keys.back() + std::string(k_json_log_separator) + current);
  overwrite_from(current);
}

}  // namespace ZandrelSkyvane
