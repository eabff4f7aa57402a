// The cleaning of a typed deck name: widths, the katakana conversion, dropped characters and the
// cut at width 16, after which nothing more is kept.
#include <gtest/gtest.h>

#include <string>

#include "core/utility/PartyNameText.h"

namespace {

std::string Repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

TEST(PartyNameTextTest, CleanKeepsNameCharactersUpToWidthSixteen) {
    const struct {
        std::string typed, cleaned;
    } cases[] = {
        {"Forest Team", "ForestTeam"},
        {"\uFF76\uFF9E", "\u30AC"},                           // half-width ka + voiced mark: one ga
        {"\uFF80\uFF70\uFF9D", "\u30BF\u30FC\u30F3"},         // half-width ta, long mark, n
        {Repeat("\u68EE", 8), Repeat("\u68EE", 8)},           // eight ideographs: width 16
        {Repeat("\u68EE", 9), Repeat("\u68EE", 8)},           // the ninth is dropped
        {Repeat("a", 15) + "\u3042" + "b", Repeat("a", 15)},  // past 16, then nothing more
        {Repeat("a", 16) + "\u3042", Repeat("a", 16)},
        {"\uFF21\uFF10\uFF41", "\uFF21\uFF10"},  // full-width small letters drop
        {"a-b_c!?\u3000\u30FB", "abc"},          // symbols, spaces, middle dot
        {"\xF0\x9F\x98\x80x", "x"},              // outside the basic plane
        {"\xFF\xC3z", "z"},                      // bytes that are not UTF-8
        {"!!!", ""},
        {"\u3041\u3093\u30A1\u30F4\u4E00\u9FFF", "\u3041\u3093\u30A1\u30F4\u4E00\u9FFF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PartyNameText::Clean(c.typed), c.cleaned) << c.typed;
}

TEST(PartyNameTextTest, WidthByCharacterRange) {
    const struct {
        char32_t character;
        int width;
    } cases[] = {{U'0', 1},   {U'z', 1},   {U'Z', 1},   {0xFF66, 1}, {0xFF9F, 1}, {0xFF65, 0},
                 {0xFF10, 2}, {0xFF3A, 2}, {0xFF41, 0}, {0x3041, 2}, {0x3094, 0}, {0x30FC, 2},
                 {0x30F4, 2}, {0x30F5, 0}, {0x4E00, 2}, {0x9FFF, 2}, {0xA000, 0}, {U' ', 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PartyNameText::Width(c.character), c.width) << static_cast<int>(c.character);
}

}  // namespace
