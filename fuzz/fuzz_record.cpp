// The player record as the store holds it: a text the reader refuses changes nothing; one it
// takes, once out-of-range values are reset, is written, and reading that back gives the same
// text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/data/record.hpp"
#include "game/data/player_data.hpp"

namespace {

bool read_into(ZandrelSkyvane::PlayerData& data, std::string_view text) {
  engine::FieldList list;
  data.fields(list);
  return list.overwrite_from_json(text).ok();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ZandrelSkyvane::PlayerData record;
  const std::string before = engine::to_json_text(record);
  if (!read_into(record, text)) {
    if (engine::to_json_text(record) != before) std::abort();
    return 0;
  }
  record.reset_out_of_range(ZandrelSkyvane::k_redraw_end_map);
  const std::string written = engine::to_json_text(record);
  ZandrelSkyvane::PlayerData again;
  if (!read_into(again, written) || !again.reset_out_of_range(ZandrelSkyvane::k_redraw_end_map).empty() ||
      engine::to_json_text(again) != written)
    std::abort();
  return 0;
}
