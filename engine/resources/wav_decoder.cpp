/*
 * Parses a WAV file held in memory into an AudioClip of 16-bit samples. decode_wav checks the RIFF
 * header, then steps through the chunks, passing the fmt chunk to check_format and remembering
 * where the data chunk lies. The fmt chunk must come first. Samples are converted only after the
 * walk has ended and the data size fits the format. Chunks of other kinds are skipped.
 */
#include "engine/resources/wav_decoder.hpp"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t k_riff_header_bytes = 12;
constexpr std::size_t k_chunk_header_bytes = 8;
constexpr std::size_t k_fmt_bytes = 16;
constexpr std::size_t k_fmt_extensible_bytes = 40;
constexpr std::uint16_t k_format_pcm = 1;
constexpr std::uint16_t k_format_extensible = 0xFFFE;
constexpr std::uint16_t k_bits_per_sample = 16;
constexpr std::uint16_t k_max_channels = 2;
// Also keeps the byte rate product in check_format small: 384000 * 4 is 1536000, far from
// overflowing 32 bits.
constexpr std::uint32_t k_max_sample_rate = 384000;
// The extensible sub-format GUID of PCM after its two-byte format code.
constexpr std::uint8_t k_pcm_guid_tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                              0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

using Bytes = std::span<const std::uint8_t>;

// Little-endian, whatever the machine. There is no bounds check here or in the two helpers below,
// so the caller must first know that the bytes exist.
std::uint16_t u16_at(Bytes b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t u32_at(Bytes b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

bool tag_at(Bytes b, std::size_t at, const char (&tag)[5]) { return std::memcmp(b.data() + at, tag, 4) == 0; }

struct Format {
  std::uint16_t channels = 0;
  std::uint32_t sample_rate = 0;
  std::uint16_t block_align = 0;
};

// Empty message: the format is usable.
std::string check_format(Bytes fmt, Format& out) {
  // Covers the fixed fields read below, the last of which ends at byte 16. The result is written
  // only once the checks have passed.
  if (fmt.size() < k_fmt_bytes) return "fmt chunk too short";
  std::uint16_t tag = u16_at(fmt, 0);
  const std::uint16_t channels = u16_at(fmt, 2);
  const std::uint32_t rate = u32_at(fmt, 4);
  const std::uint32_t byte_rate = u32_at(fmt, 8);
  const std::uint16_t block_align = u16_at(fmt, 12);
  const std::uint16_t bits = u16_at(fmt, 14);
  // The extensible form keeps the real format code at byte 24, followed by the 14 bytes of the
  // GUID tail, 40 bytes in all. The code found there replaces the tag, so the PCM check below
  // serves both forms.
  if (tag == k_format_extensible) {
    if (fmt.size() < k_fmt_extensible_bytes) return "extensible fmt chunk too short";
    if (u16_at(fmt, 18) != k_bits_per_sample) return "valid bits per sample is not 16";
    if (std::memcmp(fmt.data() + 26, k_pcm_guid_tail, sizeof k_pcm_guid_tail) != 0) return "extensible sub-format is not PCM";
    tag = u16_at(fmt, 24);
  }
  if (tag != k_format_pcm) return "format " + std::to_string(tag) + " is not PCM";
  if (bits != k_bits_per_sample) return std::to_string(bits) + " bits per sample, only 16 are read";
  if (channels == 0 || channels > k_max_channels) return std::to_string(channels) + " channels, only mono or stereo";
  if (rate == 0 || rate > k_max_sample_rate) return "sample rate " + std::to_string(rate) + " out of range";
  // One frame holds a sample for each channel: stereo gives 2 * 2 = 4 bytes, and at 44100 Hz the
  // byte rate must then be 176400.
  if (block_align != channels * (k_bits_per_sample / 8)) return "block align disagrees with the channels";
  if (byte_rate != rate * block_align) return "byte rate disagrees with the sample rate";
  out = {channels, rate, block_align};
  return {};
}

}  // namespace

Result<AudioClip> decode_wav(std::string name, Bytes bytes, std::string_view source) {
  const std::string where(source);
  auto fail = [&](const std::string& why) { return Error{where + ": " + why}; };

  if (bytes.size() < k_riff_header_bytes || !tag_at(bytes, 0, "RIFF") || !tag_at(bytes, 8, "WAVE"))
    return fail("not a RIFF/WAVE file");
  // The stored size leaves out the first 8 bytes. The sum is 64 bits wide, so a size near the
  // 32-bit limit cannot wrap round to a small one.
  const std::uint64_t riff_end = std::uint64_t{u32_at(bytes, 4)} + k_chunk_header_bytes;
  if (riff_end > bytes.size())
    return fail("truncated: the header promises " + std::to_string(riff_end) + " bytes, the file has " +
                std::to_string(bytes.size()));
  // Trailing bytes after the RIFF body are not ours to read.
  const Bytes riff = bytes.first(static_cast<std::size_t>(riff_end));

  std::optional<Format> format;
  std::optional<Bytes> data;
  std::size_t at = k_riff_header_bytes;
  // If the header promises fewer than 12 bytes the loop does not run, and the file fails for want
  // of a fmt chunk.
  while (at < riff.size()) {
    if (riff.size() - at < k_chunk_header_bytes) return fail("truncated chunk header");
    const std::size_t body = at + k_chunk_header_bytes;
    const std::uint32_t size = u32_at(riff, at + 4);
    // Compared with the bytes left instead of adding size to body, so the test cannot overflow.
    if (size > riff.size() - body) return fail("a chunk runs past the end of the file");
    const Bytes chunk = riff.subspan(body, size);
    if (tag_at(riff, at, "fmt ")) {
      if (format) return fail("two fmt chunks");
      Format f;
      if (std::string why = check_format(chunk, f); !why.empty()) return fail(why);
      format = f;
    } else if (tag_at(riff, at, "data")) {
      // Guarantees the file's order, and the check at the end relies on the format being known.
      if (!format) return fail("data chunk before the fmt chunk");
      if (data) return fail("two data chunks");
      data = chunk;
    }
    // Chunks are padded to even sizes; a missing pad byte at the very end is tolerated.
    at = std::min(riff.size(), body + size + (size & 1u));
  }
  if (!format) return fail("no fmt chunk");
  if (!data) return fail("no data chunk");
  // block_align is at least 2 after check_format, so this does not divide by zero, and the data
  // size is even for the halving below.
  if (data->size() % format->block_align != 0) return fail("data is not a whole number of frames");

  std::vector<std::int16_t> samples(data->size() / 2);
  // The cast reads the bits as a signed value: 0xFFFF becomes -1.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(u16_at(*data, 2 * i));
  return AudioClip(std::move(name), static_cast<int>(format->sample_rate), format->channels, std::move(samples));
}

}  // namespace engine
