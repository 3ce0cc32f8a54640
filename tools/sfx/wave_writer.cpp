/*
 * Encodes mono 16-bit PCM samples into an in-memory RIFF/WAVE image with a fixed 44-byte header,
 * then writes it to disk. EncodeWave builds every byte and WriteWaveFile only stores them, so the
 * encoding can be checked without touching a file.
 */
#include "wave_writer.h"

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace pikarin::sfx {

namespace {

// WAVE is little-endian whatever the host is, so every field is written byte by byte.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
  for (const char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

}  // namespace

std::vector<std::uint8_t> EncodeWave(const std::vector<std::int16_t>& samples, int sample_rate) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBitsPerSample = 16;
  constexpr std::uint32_t kBlockAlign = kChannels * kBitsPerSample / 8;
  // Mono 16-bit gives 2 bytes per sample, so 1000 samples make 2000 data bytes.
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);

  std::vector<std::uint8_t> out;
  out.reserve(44 + data_bytes);
  PutTag(out, "RIFF");
  // The RIFF size counts everything after this field: 36 more header bytes plus the data, so 1000
  // samples give 2036.
  PutLittleEndian(out, 36 + data_bytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLittleEndian(out, 16, 4);  // Size of the PCM format block.
  PutLittleEndian(out, 1, 2);   // Format 1: integer PCM.
  PutLittleEndian(out, kChannels, 2);
  PutLittleEndian(out, static_cast<std::uint32_t>(sample_rate), 4);
  // Byte rate: 44100 Hz times 2 bytes per sample is 88200 bytes a second.
  PutLittleEndian(out, static_cast<std::uint32_t>(sample_rate) * kBlockAlign, 4);
  PutLittleEndian(out, kBlockAlign, 2);
  PutLittleEndian(out, kBitsPerSample, 2);
  PutTag(out, "data");
  PutLittleEndian(out, data_bytes, 4);
  // The unsigned cast keeps the two's-complement bit pattern, so -1 is written as bytes FF FF.
  for (const std::int16_t s : samples) PutLittleEndian(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

void WriteWaveFile(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
                   int sample_rate) {
  const std::vector<std::uint8_t> bytes = EncodeWave(samples, sample_rate);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the stream state checked next also covers the final write.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace pikarin::sfx
