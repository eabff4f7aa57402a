/*
 * Checks text helpers with inputs and expected results: half-width katakana to full width, the
 * digits of a text as a number, a colour tag around a text, and a SHA-256 digest in hex. The
 * conversion takes the most cases, because a half-width letter and its voiced mark are two
 * characters that may join into one, so the effect of a mark depends on the letter just before it.
 */
#include "core/utility/StringExtensions.h"

#include <gtest/gtest.h>

#include <string>

#include "core/errors/ParseErrors.h"

namespace {

TEST(ReplaceHalfToFullTest, VoicedAndSemiVoicedPairsBecomeOnePrecomposedLetter) {
    struct Case {
        const char* half;
        const char* full;
    };
    const Case cases[] = {
        {"ｶﾞｷﾞｸﾞｹﾞｺﾞ", "ガギグゲゴ"},
        {"ｻﾞｼﾞｽﾞｾﾞｿﾞ", "ザジズゼゾ"},
        {"ﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞ", "ダヂヅデド"},
        {"ﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞ", "バビブベボ"},
        {"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ", "パピプペポ"},
        {"ｳﾞ", "ヴ"},
        {"ｶﾞ", "ガ"},  // not カ followed by the half-width mark
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringExtensions::ReplaceHalfToFull(c.half), c.full) << c.half;
}

TEST(ReplaceHalfToFullTest, EverySingleLetterBecomesItsFullWidthForm) {
    struct Case {
        const char* half;
        const char* full;
    };
    // Each row is passed as one text, so it also shows that unmarked neighbours leave each other
    // alone and keep their order.
    const Case cases[] = {
        {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝ",
         "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン"},
        {"ｧｨｩｪｫｯｬｭｮ", "ァィゥェォッャュョ"},
        {"ｰ", "ー"},
        {"｡｢｣､", "。「」、"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringExtensions::ReplaceHalfToFull(c.half), c.full) << c.half;
}

TEST(ReplaceHalfToFullTest, MarksThatFormNoLetterAndEverythingElseStay) {
    struct Case {
        const char* input;
        const char* expected;
    };
    // A mark joins only the letter directly before it, and only where a joined letter exists;
    // otherwise it stays half-width while the letter is still converted. The bytes EF BD begin a
    // three-byte UTF-8 sequence whose last byte is absent.
    const Case cases[] = {
        {"･", "･"},          // middle dot
        {"ﾞ", "ﾞ"},          // a lone voiced mark
        {"ﾟ", "ﾟ"},          // a lone semi-voiced mark
        {"ﾜﾞｦﾞ", "ワﾞヲﾞ"},  // voiced wa and wo: the letter only
        {"ｱﾞｶﾟ", "アﾞカﾟ"},  // marks that form no letter
        {"ｶﾞﾞ", "ガﾞ"},      // one mark per letter
        {"ﾟｶ", "ﾟカ"},       // a mark before its letter
        {"Name ｶﾞﾝﾀﾞﾑ 01!", "Name ガンダム 01!"},
        {"ガンダム、テスト", "ガンダム、テスト"},  // already full width
        {"ｶﾞ\xEF\xBD", "ガ\xEF\xBD"},              // a cut-off sequence is copied as it is
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringExtensions::ReplaceHalfToFull(c.input), c.expected) << c.input;
}

TEST(GetGenerationNumberTest, ReadsTheDigitsOfTheTextAsOneNumber) {
    struct Case {
        const char* text;
        int expected;
    };
    // Digits are joined across whatever stands between them, so 1st-2 gives 12, and the minus in
    // -5 is passed over. A full-width digit counts like a plain one, and a text without digits
    // gives 0.
    const Case cases[] = {
        {"Gen3rd", 3}, {"第3世代", 3}, {"1st-2", 12},   {"", 0},
        {"none", 0},   {"007", 7},     {"第３世代", 3}, {"2147483647", 2147483647},
        {"-5", 5},     {"0", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringExtensions::GetGenerationNumber(c.text), c.expected) << c.text;
    // One above the largest int raises an error and does not wrap to a negative number.
    EXPECT_THROW(StringExtensions::GetGenerationNumber("v2147483648"), OverflowException);
}

TEST(StringExtensionsTest, AppendColorWrapsTheTextInTheSixDigitColour) {
    // 0.5 * 255 is 127.5, which rounds to 128, or 80 in hex. The alpha of 0.2 leaves no trace in
    // the tag.
    EXPECT_EQ(StringExtensions::AppendColor("+10", engine::Color(0.0f, 0.5f, 0.0f, 0.2f)),
              "<color=#008000>+10</color>");
    EXPECT_EQ(StringExtensions::AppendColor("x", engine::Color(1.0f, 0.0f, 171.0f / 255.0f, 1.0f)),
              "<color=#FF00AB>x</color>");
    EXPECT_EQ(StringExtensions::AppendColor("", engine::Color(2.0f, -1.0f, 1.0f, 1.0f)),
              "<color=#FF00FF></color>")
        << "channels are clamped";
}

TEST(StringExtensionsTest, ToHashIsTheLowerCaseSha256OfTheUtf8Bytes) {
    EXPECT_EQ(StringExtensions::ToHash(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(StringExtensions::ToHash("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The digest is 32 bytes at two hex digits each, so 64 characters whatever the length of the
    // input.
    EXPECT_EQ(StringExtensions::ToHash("ガ").size(), 64u);
    // The hash works on the bytes as given and does not unify widths, so the same sound in half
    // and full width gives two hashes.
    EXPECT_NE(StringExtensions::ToHash("ガ"), StringExtensions::ToHash("ｶﾞ"));
}

}  // namespace
