#pragma once
// A file of lines the run writes as it goes (results, logs, events), or standard output. The
// first line that cannot be written (a full disk) is said once on standard error, naming the
// file; the run then ends with a non-zero status instead of losing lines in silence.
#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/result.hpp"

namespace app {

class LineFile {
 public:
  // `what` names the file in errors: "the results file".
  static engine::Result<std::unique_ptr<LineFile>> open(const std::filesystem::path& path, std::ios::openmode mode,
                                                        const std::string& what);
  static std::unique_ptr<LineFile> standard_output(const std::string& what);

  // Adds the line break and flushes, so a crash loses no finished line.
  void write(std::string_view line);
  bool failed() const { return failed_; }

 private:
  LineFile(std::unique_ptr<std::ofstream> file, std::ostream& out, std::string name);
  std::unique_ptr<std::ofstream> file_;
  std::ostream& out_;
  std::string name_;
  bool failed_ = false;
};

}  // namespace app
