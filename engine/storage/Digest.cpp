/*
 * Computes MD5 digests of a file or of bytes in memory and spells them as upper-case hexadecimal.
 * Both run the same init, update and final steps; a file is fed through in blocks of 16384 bytes,
 * so memory use does not grow with its size.
 */
#include "engine/storage/Digest.h"

#include <fcntl.h>
#include <md5.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {
std::string Hex(const unsigned char (&digest)[MD5_DIGEST_LENGTH]) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char byte : digest) {
    // The high half goes first: byte 0x3F gives 3, then 15, so "3F".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}
}  // namespace

std::string Digest::Md5OfFile(const std::string& path, std::string* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = std::strerror(errno);
    return {};
  }
  MD5_CTX context;
  MD5Init(&context);
  unsigned char buffer[16384];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A signal cut the read short before any bytes arrived; nothing is lost by asking again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // Taken before close, which may overwrite errno.
      if (error) *error = std::strerror(errno);
      ::close(fd);
      return {};
    }
    if (got == 0) break;
    MD5Update(&context, buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  unsigned char digest[MD5_DIGEST_LENGTH];
  MD5Final(digest, &context);
  return Hex(digest);
}

std::string Digest::Md5(const std::string& bytes) {
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  unsigned char digest[MD5_DIGEST_LENGTH];
  MD5Final(digest, &context);
  return Hex(digest);
}

}  // namespace engine
