// The preference store's file: the input is written as prefs.json in a data folder of its own and
// read through the store, then the values are read and the store written back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "FuzzInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

// A fresh folder made the persistent data folder, removed at exit.
struct DataFolder {
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvo-fuzz-prefs-XXXXXX").string();
        path = mkdtemp(pattern.data());
        engine::Application::SetPersistentDataPath(path);
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    static const DataFolder scratch;
    const std::string& folder = scratch.path;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        std::ofstream(folder + "/prefs.json", std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::PlayerPrefs::ResetForTests();
    for (const char* key : {"", "a", "Volume", "key"}) {
        (void)engine::PlayerPrefs::GetInt(key, 1);
        (void)engine::PlayerPrefs::GetFloat(key, 1.0f);
        (void)engine::PlayerPrefs::GetString(key, "x");
        (void)engine::PlayerPrefs::GetBool(key, true);
        (void)engine::PlayerPrefs::GetDateTime(key, {});
    }
    // What was read is written again and must read back.
    engine::PlayerPrefs::SetInt("written", 1);
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::ResetForTests();
    if (engine::PlayerPrefs::GetInt("written", 0) != 1) std::abort();
    return 0;
}
