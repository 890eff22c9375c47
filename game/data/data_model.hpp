#pragma once
// Base of persistent records: the whole record is one compact JSON text under the key
// "ZandrelSkyvane" + the record's full type name in the preference store.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.hpp"

namespace engine {
class FieldList;
class PreferenceStore;
}  // namespace engine

namespace ZandrelSkyvane {

class DataModel {
 public:
  DataModel() = default;
  virtual ~DataModel() = default;
  DataModel(const DataModel&) = delete;
  DataModel& operator=(const DataModel&) = delete;

  virtual void save();
  virtual void clean();
  virtual void init_with_first_time() = 0;
  virtual void init_with_fire_base() = 0;
  virtual void load_from_pref();

  void load_from_json(const std::string& json_data);
  void load_from_json(const std::string& json_data, const std::string& key);
  void load_from_json(const std::string& json_data, const std::vector<std::string>& keys);

  // Without a store the record lives in memory only.
  void set_store(engine::PreferenceStore* store) { store_ = store; }
  engine::PreferenceStore* store() const { return store_; }
  std::string key() const;

  virtual void fields(engine::FieldList& f) = 0;
  // Sets fields whose stored value lies outside its range to the first-time value and names them.
  virtual std::vector<std::string_view> reset_out_of_range() { return {}; }
  // Namespace included, dot separated: "ZandrelSkyvane.PlayerData".
  virtual std::string_view type_name() const = 0;

 private:
  bool overwrite_from(std::string_view text);
  // Keeps `stored` under the record's backup key; the key used, or why it could not.
  engine::Result<std::string> keep_aside(const std::string& stored);
  void keep_in_range(const std::string& stored);
  engine::PreferenceStore* store_ = nullptr;
};

}  // namespace ZandrelSkyvane
