/*
 * Reads files whole or in part, hashes bytes, and replaces files by way of a draft. Both write
 * functions go through Replace and differ only in whether the draft is synced to disk before it
 * takes the target's name.
 */
#include "engine/assets/Files.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace market::Files {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

void Replace(const std::string& path, std::string_view bytes, bool durably) {
  std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be opened
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

  // The draft lies beside its target, so that the rename stays within one file system. The thread
  // id keeps two threads from writing the same draft.
  const std::string draft = fmt::format("{}.{}.part", path, gettid());
  const File file(std::fopen(draft.c_str(), "wbe"));
  // Empty content skips fwrite, which would return 0 and look like a failure. The flush must
  // precede fsync, which does not see what is still in the stream's buffer.
  const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                       std::fflush(file.get()) == 0 && (!durably || fsync(fileno(file.get())) == 0);
  if (written && std::rename(draft.c_str(), path.c_str()) == 0) return;
  // Saved first, because std::remove may overwrite errno.
  const int reason = errno;
  std::remove(draft.c_str());
  throw std::system_error(reason, std::generic_category(), "cannot write " + path);
}

}  // namespace

std::string Read(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rbe"));
  std::string bytes;
  char block[1 << 16];
  // A file that did not open counts as 0 bytes here and is reported after the loop.
  while (const std::size_t count = file ? std::fread(block, 1, sizeof block, file.get()) : 0) {
    bytes.append(block, count);
  }
  if (!file || std::ferror(file.get())) throw std::system_error(errno, std::generic_category(), "cannot read " + path);
  return bytes;
}

std::string ReadPart(const std::string& path, std::size_t offset, std::size_t length) {
  const File file(std::fopen(path.c_str(), "rbe"));
  if (!file) throw std::system_error(errno, std::generic_category(), "cannot read " + path);
  std::string bytes(length, '\0');
  // A count below `length` means that the file ends too early.
  if (pread(fileno(file.get()), bytes.data(), length, static_cast<off_t>(offset)) != std::ssize(bytes)) {
    throw std::runtime_error("cannot read all of " + path);
  }
  return bytes;
}

void Write(const std::string& path, std::string_view bytes) { Replace(path, bytes, false); }

void WriteDurably(const std::string& path, std::string_view bytes) { Replace(path, bytes, true); }

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  // Two digits for each of the 32 bytes, 64 characters in all.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace market::Files
