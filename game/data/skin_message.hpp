/*
 * One skin's unlock rule and state, compared by value and exposed as a list of named fields.
 */
#pragma once
#include <cstdint>
#include <string>

namespace engine {
class FieldList;
}

namespace ZandrelSkyvane {

class skinMessage {
 public:
  std::string unlock_type;
  bool unlock = false;
  std::int32_t unlock_need = 0;

  void fields(engine::FieldList& f);
  bool operator==(const skinMessage&) const = default;
};

}  // namespace ZandrelSkyvane
