/*
 * Reads a whole wave file into a string and accepts only the layout with a 44-byte header: RIFF
 * and WAVE tags, a 16-byte PCM format chunk, and a data chunk at offset 36 that fills the rest of
 * the file. Every header field goes through little, which checks bounds before reading, and the
 * sizes, block alignment and byte rate must agree with each other and with the file's length
 * before samples are read.
 */
#include "wave_reader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace music_testing {
namespace {

// Combines bytes from the last down, so the first byte is least significant: 10 00 00 00 gives 16.
std::uint32_t little(const std::string& bytes, std::size_t at, int count) {
  if (at + static_cast<std::size_t>(count) > bytes.size()) throw std::runtime_error("too short");
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

}  // namespace

Decoded readWave(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 ||
      bytes.compare(8, 8, "WAVEfmt ") != 0 || bytes.compare(36, 4, "data") != 0) {
    throw std::runtime_error("not a plain wave file: " + path);
  }
  // The RIFF size excludes its tag and itself, hence the file's size minus 8; a format chunk size
  // of 16 and format 1 mean plain PCM.
  if (little(bytes, 4, 4) != bytes.size() - 8 || little(bytes, 16, 4) != 16 ||
      little(bytes, 20, 2) != 1) {
    throw std::runtime_error("bad RIFF or format header: " + path);
  }
  Decoded decoded;
  decoded.channels = little(bytes, 22, 2);
  decoded.rate = little(bytes, 24, 4);
  decoded.bits = little(bytes, 34, 2);
  // Stereo 16-bit gives 2 * 16 / 8 = 4 bytes per frame, so block alignment must be 4 and, at 44100
  // Hz, the byte rate 176400.
  const std::uint32_t frame_bytes = decoded.channels * decoded.bits / 8;
  if (decoded.bits != 16 || decoded.channels == 0 || little(bytes, 32, 2) != frame_bytes ||
      little(bytes, 28, 4) != decoded.rate * frame_bytes) {
    throw std::runtime_error("not 16-bit PCM: " + path);
  }
  const std::uint32_t data_bytes = little(bytes, 40, 4);
  // The data must run exactly to the end of the file and hold whole frames only.
  if (data_bytes != bytes.size() - 44 || data_bytes % frame_bytes != 0) {
    throw std::runtime_error("the data chunk does not fill the file: " + path);
  }
  for (std::size_t at = 44; at < bytes.size(); at += 2) {
    // Converting to int16_t takes values above 0x7FFF as negative, so 0xFFFF becomes -1.
    decoded.samples.push_back(static_cast<std::int16_t>(little(bytes, at, 2)));
  }
  return decoded;
}

}  // namespace music_testing
