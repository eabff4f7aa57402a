#pragma once
// The string tables and the selected language. Tables are read from <root>/<table name>.json on
// first use and kept; texts are looked up afresh on every call, so a language change applies to
// the next lookup. Main thread only.
//
// A missing table, key or text of the selected language yields the missing-entry text
//   No translation found for '<key>' in <table name>
// and a warning; nothing is raised.
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/LocalizeArgument.h"

namespace engine {

class StringTable;

class LocalizationSettings {
  public:
    static constexpr std::string_view kDefaultLanguage = "ja";

    // Language code of the texts ("ja", "en").
    static const std::string& SelectedLanguage();
    static void SetSelectedLanguage(std::string language);

    // Folder of the table files; an empty path returns to the bundled content. Forgets the loaded
    // tables.
    static void SetRoot(const std::string& path);
    static std::string Root();

    // The table, loaded on first use; nullptr (and an error logged once) when its file is missing or
    // malformed.
    static const StringTable* GetTable(std::string_view tableName);

    // The text of `key` in `tableName` in the selected language, formatted with `arguments`.
    static std::string GetLocalizedString(std::string_view tableName, std::string_view key,
                                          const std::vector<LocalizeArgument>& arguments = {});

    static std::string MissingEntryText(std::string_view tableName, std::string_view key);

    // Forgets the loaded tables and returns to the default language and root (tests).
    static void ResetForTests();
};

}  // namespace engine
