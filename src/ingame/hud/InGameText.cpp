/*
 * Defines the two keys that take an argument, and looks up a text by pairing the value with the
 * key's argument name, such as Count with "3".
 */
#include "ingame/hud/InGameText.h"

#include "engine/localization/LocalizeArgument.h"
#include "ingame/core/InGameTextLookup.h"

const InGameText::Class_KEY_CONTINUE_RECOVERY_ITEM InGameText::KEY_CONTINUE_RECOVERY_ITEM;
const InGameText::Class_KEY_POWER_REQUIREMENT InGameText::KEY_POWER_REQUIREMENT;

std::string InGameText::NamedArgumentText::GetLocalizedString(const std::string& value) const {
    return InGameTextLookup::Localize(Key, {engine::NamedArguments::FromPairs({{argumentName_, value}})});
}
