#include "ingame/hud/InGameText.h"

#include <set>

#include "core/configuration/ProjectDefinition.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/localization/SmartFormatter.h"
#include "engine/localization/StringTable.h"
#include "engine/log/Debug.h"

const InGameText::Class_KEY_CONTINUE_RECOVERY_ITEM InGameText::KEY_CONTINUE_RECOVERY_ITEM;
const InGameText::Class_KEY_POWER_REQUIREMENT InGameText::KEY_POWER_REQUIREMENT;

namespace {

// The keys already warned about, per table and key.
std::set<std::string, std::less<>>& WarnedKeys() {
    static std::set<std::string, std::less<>> warned;
    return warned;
}

}  // namespace

std::string InGameText::Localize(std::string_view key,
                                 const std::vector<engine::LocalizeArgument>& arguments) {
    using engine::LocalizationSettings;
    const engine::StringTable* table =
        LocalizationSettings::GetTable(ProjectDefinition::InGameLocalizeTableName);
    const std::optional<std::string> text =
        table ? table->Find(key, LocalizationSettings::SelectedLanguage()) : std::nullopt;
    if (!text) {
        if (WarnedKeys().emplace(key).second)
            engine::Debug::LogWarning("[InGameText] " +
                                      std::string(ProjectDefinition::InGameLocalizeTableName) +
                                      " has no text for " + std::string(key) + " (" +
                                      LocalizationSettings::SelectedLanguage() + "); the key is shown");
        return std::string(key);
    }
    return arguments.empty() ? *text : engine::SmartFormatter::Format(*text, arguments);
}

std::string InGameText::NamedArgumentText::GetLocalizedString(const std::string& value) const {
    return Localize(Key, {engine::NamedArguments::FromPairs({{argumentName_, value}})});
}
