// Scripts: any text is read into commands or refused with one line; nothing may crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto commands = app::parse_script(text, "fuzz.txt");
  if (!commands && commands.error().find('\n') != std::string::npos) std::abort();
  return 0;
}
