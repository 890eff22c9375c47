/*
 * Lists a skin's three values by name for the record code.
 */
#include "game/data/skin_message.hpp"

#include "engine/data/record.hpp"

namespace ZandrelSkyvane {

void skinMessage::fields(engine::FieldList& f) {
  f.add("unlock_type", unlock_type);
  f.add("unlock", unlock);
  f.add("unlock_need", unlock_need);
}

}  // namespace ZandrelSkyvane
