#pragma once
// Keys of the two string tables turned into the text of the selected language. Nothing is cached:
// each call looks the entry up afresh. A missing table or key yields the missing-entry text of
// engine::LocalizationSettings.
#include <string>
#include <vector>

#include "engine/localization/LocalizeArgument.h"

class GameTextStringExtensions {
  public:
    static std::string GetOutGameLocalizedString(const std::string& key);
    static std::string GetOutGameLocalizedString(const std::string& key,
                                                 const std::vector<engine::LocalizeArgument>& arguments);
    static std::string GetInGameLocalizedString(const std::string& key);
    static std::string GetInGameLocalizedString(const std::string& key,
                                                const std::vector<engine::LocalizeArgument>& arguments);
};
