#pragma once
// The key-value preference store: typed values (32-bit int, float, string, bool, date-time) by
// key, kept in one file in the persistent data folder ("prefs.json"). The file is read at the
// first call; changes stay in memory until Save(), which replaces the file atomically. A value
// read with a getter of another type yields the getter's default. Safe to call from any thread.
#include <chrono>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
  public:
    using DateTime = std::chrono::system_clock::time_point;

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string value);
    static std::string GetString(std::string_view key, std::string defaultValue = "");
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetDateTime(std::string_view key, DateTime value);
    static DateTime GetDateTime(std::string_view key, DateTime defaultValue);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes pending changes to disk; does nothing when there are none. A failure is logged, the
    // changes stay pending and the next Save() tries again.
    static bool Save();
    // The exit hook: the same as Save().
    static bool Flush() { return Save(); }

    // The store file: prefs.json in the persistent data folder (once read, the file it was read from).
    static std::string FilePath();

    // Forgets the in-memory store, pending changes included; the next call reads the file again
    // from the current persistent data folder.
    static void ResetForTests();
};

}  // namespace engine
