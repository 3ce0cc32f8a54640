/*
 * Reads a wave file's bytes, checks their RIFF/WAVE structure by hand, and measures the levels and
 * spectra of the samples. ParseWave walks the chunks after the 12-byte header. It takes the format
 * fields from fmt and 16-bit little-endian samples from data, and throws std::runtime_error on any
 * structure it cannot trust. The measures then work on the returned samples, usually through
 * Slice.
 */
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <numbers>
#include <string>

namespace pikarin::sfx_test {

namespace {

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  // Little-endian: the bytes 01 00 00 00 read as 1. The caller must keep at+3 inside bytes.
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  // Casting the result to int16_t, as ParseWave does, turns 0xFFFF into -1.
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool TagAt(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
  for (std::size_t i = 0; i < 4; ++i) {
    if (bytes[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
  }
  return true;
}

std::vector<double> HannWindowed(std::span<const std::int16_t> samples) {
  std::vector<double> out(samples.size());
  const double n = static_cast<double>(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / n);
    out[i] = w * samples[i];
  }
  return out;
}

// One DFT bin at any frequency, by the Goertzel recurrence (no trigonometry per sample).
double Magnitude(const std::vector<double>& x, double cycles_per_sample) {
  const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * cycles_per_sample);
  double s1 = 0.0;
  double s2 = 0.0;
  for (const double v : x) {
    const double s0 = v + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2));
}

}  // namespace

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // Throws std::runtime_error when the file cannot be opened. Otherwise every byte is returned,
  // and binary mode leaves them untranslated.
  if (!file) throw std::runtime_error("cannot open " + path.string());
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

WaveFile ParseWave(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) {
    throw std::runtime_error("not a RIFF/WAVE file");
  }
  // The RIFF size counts everything after its own 8 header bytes, so a 1000-byte file must say
  // 992.
  if (Read32(bytes, 4) != bytes.size() - 8) throw std::runtime_error("RIFF size disagrees");

  WaveFile wave;
  bool have_format = false;
  bool have_data = false;
  std::size_t at = 12;
  // A trailing scrap shorter than a chunk header is ignored.
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = Read32(bytes, at + 4);
    const std::size_t body = at + 8;
    // The check subtracts instead of adding, so a huge size cannot wrap around it.
    if (size > bytes.size() - body) throw std::runtime_error("chunk runs past the end");
    if (TagAt(bytes, at, "fmt ")) {
      if (size < 16) throw std::runtime_error("fmt chunk too small");
      wave.format_tag = Read16(bytes, body);
      wave.channels = Read16(bytes, body + 2);
      wave.sample_rate = static_cast<int>(Read32(bytes, body + 4));
      const std::uint32_t byte_rate = Read32(bytes, body + 8);
      const std::uint16_t block_align = Read16(bytes, body + 12);
      wave.bits_per_sample = Read16(bytes, body + 14);
      // For mono 16-bit audio at 44100 Hz, the frame is 2 bytes, so block_align must be 2 and
      // byte_rate 88200.
      const int frame = wave.channels * wave.bits_per_sample / 8;
      if (block_align != frame ||
          byte_rate != static_cast<std::uint32_t>(wave.sample_rate * frame)) {
        throw std::runtime_error("fmt fields disagree");
      }
      have_format = true;
    } else if (TagAt(bytes, at, "data")) {
      if (!have_format) throw std::runtime_error("data before fmt");
      // Other bit depths still count as data but leave samples empty. A second data chunk appends
      // to the first.
      if (wave.bits_per_sample == 16) {
        if (size % 2 != 0) throw std::runtime_error("odd data size");
        for (std::size_t i = 0; i < size; i += 2) {
          wave.samples.push_back(static_cast<std::int16_t>(Read16(bytes, body + i)));
        }
      }
      have_data = true;
    }
    // A 3-byte chunk at 12 has its body at 20, and the next header starts at 24.
    at = body + size + size % 2;  // Chunks are padded to an even length.
  }
  if (!have_format || !have_data) throw std::runtime_error("fmt or data chunk missing");
  return wave;
}

double PeakDbfs(std::span<const std::int16_t> samples) {
  int peak = 0;
  for (const std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  // An empty or all-zero span has peak 0 and gives -inf.
  return 20.0 * std::log10(peak / 32768.0);
}

double RmsDbfs(std::span<const std::int16_t> samples) {
  if (samples.empty()) return -std::numeric_limits<double>::infinity();
  double sum = 0.0;
  for (const std::int16_t s : samples) sum += static_cast<double>(s) * s;
  return 10.0 * std::log10(sum / static_cast<double>(samples.size()) / (32768.0 * 32768.0));
}

std::span<const std::int16_t> Slice(std::span<const std::int16_t> samples, int sample_rate,
                                    double start, double end) {
  const auto index = [&](double t) {
    // At 44100 Hz, 0.03 s gives index 1323. Negative times clamp to 0 and times past the end clamp
    // to the size.
    const auto i = static_cast<std::size_t>(std::max(0.0, t * sample_rate));
    return std::min(i, samples.size());
  };
  const std::size_t first = index(start);
  // An end before the start gives an empty span rather than a negative length.
  return samples.subspan(first, std::max(first, index(end)) - first);
}

double StrongestFrequency(std::span<const std::int16_t> samples, int sample_rate, double low,
                          double high) {
  const std::vector<double> x = HannWindowed(samples);
  // A Hann taper gives weight 0 to the first sample and 1 to the middle one, so a slice's cut
  // edges add little spectral spread.
  double best = low;
  double best_magnitude = -1.0;
  // Strict > keeps the lowest frequency on ties. A range of 100 to 1500 Hz probes 281 frequencies.
  for (double f = low; f <= high; f += 5.0) {
    const double m = Magnitude(x, f / sample_rate);
    if (m > best_magnitude) {
      best_magnitude = m;
      best = f;
    }
  }
  return best;
}

double SpectralCentroid(std::span<const std::int16_t> samples, int sample_rate) {
  const std::vector<double> x = HannWindowed(samples);
  const std::size_t n = x.size();
  double weighted = 0.0;
  double total = 0.0;
  // Bin 0 (DC) is skipped. Bin k is k*rate/n Hz, so n=1764 at 44100 Hz spaces the bins 25 Hz
  // apart.
  for (std::size_t k = 1; k < n / 2; ++k) {
    const double m = Magnitude(x, static_cast<double>(k) / static_cast<double>(n));
    weighted += m * static_cast<double>(k) * sample_rate / static_cast<double>(n);
    total += m;
  }
  // Silence, or fewer than four samples, leaves total at 0 and yields 0.
  return total > 0.0 ? weighted / total : 0.0;
}

}  // namespace pikarin::sfx_test
