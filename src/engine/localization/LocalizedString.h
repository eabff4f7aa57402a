#pragma once
// A reference to one entry of a string table, looked up in the selected language when read.
#include <string>

namespace engine {

struct LocalizedString {
    std::string table;
    std::string key;

    // The entry's text (the missing-entry text when the table or key is missing).
    std::string GetLocalizedString() const;
};

}  // namespace engine
