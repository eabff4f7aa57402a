/*
 * Looks a key up in the in-game string table and falls back to the key, remembering the keys that
 * missed for the life of the process.
 */
#include "ingame/core/InGameTextLookup.h"

#include <optional>
#include <set>

#include "core/configuration/ProjectDefinition.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/localization/SmartFormatter.h"
#include "engine/localization/StringTable.h"
#include "engine/log/Debug.h"

namespace {

// The keys already warned about.
std::set<std::string, std::less<>>& WarnedKeys() {
    static std::set<std::string, std::less<>> warned;
    return warned;
}

}  // namespace

std::string InGameTextLookup::Localize(std::string_view key,
                                       const std::vector<engine::LocalizeArgument>& arguments) {
    using engine::LocalizationSettings;
    const engine::StringTable* table =
        LocalizationSettings::GetTable(ProjectDefinition::InGameLocalizeTableName);
    const std::optional<std::string> text =
        table ? table->Find(key, LocalizationSettings::SelectedLanguage()) : std::nullopt;
    if (!text) {
        // emplace reports true only for a key not yet in the set. The set ignores the language, so
        // a key that missed in one language gives no second warning when it misses in another.
        if (WarnedKeys().emplace(key).second)
            engine::Debug::LogWarning("[InGameTextLookup] " +
                                      std::string(ProjectDefinition::InGameLocalizeTableName) +
                                      " has no text for " + std::string(key) + " (" +
                                      LocalizationSettings::SelectedLanguage() + "); the key is shown");
        return std::string(key);
    }
    // Without arguments the text skips the formatter, so placeholders in it come out as written.
    return arguments.empty() ? *text : engine::SmartFormatter::Format(*text, arguments);
}
