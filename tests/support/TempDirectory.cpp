/*
 * Makes a uniquely named folder with mkdtemp, deletes its tree in the destructor, and gives tests
 * helpers to write and list files.
 */
#include "TempDirectory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace testsupport {

TempDirectory::TempDirectory() {
    // mkdtemp replaces the X characters in place, so the string must be writable and path_ takes
    // it only afterwards.
    std::string pattern = std::filesystem::temp_directory_path().string() + "/korvo-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
    path_ = pattern;
}

TempDirectory::~TempDirectory() {
    // The error code keeps remove_all from throwing out of a destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

void WriteRaw(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

std::vector<std::string> ListNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened yields an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testsupport
