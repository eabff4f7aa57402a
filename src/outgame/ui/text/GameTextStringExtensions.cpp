/*
 * Static shortcuts that pair a key with one of the two fixed table names and pass it to the
 * localization settings. They suit callers that hold a key as a plain string, such as one read
 * from master data, and so have no key object.
 */
#include "outgame/ui/text/GameTextStringExtensions.h"

#include "core/configuration/ProjectDefinition.h"
#include "engine/localization/LocalizationSettings.h"

using engine::LocalizationSettings;

std::string GameTextStringExtensions::GetOutGameLocalizedString(const std::string& key) {
    return LocalizationSettings::GetLocalizedString(ProjectDefinition::OutGameLocalizeTableName, key);
}

// The arguments go through unchanged; for named placeholders, pass an engine::NamedArguments as an
// element of the list.
std::string GameTextStringExtensions::GetOutGameLocalizedString(
    const std::string& key, const std::vector<engine::LocalizeArgument>& arguments) {
    return LocalizationSettings::GetLocalizedString(ProjectDefinition::OutGameLocalizeTableName, key,
                                                    arguments);
}

std::string GameTextStringExtensions::GetInGameLocalizedString(const std::string& key) {
    return LocalizationSettings::GetLocalizedString(ProjectDefinition::InGameLocalizeTableName, key);
}

std::string GameTextStringExtensions::GetInGameLocalizedString(
    const std::string& key, const std::vector<engine::LocalizeArgument>& arguments) {
    return LocalizationSettings::GetLocalizedString(ProjectDefinition::InGameLocalizeTableName, key,
                                                    arguments);
}
