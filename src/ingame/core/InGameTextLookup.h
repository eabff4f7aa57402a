#pragma once
// Texts of the in-game string table "InGameLocalizeTable" for every in-game library: a key the
// table lacks (or the table itself missing) shows as the key itself, with one warning per key.
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/LocalizeArgument.h"

class InGameTextLookup {
  public:
    // The text of the key in the selected language, formatted with the arguments; the key itself
    // (one warning per key) when the table has no text for it.
    static std::string Localize(std::string_view key,
                                const std::vector<engine::LocalizeArgument>& arguments = {});
};
