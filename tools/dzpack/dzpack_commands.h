#pragma once
#include <stdexcept>
#include <string>

namespace dzpack {

// A failure the tool reports as it stands, after "dzpack: ".
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Each command returns the process's exit status. Failures that end a command are thrown;
// failures of single entries are reported on standard error as they happen.
int Create(const std::string& archive_path, const std::string& folder);
int List(const std::string& archive_path);
int ExtractToStandardOutput(const std::string& archive_path, const std::string& entry_name);
int Unpack(const std::string& archive_path, const std::string& folder);

}  // namespace dzpack
