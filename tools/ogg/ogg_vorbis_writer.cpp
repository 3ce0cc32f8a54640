#include "ogg_vorbis_writer.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace pikarin::ogg {
namespace {

// A fixed stream serial number keeps the files of two builds byte for byte the same.
constexpr int kSerialNumber = 0x70696b61;
// Frames handed to the encoder at a time; any size gives the same stream.
constexpr std::size_t kBlockFrames = 4096;

// The encoder's state, freed in the reverse order of its set-up whatever happens between.
class Encoder {
 public:
  explicit Encoder(const Format& format) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, format.channels, format.sample_rate, format.quality) != 0) {
      vorbis_info_clear(&info_);
      throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(format.channels) +
                               " channels at " + std::to_string(format.sample_rate) + " Hz");
    }
    vorbis_comment_init(&comment_);
    vorbis_comment_add_tag(&comment_, "ENCODER", "pikarin record_music");
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, kSerialNumber);
  }
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  std::vector<std::uint8_t> Encode(std::span<const std::int16_t> samples, int channels) {
    ogg_packet identification;
    ogg_packet comments;
    ogg_packet codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // The audio starts on a page of its own, as the Ogg Vorbis mapping asks.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) Append(page);

    const auto width = static_cast<std::size_t>(channels);
    const std::size_t frames = samples.size() / width;
    for (std::size_t first = 0; first < frames; first += kBlockFrames) {
      const std::size_t count = std::min(kBlockFrames, frames - first);
      float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
      for (std::size_t frame = 0; frame < count; ++frame) {
        for (std::size_t channel = 0; channel < width; ++channel) {
          buffer[channel][frame] =
              static_cast<float>(samples[(first + frame) * width + channel]) / 32768.0f;
        }
      }
      vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
      Drain();
    }
    // No more samples: the encoder ends the stream with its last granule position at the last
    // frame written, which tells a decoder how much of the final block to keep.
    vorbis_analysis_wrote(&dsp_, 0);
    Drain();
    return std::move(bytes_);
  }

 private:
  void Append(const ogg_page& page) {
    bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
    bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
  }

  void Drain() {
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) Append(page);
      }
    }
    ogg_page page;
    if (ogg_stream_eos(&stream_) != 0) {
      while (ogg_stream_flush(&stream_, &page) != 0) Append(page);
    }
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace

std::vector<std::uint8_t> EncodeOggVorbis(std::span<const std::int16_t> samples, Format format) {
  if ((format.channels != 1 && format.channels != 2) || format.sample_rate <= 0) {
    throw std::runtime_error("Ogg Vorbis: only mono or stereo at a positive rate");
  }
  if (samples.size() % static_cast<std::size_t>(format.channels) != 0) {
    throw std::runtime_error("Ogg Vorbis: the samples do not make whole frames");
  }
  if (samples.empty()) throw std::runtime_error("Ogg Vorbis: no samples to encode");
  Encoder encoder(format);
  return encoder.Encode(samples, format.channels);
}

void WriteOggVorbisFile(const std::filesystem::path& path, std::span<const std::int16_t> samples,
                        Format format) {
  const std::vector<std::uint8_t> bytes = EncodeOggVorbis(samples, format);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace pikarin::ogg
