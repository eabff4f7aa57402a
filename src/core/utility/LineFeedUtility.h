#pragma once
// Line breaks of master-data texts, which carry them as the two characters backslash and n.
#include <string>
#include <string_view>

class LineFeedUtility {
  public:
    // Every backslash followed by the letter n becomes a line feed; nothing else changes.
    static std::string ReplaceLf(std::string_view text);
};
