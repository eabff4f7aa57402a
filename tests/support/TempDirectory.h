#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#include <string>
#include <vector>

namespace testsupport {

class TempDirectory {
  public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// Writes a file directly (no atomic replacement), creating nothing else.
void WriteRaw(const std::string& path, const std::string& bytes);
// Names in a folder, sorted.
std::vector<std::string> ListNames(const std::string& folder);

}  // namespace testsupport
