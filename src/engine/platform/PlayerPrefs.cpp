#include "engine/platform/PlayerPrefs.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtil.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

using json = nlohmann::json;
using Value = std::variant<int, float, std::string, bool, PlayerPrefs::DateTime>;

// File layout, version 1:
//   {"version": 1, "entries": [{"key": "Volume", "float": 0.9}, ...]}
// Each entry holds its key and one member naming the value's type: "int", "float" (a number, or
// "nan", "inf", "-inf"), "string", "bool" or "datetime_ns" (nanoseconds since the Unix epoch).
// Keys and strings that are not valid UTF-8 go in "key_hex" / "string_hex" as hexadecimal bytes.
constexpr int kFormatVersion = 1;
constexpr const char* kFileName = "prefs.json";

struct Store {
    std::mutex mutex;
    bool loaded = false;
    bool dirty = false;
    std::string path;
    std::map<std::string, Value, std::less<>> values;
};

Store& GetStore() {
    static Store store;
    return store;
}

// Log entries are written once the store's lock is released, so that a log callback may use the store.
struct PendingLog {
    LogType type;
    std::string message;
};
using PendingLogs = std::vector<PendingLog>;

void Emit(const PendingLogs& logs) {
    for (const auto& entry : logs)
        Debug::Write(entry.type, entry.message);
}

std::string ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0F]);
    }
    return out;
}

std::string FromHex(const std::string& hex) {
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw std::runtime_error("bad hexadecimal text");
    };
    if (hex.size() % 2 != 0) throw std::runtime_error("bad hexadecimal text");
    std::string out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2)
        out.push_back(static_cast<char>(digit(hex[i]) * 16 + digit(hex[i + 1])));
    return out;
}

void PutText(json& entry, const char* name, const std::string& text) {
    if (engine::text::IsValidUtf8(text))
        entry[name] = text;
    else
        entry[std::string(name) + "_hex"] = ToHex(text);
}

json FloatToJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return static_cast<double>(value);  // every float is exact as a double
}

std::int64_t ToNanoseconds(PlayerPrefs::DateTime time) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

PlayerPrefs::DateTime FromNanoseconds(std::int64_t nanoseconds) {
    return PlayerPrefs::DateTime(
        std::chrono::duration_cast<PlayerPrefs::DateTime::duration>(std::chrono::nanoseconds(nanoseconds)));
}

std::string Serialize(const Store& store) {
    json entries = json::array();
    for (const auto& [key, value] : store.values) {
        json entry = json::object();
        PutText(entry, "key", key);
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>) entry["int"] = v;
                if constexpr (std::is_same_v<T, float>) entry["float"] = FloatToJson(v);
                if constexpr (std::is_same_v<T, std::string>) PutText(entry, "string", v);
                if constexpr (std::is_same_v<T, bool>) entry["bool"] = v;
                if constexpr (std::is_same_v<T, PlayerPrefs::DateTime>)
                    entry["datetime_ns"] = ToNanoseconds(v);
            },
            value);
        entries.push_back(std::move(entry));
    }
    json root = {{"version", kFormatVersion}, {"entries", std::move(entries)}};
    return root.dump(1, '\t') + "\n";
}

[[noreturn]] void Malformed(const std::string& what) {
    throw std::runtime_error(what);
}

std::string ReadText(const json& entry, const char* name, bool& found) {
    const std::string hexName = std::string(name) + "_hex";
    const bool plain = entry.contains(name), hex = entry.contains(hexName);
    found = plain || hex;
    if (plain && hex) Malformed(std::string("an entry has both \"") + name + "\" and \"" + hexName + "\"");
    if (!found) return {};
    const json& text = entry.at(plain ? name : hexName);
    if (!text.is_string()) Malformed(std::string("\"") + name + "\" is not a string");
    return plain ? text.get<std::string>() : FromHex(text.get<std::string>());
}

Value ReadValue(const json& entry, const std::string& key) {
    std::optional<Value> value;
    int kinds = 0;
    const auto bad = [&](const char* kind) {
        Malformed("the " + std::string(kind) + " value of '" + key + "' is invalid");
    };
    if (entry.contains("int")) {
        ++kinds;
        const json& v = entry.at("int");
        if (v.is_number_unsigned()) {
            if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                bad("int");
            value = static_cast<int>(v.get<std::uint64_t>());
        } else if (v.is_number_integer()) {
            const auto n = v.get<std::int64_t>();
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) bad("int");
            value = static_cast<int>(n);
        } else {
            bad("int");
        }
    }
    if (entry.contains("float")) {
        ++kinds;
        const json& v = entry.at("float");
        if (v.is_number()) {
            const double d = v.get<double>();
            if (!(std::fabs(d) <= std::numeric_limits<float>::max())) bad("float");
            value = static_cast<float>(d);
        } else if (v == "nan") {
            value = std::numeric_limits<float>::quiet_NaN();
        } else if (v == "inf" || v == "-inf") {
            value = (v == "inf" ? 1.0f : -1.0f) * std::numeric_limits<float>::infinity();
        } else {
            bad("float");
        }
    }
    bool hasString = false;
    std::string text = ReadText(entry, "string", hasString);
    if (hasString) {
        ++kinds;
        value = std::move(text);
    }
    if (entry.contains("bool")) {
        ++kinds;
        if (!entry.at("bool").is_boolean()) bad("bool");
        value = entry.at("bool").get<bool>();
    }
    if (entry.contains("datetime_ns")) {
        ++kinds;
        const json& v = entry.at("datetime_ns");
        if (!v.is_number_integer() ||
            (v.is_number_unsigned() &&
             v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())))
            bad("date-time");
        value = FromNanoseconds(v.get<std::int64_t>());
    }
    if (kinds != 1 || entry.size() != 2)
        Malformed("the entry of '" + key + "' must hold exactly one typed value");
    return std::move(*value);
}

std::map<std::string, Value, std::less<>> Parse(const std::string& text) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& error) {
        Malformed(error.what());
    }
    if (!root.is_object()) Malformed("the top level is not an object");
    if (!root.contains("version") || root["version"] != kFormatVersion)
        Malformed("unknown format version " + (root.contains("version") ? root["version"].dump() : "(none)"));
    if (!root.contains("entries") || !root["entries"].is_array()) Malformed("\"entries\" is not an array");
    std::map<std::string, Value, std::less<>> values;
    for (const json& entry : root["entries"]) {
        if (!entry.is_object()) Malformed("an entry is not an object");
        bool hasKey = false;
        std::string key = ReadText(entry, "key", hasKey);
        if (!hasKey) Malformed("an entry has no key");
        Value value = ReadValue(entry, key);
        values.insert_or_assign(std::move(key), std::move(value));
    }
    return values;
}

// First free name of the form <path>.corrupt, <path>.corrupt.1, ...
std::string CorruptCopyPath(const std::string& path) {
    std::string candidate = path + ".corrupt";
    for (int n = 1; FileUtil::Exists(candidate); ++n)
        candidate = path + ".corrupt." + std::to_string(n);
    return candidate;
}

void Load(Store& store, PendingLogs& logs) {
    store.path = Application::persistentDataPath() + "/" + kFileName;
    store.values.clear();
    store.dirty = false;
    store.loaded = true;

    if (const int removed = FileUtil::RemoveStaleTemporaries(store.path); removed > 0)
        logs.push_back({LogType::Warning, "[PlayerPrefs] removed " + std::to_string(removed) +
                                              " unfinished write(s) of " + store.path});
    if (!FileUtil::Exists(store.path)) return;

    std::string reason;
    if (const auto text = FileUtil::ReadAllBytes(store.path, &reason)) {
        try {
            store.values = Parse(*text);
            return;
        } catch (const std::exception& error) {
            reason = error.what();
        }
    }
    // Unreadable: keep the file for inspection and start empty rather than overwrite it later.
    const std::string aside = CorruptCopyPath(store.path);
    // The reason may quote bytes of the file (the parser's "last read", a key): printable only.
    std::string message = "[PlayerPrefs] the preference store " + store.path + " cannot be read (" +
                          engine::text::Printable(reason) + "); ";
    if (std::rename(store.path.c_str(), aside.c_str()) == 0)
        message += "moved it to " + aside + " and started with empty preferences";
    else
        message += "could not move it aside; started with empty preferences";
    logs.push_back({LogType::Error, std::move(message)});
}

// Runs fn on the loaded store under its lock; logs afterwards.
template <typename Fn>
auto WithStore(Fn&& fn) {
    Store& store = GetStore();
    PendingLogs logs;
    std::unique_lock lock(store.mutex);
    if (!store.loaded) Load(store, logs);
    if constexpr (std::is_void_v<decltype(fn(store, logs))>) {
        fn(store, logs);
        lock.unlock();
        Emit(logs);
    } else {
        auto result = fn(store, logs);
        lock.unlock();
        Emit(logs);
        return result;
    }
}

void Set(std::string_view key, Value value) {
    WithStore([&](Store& store, PendingLogs&) {
        store.values.insert_or_assign(std::string(key), std::move(value));
        store.dirty = true;
    });
}

template <typename T>
T Get(std::string_view key, T defaultValue) {
    return WithStore([&](Store& store, PendingLogs&) -> T {
        const auto it = store.values.find(key);
        if (it == store.values.end()) return defaultValue;
        if (const T* value = std::get_if<T>(&it->second)) return *value;
        return defaultValue;
    });
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Get(key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}
std::string PlayerPrefs::GetString(std::string_view key, std::string defaultValue) {
    return Get(key, std::move(defaultValue));
}
void PlayerPrefs::SetBool(std::string_view key, bool value) {
    Set(key, value);
}
bool PlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    return Get(key, defaultValue);
}
void PlayerPrefs::SetDateTime(std::string_view key, DateTime value) {
    Set(key, value);
}
PlayerPrefs::DateTime PlayerPrefs::GetDateTime(std::string_view key, DateTime defaultValue) {
    return Get(key, defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return WithStore(
        [&](Store& store, PendingLogs&) { return store.values.find(key) != store.values.end(); });
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    WithStore([&](Store& store, PendingLogs&) {
        if (const auto it = store.values.find(key); it != store.values.end()) {
            store.values.erase(it);
            store.dirty = true;
        }
    });
}

void PlayerPrefs::DeleteAll() {
    WithStore([&](Store& store, PendingLogs&) {
        store.values.clear();
        store.dirty = true;
    });
}

bool PlayerPrefs::Save() {
    return WithStore([&](Store& store, PendingLogs& logs) {
        if (!store.dirty) return true;
        std::string error;
        if (!FileUtil::WriteFileAtomically(store.path, Serialize(store), &error)) {
            logs.push_back({LogType::Error, "[PlayerPrefs] cannot save preferences: " + error});
            return false;
        }
        store.dirty = false;
        return true;
    });
}

std::string PlayerPrefs::FilePath() {
    {
        Store& store = GetStore();
        std::lock_guard lock(store.mutex);
        if (store.loaded) return store.path;
    }
    return Application::persistentDataPath() + "/" + kFileName;
}

void PlayerPrefs::ResetForTests() {
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.loaded = false;
    store.dirty = false;
    store.path.clear();
    store.values.clear();
}

}  // namespace engine
