/*
 * Converts float samples to 16-bit integers and encodes them, mono or stereo interleaved, as a
 * RIFF/WAVE image. EncodeWave checks the format, frame alignment and size before building any
 * byte, and WriteWaveFile only stores its result.
 */
#include "wave_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pikarin::wave {

namespace {

constexpr std::uint32_t kBytesPerSample = 2;
// The header is the 12-byte RIFF preamble, the 24-byte fmt chunk and the 8-byte data chunk header.
constexpr std::uint32_t kHeaderBytes = 44;

// WAVE is little-endian whatever the host is, so every field is written byte by byte.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
  for (const char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

}  // namespace

std::vector<std::int16_t> ToSixteenBits(std::span<const float> samples) {
  std::vector<std::int16_t> out;
  out.reserve(samples.size());
  for (const float sample : samples) {
    // Scaling by 32767 makes +1 and -1 map to ±32767. 0.5 gives 16383.5, which lround rounds away
    // from zero to 16384.
    const long value = std::lround(static_cast<double>(sample) * 32767.0);
    // Clamping before the narrowing cast holds 1.2 (39320) at 32767 instead of letting it wrap
    // negative.
    out.push_back(static_cast<std::int16_t>(std::clamp(value, -32768L, 32767L)));
  }
  return out;
}

std::vector<std::uint8_t> EncodeWave(std::span<const std::int16_t> samples, Format format) {
  if ((format.channels != 1 && format.channels != 2) || format.sample_rate <= 0) {
    throw std::runtime_error("wave files are written mono or stereo at a positive rate, not " +
                             std::to_string(format.channels) + " channels at " +
                             std::to_string(format.sample_rate) + " Hz");
  }
  const auto channels = static_cast<std::uint32_t>(format.channels);
  const auto rate = static_cast<std::uint32_t>(format.sample_rate);
  // A stereo buffer of 5 samples would leave the last frame without its right channel.
  if (samples.size() % channels != 0) {
    throw std::runtime_error("the samples do not make whole frames");
  }
  // Computed in 64 bits so that the size check below cannot itself overflow.
  const std::uint64_t data_bytes = std::uint64_t{samples.size()} * kBytesPerSample;
  // The RIFF size field holds 36 plus the data, so the data may be at most 2^32 - 1 - 36 bytes.
  if (data_bytes > std::numeric_limits<std::uint32_t>::max() - (kHeaderBytes - 8)) {
    throw std::runtime_error("too long for a wave file");
  }
  const std::uint32_t block_align = channels * kBytesPerSample;

  std::vector<std::uint8_t> out;
  out.reserve(kHeaderBytes + data_bytes);
  PutTag(out, "RIFF");
  PutLittleEndian(out, static_cast<std::uint32_t>(kHeaderBytes - 8 + data_bytes), 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLittleEndian(out, 16, 4);  // Size of the PCM format block.
  PutLittleEndian(out, 1, 2);   // Format 1: integer PCM.
  PutLittleEndian(out, channels, 2);
  PutLittleEndian(out, rate, 4);
  // Byte rate: 44100 Hz stereo gives 44100 × 4 = 176400.
  PutLittleEndian(out, rate * block_align, 4);
  PutLittleEndian(out, block_align, 2);
  PutLittleEndian(out, 8 * kBytesPerSample, 2);
  PutTag(out, "data");
  PutLittleEndian(out, static_cast<std::uint32_t>(data_bytes), 4);
  // Samples go out in the order given, so interleaved stereo frames stay left then right.
  for (const std::int16_t s : samples) PutLittleEndian(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

void WriteWaveFile(const std::filesystem::path& path, std::span<const std::int16_t> samples,
                   Format format) {
  const std::vector<std::uint8_t> bytes = EncodeWave(samples, format);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the check below also catches a failed final write.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace pikarin::wave
