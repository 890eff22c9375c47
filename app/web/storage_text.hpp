#pragma once
// Local storage keeps strings of UTF-16 code units, any of them: a NUL, or one half of a
// surrogate pair alone. The store's values are those strings as bytes of generalised UTF-8
// (WTF-8), which also writes a lone surrogate as a code point, so a stored string is read whole
// and goes back unchanged; text that is valid UTF-16 becomes plain UTF-8.
#include <string>
#include <string_view>

#include "engine/core/result.hpp"

namespace app::web {

std::string bytes_of_units(std::u16string_view units);
// Fails, naming the byte, on bytes that are no such text: not UTF-8, or the two halves of a
// pair written apart (they would come back as the pair's four bytes).
engine::Result<std::u16string> units_of_bytes(std::string_view bytes);

}  // namespace app::web
