/*
 * Turns a table name and key into a text. A table is read from its JSON file on first request and
 * cached, the key is looked up in the selected language, and SmartFormatter fills in the arguments
 * if there are some. Language, root folder and cache sit in one process-wide state without a lock.
 * Failed loads are cached as well, so a bad name costs one attempt and one logged error. SetRoot
 * and ResetForTests drop the cache, and with it the tables behind pointers that GetTable returned
 * earlier.
 */
#include "engine/localization/LocalizationSettings.h"

#include <fmt/format.h>

#include <cctype>
#include <map>
#include <memory>
#include <optional>

#include "engine/localization/SmartFormatter.h"
#include "engine/localization/StringTable.h"
#include "engine/log/Debug.h"
#include "engine/platform/FileUtil.h"

#ifndef KORVO_DEFAULT_LOCALIZATION_ROOT
#define KORVO_DEFAULT_LOCALIZATION_ROOT "localization"
#endif

namespace engine {
namespace {

struct State {
    std::string language{LocalizationSettings::kDefaultLanguage};
    std::string root;
    // nullptr: the table could not be loaded (not retried until the root changes).
    std::map<std::string, std::unique_ptr<StringTable>, std::less<>> tables;
};

// Built on the first call, so code that runs during static initialization can use it too.
State& state() {
    static State s;
    return s;
}

// The name becomes part of a file path, so only letters, digits, '_' and '-' pass: "../x" fails at
// its first dot. The cast is needed because isalnum is undefined for negative char values.
bool IsSafeTableName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

}  // namespace

const std::string& LocalizationSettings::SelectedLanguage() {
    return state().language;
}

void LocalizationSettings::SetSelectedLanguage(std::string language) {
    state().language = std::move(language);
}

void LocalizationSettings::SetRoot(const std::string& path) {
    state().root = path;
    // Cached tables and remembered failures belong to the old root; if kept, they would go on
    // answering lookups.
    state().tables.clear();
}

std::string LocalizationSettings::Root() {
    return state().root.empty() ? std::string(KORVO_DEFAULT_LOCALIZATION_ROOT) : state().root;
}

const StringTable* LocalizationSettings::GetTable(std::string_view tableName) {
    auto& tables = state().tables;
    if (auto found = tables.find(tableName); found != tables.end()) return found->second.get();
    std::unique_ptr<StringTable> table;
    if (tableName.empty()) {
        // No table named: every lookup answers the missing-entry text.
    } else if (!IsSafeTableName(tableName)) {
        Debug::LogError(fmt::format("[Localization] '{}' is not a string table name", tableName));
    } else {
        const std::string path = Root() + "/" + std::string(tableName) + ".json";
        std::string error;
        if (auto text = FileUtil::ReadAllBytes(path, &error)) {
            // Parse throws on malformed content. Catching it here leaves the table null, which
            // callers treat like an unreadable file.
            try {
                table = std::make_unique<StringTable>(StringTable::Parse(std::string(tableName), *text));
            } catch (const std::exception& e) {
                Debug::LogError(fmt::format("[Localization] {} ({})", e.what(), path));
            }
        } else {
            Debug::LogError(
                fmt::format("[Localization] string table '{}' cannot be read: {}", tableName, error));
        }
    }
    // The pointer is taken before the move, which empties the local owner. The map then owns the
    // table, whose address does not change.
    const StringTable* result = table.get();
    tables.emplace(std::string(tableName), std::move(table));
    return result;
}

std::string LocalizationSettings::MissingEntryText(std::string_view tableName, std::string_view key) {
    return fmt::format("No translation found for '{}' in {}", key, tableName);
}

std::string LocalizationSettings::GetLocalizedString(std::string_view tableName, std::string_view key,
                                                     const std::vector<LocalizeArgument>& arguments) {
    // A missing table, key or language leaves this empty, so they share one fallback below.
    std::optional<std::string> text;
    if (const StringTable* table = GetTable(tableName)) text = table->Find(key, SelectedLanguage());
    if (!text) {
        Debug::LogWarning(
            fmt::format("[Localization] no text for '{}' in {} ({})", key, tableName, SelectedLanguage()));
        return MissingEntryText(tableName, key);
    }
    // Without arguments the stored text is returned unformatted: "{0}" stays as written and "{{"
    // stays doubled.
    return arguments.empty() ? *text : SmartFormatter::Format(*text, arguments);
}

void LocalizationSettings::ResetForTests() {
    state() = State{};
}

}  // namespace engine
