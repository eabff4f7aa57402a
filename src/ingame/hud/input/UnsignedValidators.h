#pragma once
// The character validators that keep a text field numeric and non-negative: each takes the typed
// character with the text and the caret (in characters) and returns it when accepted, with the
// text and the caret updated, or 0 with both unchanged. AsFieldValidator hooks one to an input
// field, which adds the accepted character itself.
#include <string>

#include "engine/ui/InputField.h"

// Digits only, each added at the end of the text.
struct UnsignedIntegerValidator {
    static char32_t Validate(std::string& text, int& pos, char32_t ch);
    static engine::InputField::CharacterValidator AsFieldValidator();
};

// Digits and one point, never leading; the text with the character at the caret must read as a
// single-precision number of at least 0 (one out of range does not). The character is inserted
// at the caret, where it was tested.
struct UnsignedFloatValidator {
    static char32_t Validate(std::string& text, int& pos, char32_t ch);
    static engine::InputField::CharacterValidator AsFieldValidator();
};
