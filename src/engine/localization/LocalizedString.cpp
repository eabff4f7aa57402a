/*
 * Passes the stored table name and key on at each call, without arguments.
 */
#include "engine/localization/LocalizedString.h"

#include "engine/localization/LocalizationSettings.h"

namespace engine {

std::string LocalizedString::GetLocalizedString() const {
    return LocalizationSettings::GetLocalizedString(table, key);
}

}  // namespace engine
