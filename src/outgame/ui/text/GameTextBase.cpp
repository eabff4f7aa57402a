/*
 * Looks up a key object's text in the table named by its virtual Table, so a derived class chooses
 * the table and the lookup stays here.
 */
#include "outgame/ui/text/GameTextBase.h"

#include "core/configuration/ProjectDefinition.h"
#include "engine/localization/LocalizationSettings.h"

using engine::LocalizationSettings;

std::string GameTextBase::GetLocalizedString() const {
    return LocalizationSettings::GetLocalizedString(Table(), Key);
}

std::string GameTextBase::GetLocalizedString(
    const std::vector<std::pair<std::string, std::string>>& args) const {
    // The pairs become one named set, passed as a single argument: {"Count", "3"} fills {Count}
    // with 3.
    engine::NamedArguments dictionary = engine::NamedArguments::FromPairs(args);
    return LocalizationSettings::GetLocalizedString(Table(), Key, {std::move(dictionary)});
}

std::string OutGameTextBase::Table() const {
    return std::string(ProjectDefinition::OutGameLocalizeTableName);
}

std::string InGameTextBase::Table() const {
    return std::string(ProjectDefinition::InGameLocalizeTableName);
}
