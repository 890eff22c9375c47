#include "engine/core/read_text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

constexpr std::size_t k_chunk_bytes = 1u << 16;

std::string too_large() { return "larger than the " + std::to_string(k_max_file_bytes >> 20) + " MiB a file may hold"; }

// Empty for a regular file within the limit.
std::string refusal(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return "is a folder, not a file";
  if (!S_ISREG(info.st_mode)) return "is not a regular file";
  if (static_cast<std::uintmax_t>(info.st_size) > k_max_file_bytes) return too_large();
  return {};
}

struct FileDescriptor {
  int fd;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

Result<std::string> read_text_file(const std::filesystem::path& path) {
  const std::string where = path.string() + ": ";
  // Looked at before it is opened, as opening some devices already does something.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return Error{where + "cannot open"};
  if (std::string refused = refusal(info); !refused.empty()) return Error{where + refused};
  // Non-blocking, so a FIFO swapped in meanwhile opens at once and is refused below.
  const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) return Error{where + "cannot open"};
  if (::fstat(file.fd, &info) != 0) return Error{where + "read failed"};
  if (std::string refused = refusal(info); !refused.empty()) return Error{where + refused};

  // The size is a hint: a file may grow while it is read, or say 0 and hold more (/proc).
  std::string text;
  text.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[k_chunk_bytes];
  for (;;) {
    const ssize_t got = ::read(file.fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Error{where + "read failed"};
    if (got == 0) return text;
    if (text.size() + static_cast<std::size_t>(got) > k_max_file_bytes)
      return Error{where + too_large()};
    text.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace engine
