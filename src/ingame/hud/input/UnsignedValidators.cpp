/*
 * Checks a typed character for a numeric field, either by digit alone or by reading the whole
 * resulting text as a float. Each Validate changes the text and caret only on acceptance. The
 * field-facing wrapper runs it on copies, so just the returned character reaches the input field.
 */
#include "ingame/hud/input/UnsignedValidators.h"

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace {

bool IsDigit(char32_t ch) {
    return ch >= U'0' && ch <= U'9';
}

// The byte offset of the pos-th character of UTF-8 text (its end when pos is beyond it).
std::size_t ByteOffset(const std::string& text, int pos) {
    std::size_t offset = 0;
    for (int seen = 0; offset < text.size(); ++offset) {
        // UTF-8 continuation bytes look like 10xxxxxx and are not counted, so a two-byte character
        // followed by "5" gives offset 2 for pos 1.
        const bool lead = (static_cast<unsigned char>(text[offset]) & 0xC0) != 0x80;
        if (lead && seen++ == pos) return offset;
    }
    return text.size();
}

bool ReadsAsUnsignedFloat(const std::string& candidate) {
    // strtof sets errno on a range error but does not clear it on success, so a stale ERANGE would
    // reject good input.
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(candidate.c_str(), &end);
    return errno != ERANGE && end == candidate.c_str() + candidate.size() && value >= 0.0f;
}

template <class Validator>
engine::InputField::CharacterValidator FieldValidator() {
    return [](const std::string& text, int position, char32_t added) {
        std::string tested = text;
        return Validator::Validate(tested, position, added);
    };
}

}  // namespace

char32_t UnsignedIntegerValidator::Validate(std::string& text, int& pos, char32_t ch) {
    if (!IsDigit(ch)) return 0;
    text.push_back(static_cast<char>(ch));
    ++pos;
    return ch;
}

engine::InputField::CharacterValidator UnsignedIntegerValidator::AsFieldValidator() {
    return FieldValidator<UnsignedIntegerValidator>();
}

char32_t UnsignedFloatValidator::Validate(std::string& text, int& pos, char32_t ch) {
    if (!IsDigit(ch) && ch != U'.') return 0;
    if (ch == U'.' && text.find('.') != std::string::npos) return 0;
    std::string candidate = text;
    candidate.insert(ByteOffset(candidate, pos), 1, static_cast<char>(ch));
    // With "5" in the field, a point at caret 1 gives "5." and passes, while at caret 0 it gives
    // ".5" and is refused.
    if (candidate.front() == '.' || !ReadsAsUnsignedFloat(candidate)) return 0;
    text = std::move(candidate);
    ++pos;
    return ch;
}

engine::InputField::CharacterValidator UnsignedFloatValidator::AsFieldValidator() {
    return FieldValidator<UnsignedFloatValidator>();
}
