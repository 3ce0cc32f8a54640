/*
 * Writes a Recording as a 16-bit stereo PCM wave file with a 44-byte header. The whole file is
 * built in memory, with samples converted to little-endian integers in their interleaved order,
 * and then written in a single call.
 */
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <vector>

namespace music {
namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;

void putLittle(std::vector<char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::int16_t toSixteenBits(float sample) {
  // Full scale maps to ±32767 and larger values are clamped, so 1.2 becomes 39320 and then 32767.
  // Since −1.0 gives −32767, −32768 is reached only by samples below −1.
  const long value = std::lround(static_cast<double>(sample) * 32767.0);
  return static_cast<std::int16_t>(std::clamp(value, -32768L, 32767L));
}

}  // namespace

void writeWave(const Recording& recording, const std::string& path) {
  const std::uint64_t data_bytes = recording.samples.size() * kBytesPerSample;
  // The RIFF size field must hold the data length plus 36 header bytes within 32 bits.
  if (data_bytes > std::numeric_limits<std::uint32_t>::max() - 36) {
    throw std::runtime_error("too long for a wave file: " + path);
  }
  const auto rate = static_cast<std::uint32_t>(recording.rate);
  std::vector<char> bytes;
  bytes.reserve(44 + data_bytes);
  bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
  putLittle(bytes, static_cast<std::uint32_t>(36 + data_bytes), 4);
  bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  putLittle(bytes, 16, 4);
  putLittle(bytes, 1, 2);  // integer PCM
  putLittle(bytes, kChannels, 2);
  putLittle(bytes, rate, 4);
  // The byte rate at 44100 Hz is 44100 × 2 × 2 = 176,400.
  putLittle(bytes, rate * kChannels * kBytesPerSample, 4);
  putLittle(bytes, kChannels * kBytesPerSample, 2);
  putLittle(bytes, 8 * kBytesPerSample, 2);
  bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
  putLittle(bytes, static_cast<std::uint32_t>(data_bytes), 4);
  for (const float sample : recording.samples) {
    // The cast through uint16 keeps the two's-complement bits for putLittle.
    putLittle(bytes, static_cast<std::uint16_t>(toSixteenBits(sample)), kBytesPerSample);
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Checking after close also catches a failure to open, write or flush.
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace music
