#pragma once
// Shared pieces of the master-data tests: a fresh persistent data folder per test, and fixture
// databases built through the real builder from the generated schema and some row SQL.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "MasterDatabaseBuilder.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

namespace masterdatatest {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A temporary folder made the persistent data folder for the test's life (the preference store
// starts empty in it); removed with its content afterwards.
class TempDataDirectory {
  public:
    TempDataDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvo-masterdata-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        engine::PlayerPrefs::ResetForTests();
        engine::Application::SetPersistentDataPath(path_ + "/data");
    }
    ~TempDataDirectory() {
        engine::PlayerPrefs::ResetForTests();
        engine::Application::SetPersistentDataPath("");
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDataDirectory(const TempDataDirectory&) = delete;
    TempDataDirectory& operator=(const TempDataDirectory&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// Builds a database at `output` from the generated schema and `rowsSql` (one row file).
inline void BuildDatabase(const std::string& output, const std::string& rowsSql,
                          const std::string& password) {
    const std::string rows = output + ".rows.sql";
    WriteFile(rows, rowsSql);
    masterdata_build::BuildOptions options;
    options.schemaPath = KORVO_MASTERDATA_SCHEMA_SQL;
    options.rowFiles = {rows};
    options.outputPath = output;
    options.password = password;
    std::string error;
    ASSERT_TRUE(masterdata_build::BuildMasterDatabase(options, &error)) << error;
    std::filesystem::remove(rows);
}

}  // namespace masterdatatest
