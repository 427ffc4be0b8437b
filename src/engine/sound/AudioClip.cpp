/*
 * Works out how long an Ogg Vorbis file lasts without decoding it. The sample rate comes from the
 * first page and the sample total from the last, so only the two ends of the file are read. Either
 * one missing gives 0, which Open turns into an exception.
 */
#include "engine/sound/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace market {
namespace {

// An Ogg file is a run of pages. The first holds the sample rate, and each counts the samples up to its end.
constexpr std::string_view kPageMark{"OggS\0", 5};
constexpr std::size_t kFlagsAt = 5, kSamplesAt = 6, kSegmentCountAt = 26, kHeaderSize = 27;
// A 27-byte header, 255 segment sizes and 255 segments of 255 bytes: 27 + 255 + 65025. A tail this
// long holds the whole last page.
constexpr std::streamoff kLargestPage = 65307;
constexpr int kLastPageFlag = 4;
constexpr std::string_view kVorbisMark = "\1vorbis";
constexpr std::size_t kVorbisMarkAt = 28, kRateAt = 40, kFirstPageSize = 58;

// Starts from the highest byte: 44 AC 00 00 in hex becomes 0xAC44, or 44100.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint64_t value = 0;
  while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[at + size]);
  return value;
}

// A short read leaves zeros at the end, so the result has `count` bytes whatever the file holds,
// and SampleRate can index it freely.
std::string ReadBytes(std::ifstream& stream, std::streamoff from, std::streamoff count) {
  std::string bytes(count, '\0');
  stream.seekg(from).read(bytes.data(), count);
  return bytes;
}

std::uint64_t SampleRate(std::string_view firstPage) {
  const bool vorbis = firstPage.starts_with(kPageMark) && firstPage.substr(kVorbisMarkAt).starts_with(kVorbisMark);
  return vorbis ? LittleEndian(firstPage, kRateAt, 4) : 0;
}

// The page must end exactly where the file does, which rules out a cut file and a chance mark
// inside the audio. Segments of 255 and 10 bytes make 27 + 2 + 265 = 294.
bool IsWholeLastPage(std::string_view page) {
  if (page.size() < kHeaderSize || !(page[kFlagsAt] & kLastPageFlag)) return false;
  const std::size_t segments = LittleEndian(page, kSegmentCountAt, 1);
  std::size_t size = kHeaderSize + segments;
  for (const char segment : page.substr(kHeaderSize, segments)) size += static_cast<unsigned char>(segment);
  return size == page.size();
}

std::uint64_t SampleCount(std::string_view tail) {
  for (auto at = tail.find(kPageMark); at != std::string_view::npos; at = tail.find(kPageMark, at + 1)) {
    if (IsWholeLastPage(tail.substr(at))) return LittleEndian(tail, at + kSamplesAt, 8);
  }
  return 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Open(const std::string& file) {
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  if (!stream) throw std::runtime_error(Format("cannot open {0}", file));
  const std::streamoff size = stream.tellg(), tailSize = std::clamp<std::streamoff>(size, 0, kLargestPage);
  const std::uint64_t rate = SampleRate(ReadBytes(stream, 0, kFirstPageSize));
  const std::uint64_t samples = SampleCount(ReadBytes(stream, size - tailSize, tailSize));
  if (rate == 0 || samples == 0) throw std::runtime_error(Format("{0} is not a whole Ogg Vorbis file", file));

  auto clip = std::make_shared<AudioClip>();
  clip->file = file;
  clip->length = static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
  return clip;
}

}  // namespace market
