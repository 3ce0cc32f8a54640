/*
 * Parses a RIFF/WAVE byte image strictly. Chunks are walked from offset 12, each an eight-byte
 * header of tag and little-endian size, then its body, then a pad byte when the size is odd. The
 * fmt chunk must agree with itself, and data must come after it. Unknown chunks are skipped. Any
 * mismatch throws std::runtime_error, and ReadWaveFile puts the path in front of the message.
 */
#include "wave_reader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace pikarin::wave_test {

namespace {

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Callers check that four bytes exist at `at` before calling.
bool TagAt(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
  for (std::size_t i = 0; i < 4; ++i) {
    if (bytes[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
  }
  return true;
}

}  // namespace

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path.string());
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

WaveFile ParseWave(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) {
    throw std::runtime_error("not a RIFF/WAVE file");
  }
  // The RIFF size counts everything after its own field, so a 52-byte file must say 44.
  if (Read32(bytes, 4) != bytes.size() - 8) throw std::runtime_error("RIFF size disagrees");

  WaveFile wave;
  bool have_format = false;
  bool have_data = false;
  std::size_t at = 12;
  while (at < bytes.size()) {
    if (bytes.size() - at < 8) throw std::runtime_error("stray bytes after the last chunk");
    const std::uint32_t size = Read32(bytes, at + 4);
    const std::size_t body = at + 8;
    // Compares against the bytes left rather than adding size to body, a sum that could wrap.
    if (size > bytes.size() - body) throw std::runtime_error("chunk runs past the end");
    if (TagAt(bytes, at, "fmt ")) {
      if (size < 16) throw std::runtime_error("fmt chunk too small");
      wave.format_tag = Read16(bytes, body);
      wave.channels = Read16(bytes, body + 2);
      wave.sample_rate = static_cast<int>(Read32(bytes, body + 4));
      const std::uint32_t byte_rate = Read32(bytes, body + 8);
      const std::uint16_t block_align = Read16(bytes, body + 12);
      wave.bits_per_sample = Read16(bytes, body + 14);
      // Two channels of 16 bits make a 4-byte frame; at 44100 frames a second the byte rate must
      // be 176400. A frame of 0 rejects zero channels.
      const int frame = wave.channels * wave.bits_per_sample / 8;
      if (frame == 0 || block_align != frame ||
          byte_rate != static_cast<std::uint32_t>(wave.sample_rate * frame)) {
        throw std::runtime_error("fmt fields disagree");
      }
      have_format = true;
    } else if (TagAt(bytes, at, "data")) {
      if (!have_format) throw std::runtime_error("data before fmt");
      // have_format ensures a non-zero frame here, so the modulo cannot divide by zero.
      if (size % static_cast<std::uint32_t>(wave.channels * wave.bits_per_sample / 8) != 0) {
        throw std::runtime_error("data chunk ends within a frame");
      }
      if (wave.format_tag == 1 && wave.bits_per_sample == 16) {
        // A second data chunk would append to the same samples. The cast reads two bytes as two's
        // complement, so 0xFFFE gives -2.
        for (std::size_t i = 0; i < size; i += 2) {
          wave.samples.push_back(static_cast<std::int16_t>(Read16(bytes, body + i)));
        }
      }
      have_data = true;
    }
    // Chunks are padded to an even length.
    at = body + size + size % 2;
  }
  // An odd-sized last chunk with no pad byte leaves at one past the end.
  if (at != bytes.size()) throw std::runtime_error("the last chunk's padding is missing");
  if (!have_format || !have_data) throw std::runtime_error("fmt or data chunk missing");
  return wave;
}

WaveFile ReadWaveFile(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  try {
    return ParseWave(bytes);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

}  // namespace pikarin::wave_test
