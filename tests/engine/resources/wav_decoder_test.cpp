/*
 * Builds WAV files in memory and checks what decode_wav makes of them. Small writers produce
 * little-endian fields, chunk wraps a body with its tag and size, and riff joins chunks into a
 * whole file. The good files must give back their exact samples and format. The broken ones are
 * made by cutting or patching a good file or by assembling wrong chunks, and each must fail with a
 * message that holds the path and the particular fault.
 */
#include "engine/resources/wav_decoder.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as RIFF requires. Bits above the 16th are dropped by the casts.
void put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(Bytes& b, std::uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
// Copies exactly four characters, so shorter tags must be padded by the caller, as in "fmt ".
void put_tag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

Bytes chunk(const char* tag, const Bytes& body) {
  Bytes b;
  put_tag(b, tag);
  put32(b, static_cast<std::uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  // RIFF chunks start at even offsets. The pad byte is not counted in the size: a 3-byte body is
  // stored with size 3 but takes 8 + 3 + 1 = 12 bytes.
  if (body.size() % 2) b.push_back(0);
  return b;
}

struct Fmt {
  std::uint32_t format = 1;
  std::uint32_t channels = 1;
  std::uint32_t rate = 8000;
  std::uint32_t bits = 16;
};

Bytes fmt(Fmt f) {
  Bytes b;
  put16(b, f.format);
  put16(b, f.channels);
  put32(b, f.rate);
  // Byte rate and frame size are derived, so a changed Fmt stays consistent. The defaults give
  // 8000 * 1 * 16 / 8 = 16000 bytes a second and 2 bytes a frame.
  put32(b, f.rate * f.channels * f.bits / 8);
  put16(b, f.channels * f.bits / 8);
  put16(b, f.bits);
  return b;
}

Bytes samples(std::vector<std::int16_t> values) {
  Bytes b;
  // The cast keeps the bit pattern of negative values: -2 becomes 0xFFFE and is stored as FE FF.
  for (std::int16_t v : values) put16(b, static_cast<std::uint16_t>(v));
  return b;
}

Bytes riff(const std::vector<Bytes>& chunks) {
  Bytes body;
  put_tag(body, "WAVE");
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes b;
  put_tag(b, "RIFF");
  // Counts "WAVE" and the chunks but not the 8 bytes of tag and size in front of them.
  put32(b, static_cast<std::uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

Bytes mono_clip() { return riff({chunk("fmt ", fmt({})), chunk("data", samples({1, -2, 32767}))}); }

TEST(WavDecoder, ReadsMonoPcm16) {
  const Bytes file = mono_clip();
  auto clip = decode_wav("click", file, "sounds/click.wav");
  ASSERT_TRUE(clip) << clip.error();
  EXPECT_EQ(clip->name(), "click");
  EXPECT_EQ(clip->sample_rate(), 8000);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{1, -2, 32767}));
  EXPECT_DOUBLE_EQ(clip->duration_seconds(), 3.0 / 8000.0);
}

TEST(WavDecoder, ReadsStereoPastOtherChunksAndTrailingBytes) {
  Bytes extensible = fmt({0xFFFE, 2, 44100, 16});
  // The 22 counts the extension bytes that follow: 2 + 4 + 16. The fmt body is then 40 bytes long
  // instead of 16.
  put16(extensible, 22);
  put16(extensible, 16);
  put32(extensible, 3);
  const std::uint8_t pcm_guid[16] = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
  extensible.insert(extensible.end(), pcm_guid, pcm_guid + 16);
  // The LIST body has an odd length, so a reader that forgets the pad byte would look for the data
  // chunk one byte too early.
  Bytes file = riff({chunk("fmt ", extensible), chunk("LIST", {'o', 'd', 'd'}), chunk("data", samples({5, -5, 7, -7}))});
  file.push_back(0xEE);  // junk after the RIFF body

  auto clip = decode_wav("upgrade", file, "upgrade.wav");
  ASSERT_TRUE(clip) << clip.error();
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->sample_rate(), 44100);
  EXPECT_EQ(clip->frame_count(), 2u);
  EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{5, -5, 7, -7}));
}

struct BadCase {
  const char* what;
  Bytes file;
  const char* message;
};

// Leaves every size field as it was, so the header then promises more than the file holds.
Bytes truncated(Bytes b, std::size_t keep) {
  b.resize(keep);
  return b;
}

// Overwrites four bytes in place, low byte first; at + 4 must not exceed the length of b.
Bytes with_u32(Bytes b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  return b;
}

Bytes fixed_riff_size(Bytes b) {
  // Computed before b is moved from in the next line. b needs at least 8 bytes, or the subtraction
  // would wrap round.
  const auto size = static_cast<std::uint32_t>(b.size() - 8);
  return with_u32(std::move(b), 4, size);
}

TEST(WavDecoder, RejectsBrokenFilesWithAMessageNamingTheFile) {
  const Bytes good = mono_clip();
  // RIFF header 12, fmt chunk header 8, fmt body 16 and the "data" tag 4 put the size field at
  // byte 40.
  const std::size_t data_size_at = 12 + 8 + 16 + 4;
  // A plain cut trips the RIFF size check first; patching that size moves the failure on to the
  // chunk being read. Other entries keep the rest valid: three samples in three channels make one
  // whole frame, so only the channel count is wrong, while in stereo they make one and a half.
  const std::vector<BadCase> cases = {
      {"empty", {}, "not a RIFF/WAVE file"},
      {"garbage", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}, "not a RIFF/WAVE file"},
      {"cut inside the samples", truncated(good, good.size() - 1), "truncated"},
      {"cut inside the samples, RIFF size patched", fixed_riff_size(truncated(good, good.size() - 3)),
       "runs past the end"},
      {"data size lies", fixed_riff_size(with_u32(good, data_size_at, 0xFFFFFFF0u)), "runs past the end"},
      {"RIFF size lies", with_u32(good, 4, 0xFFFFFFFFu), "truncated"},
      {"cut inside a chunk header", fixed_riff_size(truncated(good, 12 + 8 + 16 + 3)), "truncated chunk header"},
      {"float samples", riff({chunk("fmt ", fmt({3, 1, 8000, 32})), chunk("data", samples({0, 0}))}), "not PCM"},
      {"8-bit samples", riff({chunk("fmt ", fmt({1, 1, 8000, 8})), chunk("data", {1, 2})}), "8 bits"},
      {"three channels", riff({chunk("fmt ", fmt({1, 3, 8000, 16})), chunk("data", samples({1, 2, 3}))}),
       "3 channels"},
      {"no channels", riff({chunk("fmt ", fmt({1, 0, 8000, 16})), chunk("data", {})}), "0 channels"},
      {"zero rate", riff({chunk("fmt ", fmt({1, 1, 0, 16})), chunk("data", samples({1}))}), "sample rate 0"},
      {"byte rate lies", riff({chunk("fmt ", with_u32(fmt({}), 8, 1)), chunk("data", samples({1}))}), "byte rate"},
      {"short fmt", riff({chunk("fmt ", {1, 0, 1, 0}), chunk("data", samples({1}))}), "fmt chunk too short"},
      {"no fmt", riff({chunk("data", samples({1}))}), "before the fmt"},
      {"no data", riff({chunk("fmt ", fmt({}))}), "no data chunk"},
      {"two fmt", riff({chunk("fmt ", fmt({})), chunk("fmt ", fmt({})), chunk("data", samples({1}))}), "two fmt"},
      {"half a stereo frame", riff({chunk("fmt ", fmt({1, 2, 8000, 16})), chunk("data", samples({1, 2, 3}))}),
       "whole number of frames"},
  };
  for (const BadCase& c : cases) {
    auto clip = decode_wav("x", c.file, "assets/sounds/x.wav");
    ASSERT_FALSE(clip) << c.what;
    EXPECT_NE(clip.error().find("assets/sounds/x.wav: "), std::string::npos) << c.what << ": " << clip.error();
    EXPECT_NE(clip.error().find(c.message), std::string::npos) << c.what << ": " << clip.error();
  }
}

}  // namespace
}  // namespace engine
