/*
 * Decodes a whole Ogg Vorbis file from memory into 16-bit samples through stb_vorbis, which is
 * compiled into this source file. Sizes are checked first because the library takes the length as
 * an int.
 */
#include "engine/resources/vorbis_decoder.hpp"

#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

// stb's C is held to its own warnings, not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
// Files with more than two channels fail to open and end in the decode error below.
#define STB_VORBIS_MAX_CHANNELS 2
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace engine {

Result<AudioClip> decode_vorbis(std::string name, std::span<const std::uint8_t> bytes, std::string_view source) {
  const std::string where(source);
  if (bytes.empty()) return Error{where + ": empty sound file"};
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return Error{where + ": sound file too large"};
  int channels = 0;
  int rate = 0;
  short* output = nullptr;
  const int frames =
      stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &output);
  if (frames < 0 || !output) return Error{where + ": not an Ogg Vorbis file, or a damaged one"};
  // A frame holds one sample per channel, interleaved: 1000 stereo frames are 2000 values.
  std::vector<std::int16_t> samples(output, output + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
  // The library allocated the buffer with malloc. It is released before the empty check, so that
  // return does not leak it.
  std::free(output);
  if (frames == 0) return Error{where + ": no sound in the file"};
  return AudioClip(std::move(name), rate, channels, std::move(samples));
}

}  // namespace engine
