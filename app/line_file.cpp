/*
 * Writes lines through one stream reference, which points either at a file the object owns or at
 * std::cout. Each write flushes and then checks the stream, and the first failure sets failed_,
 * after which later writes return at once.
 */
#include "app/line_file.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "engine/core/output_path.hpp"

namespace app {

engine::Result<std::unique_ptr<LineFile>> LineFile::open(const std::filesystem::path& path, std::ios::openmode mode,
                                                         const std::string& what) {
  if (const std::string refused = engine::output_path_refusal(path); !refused.empty())
    return engine::Error{"cannot open " + what + " \"" + path.string() + "\": it " + refused};
  auto file = std::make_unique<std::ofstream>(path, mode);
  if (!*file) return engine::Error{"cannot open " + what + " \"" + path.string() + "\""};
  // The reference is to the stream on the heap, so it stays valid when the owning pointer is moved
  // into the object.
  std::ostream& out = *file;
  return std::unique_ptr<LineFile>(new LineFile(std::move(file), out, what + " \"" + path.string() + "\""));
}

std::unique_ptr<LineFile> LineFile::standard_output(const std::string& what) {
  // No file is owned here, so destroying the object leaves std::cout open.
  return std::unique_ptr<LineFile>(new LineFile(nullptr, std::cout, what + " (standard output)"));
}

LineFile::LineFile(std::unique_ptr<std::ofstream> file, std::ostream& out, std::string name)
    : file_(std::move(file)), out_(out), name_(std::move(name)) {}

void LineFile::write(std::string_view line) {
  if (failed_) return;
  // Cleared first so that an old error is not reported as the reason; if it is still zero after a
  // failure, the message leaves the reason out.
  errno = 0;
  out_ << line << '\n';
  out_.flush();
  if (out_) return;
  failed_ = true;
  // Not through the log: the log may be this very file.
  const std::string reason = errno ? std::string(": ") + std::strerror(errno) : std::string();
  std::fprintf(stderr, "skyvane: cannot write to %s%s; its later lines are lost\n", name_.c_str(), reason.c_str());
}

}  // namespace app
