#pragma once
// The cleaning of a typed deck name: half-width katakana become full width; only letters, digits,
// kana, the prolonged sound mark and CJK ideographs stay; the name ends before the character that
// passes a display width of 16 (half-width 1, full-width 2), and nothing after it is kept.
#include <string>
#include <string_view>

class PartyNameText {
  public:
    static constexpr int PartyNameMaxLength = 16;

    // Invalid UTF-8 bytes and characters outside the basic plane are dropped.
    static std::string Clean(std::string_view typed);
    // 1 for a kept half-width character, 2 for a kept full-width one, 0 for one that is dropped.
    static int Width(char32_t character);
};
