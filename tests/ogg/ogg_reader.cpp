/*
 * Decodes an Ogg Vorbis stream held in memory through libvorbisfile's callback interface. A Source
 * keeps the bytes and a read position, which the read, seek and tell callbacks share and move.
 * DecodeOggVorbis takes the channel count, rate and declared length from the headers, then pulls
 * signed 16-bit little-endian interleaved PCM until the stream ends; ReadOggVorbisFile loads a
 * whole file and hands it on.
 */
#include "ogg_reader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pikarin::ogg_test {
namespace {

struct Source {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

std::size_t ReadSource(void* into, std::size_t size, std::size_t count, void* source_pointer) {
  auto& source = *static_cast<Source*>(source_pointer);
  const std::size_t wanted = size * count;
  // Clamped to what remains, so a read at the end gives 0, which libvorbisfile takes as end of
  // stream.
  const std::size_t given = std::min(wanted, source.bytes.size() - source.at);
  std::memcpy(into, source.bytes.data() + source.at, given);
  source.at += given;
  // Whole items only: size 1, count 4096 with 100 bytes left returns 100.
  return size == 0 ? 0 : given / size;
}

int SeekSource(void* source_pointer, ogg_int64_t offset, int whence) {
  auto& source = *static_cast<Source*>(source_pointer);
  const auto size = static_cast<ogg_int64_t>(source.bytes.size());
  ogg_int64_t at = offset;
  if (whence == SEEK_CUR) at += static_cast<ogg_int64_t>(source.at);
  if (whence == SEEK_END) at += size;
  // Positions before the start or past the end fail with -1 and leave the position unchanged.
  if (at < 0 || at > size) return -1;
  source.at = static_cast<std::size_t>(at);
  return 0;
}

long TellSource(void* source_pointer) {
  return static_cast<long>(static_cast<Source*>(source_pointer)->at);
}

}  // namespace

DecodedOgg DecodeOggVorbis(std::span<const std::uint8_t> bytes) {
  Source source{bytes};
  OggVorbis_File file;
  // No close callback: the Source lives on this stack frame and owns no resource.
  const ov_callbacks callbacks{ReadSource, SeekSource, nullptr, TellSource};
  if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) {
    throw std::runtime_error("not an Ogg Vorbis stream");
  }
  DecodedOgg decoded;
  const vorbis_info* info = ov_info(&file, -1);
  decoded.channels = info->channels;
  decoded.sample_rate = static_cast<int>(info->rate);
  // -1 asks for the length over the whole stream, not one link of it.
  decoded.declared_frames = ov_pcm_total(&file, -1);
  char buffer[8192];
  int section = 0;
  for (;;) {
    // Arguments 0, 2, 1 ask for little-endian, 2-byte, signed samples; got counts bytes.
    const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
    if (got == 0) break;
    if (got < 0) {
      ov_clear(&file);
      throw std::runtime_error("damaged Ogg Vorbis stream");
    }
    const std::size_t count = static_cast<std::size_t>(got) / 2;
    const std::size_t old_size = decoded.samples.size();
    decoded.samples.resize(old_size + count);
    std::memcpy(decoded.samples.data() + old_size, buffer, count * 2);
  }
  ov_clear(&file);
  return decoded;
}

DecodedOgg ReadOggVorbisFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  return DecodeOggVorbis(bytes);
}

}  // namespace pikarin::ogg_test
