#pragma once
// Records: plain objects that list their fields once, in declaration order, and get compact
// JSON text and overwrite-from-JSON from that list.
//
//   struct Skin {
//     std::string unlock_type;
//     bool unlock = false;
//     void fields(engine::FieldList& f) { f.add("unlock_type", unlock_type); f.add("unlock", unlock); }
//   };
//
// `fields` may be virtual, so a base class can save any derived record. Field names are kept as
// views: pass literals.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/result.hpp"

namespace engine {

class FieldList;

// How a list of nested records is grown and filled without knowing its type here.
struct RecordListOps {
  std::size_t (*size)(const void* list);
  void (*element_fields)(void* list, std::size_t index, FieldList& out);
  void* (*make)(std::size_t count);
  void (*destroy)(void* list);
  void (*move_into)(void* list, void* from);
};

template <class R>
inline constexpr RecordListOps record_list_ops = {
    [](const void* list) { return static_cast<const std::vector<R>*>(list)->size(); },
    [](void* list, std::size_t index, FieldList& out) { (*static_cast<std::vector<R>*>(list))[index].fields(out); },
    [](std::size_t count) -> void* { return new std::vector<R>(count); },
    [](void* list) { delete static_cast<std::vector<R>*>(list); },
    [](void* list, void* from) {
      *static_cast<std::vector<R>*>(list) = std::move(*static_cast<std::vector<R>*>(from));
    },
};

class FieldList {
 public:
  void add(std::string_view name, bool& field) { entries_.push_back({name, Kind::Bool, &field, nullptr}); }
  void add(std::string_view name, std::int32_t& field) { entries_.push_back({name, Kind::Int, &field, nullptr}); }
  void add(std::string_view name, float& field) { entries_.push_back({name, Kind::Float, &field, nullptr}); }
  void add(std::string_view name, std::string& field) { entries_.push_back({name, Kind::String, &field, nullptr}); }
  void add(std::string_view name, std::vector<std::int32_t>& field) {
    entries_.push_back({name, Kind::IntList, &field, nullptr});
  }
  void add(std::string_view name, std::vector<std::string>& field) {
    entries_.push_back({name, Kind::StringList, &field, nullptr});
  }
  // Entries are records themselves (they have `fields`) and must be default-constructible.
  template <class R>
  void add(std::string_view name, std::vector<R>& field) {
    entries_.push_back({name, Kind::RecordList, &field, &record_list_ops<R>});
  }

  std::string to_json_text() const;
  void to_json(nlohmann::ordered_json& out) const;
  // Members naming a field set it; missing members leave it; unknown members are ignored. A
  // member of the wrong type fails the whole call before any field changes. A list of records
  // is replaced whole, its entries starting from their default values.
  Result<> overwrite_from_json(std::string_view text) const;
  Result<> overwrite_from_json(const nlohmann::ordered_json& object) const;

 private:
  enum class Kind { Bool, Int, Float, String, IntList, StringList, RecordList };
  struct Entry {
    std::string_view name;
    Kind kind;
    void* field;
    const RecordListOps* list_ops;
  };
  Result<> overwrite_object(const nlohmann::ordered_json& object, const std::string& path) const;
  std::vector<Entry> entries_;
};

template <class R>
std::string to_json_text(const R& record) {
  FieldList list;
  // Listing the fields only takes their addresses; nothing is written through them here.
  const_cast<R&>(record).fields(list);
  return list.to_json_text();
}

template <class R>
Result<> overwrite_from_json(R& record, std::string_view text) {
  FieldList list;
  record.fields(list);
  return list.overwrite_from_json(text);
}

}  // namespace engine
