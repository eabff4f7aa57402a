// The numeric character validators: the typed character with the text and the caret, alone and
// through a real input field that adds the characters they accept.
#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "engine/ui/InputField.h"
#include "ingame/hud/input/UnsignedValidators.h"

namespace {

// One typed character: the text before it, the caret's place in that text, and the text expected
// afterwards.
struct Case {
    const char* text;
    int pos;
    char32_t typed;
    // The text after the call; the typed character was refused when it equals `text`.
    const char* after;
};

// Checks the three results of a call together. Validate changes the text and the caret itself and
// returns the character it took, or the null character for a refusal, in which case both must stay
// as they were.
template <class Validator>
void Check(const Case& c) {
    // Copies, because Validate takes them as references and the case is still needed for the
    // comparison.
    std::string text = c.text;
    int pos = c.pos;
    const char32_t result = Validator::Validate(text, pos, c.typed);
    const bool accepted = std::string(c.after) != c.text;
    EXPECT_EQ(result, accepted ? c.typed : U'\0') << c.text << " + " << static_cast<char>(c.typed);
    EXPECT_EQ(text, c.after) << c.text << " + " << static_cast<char>(c.typed);
    EXPECT_EQ(pos, accepted ? c.pos + 1 : c.pos) << c.text << " + " << static_cast<char>(c.typed);
}

TEST(NumericValidatorsTest, TheIntegerValidatorTakesDigitsOnlyAtTheEnd) {
    // The sign, the point and the letter are refused even with the caret at the end, while a zero
    // as the first digit is taken.
    for (const Case& c : {Case{"12", 2, U'3', "123"}, Case{"12", 2, U'-', "12"}, Case{"12", 2, U'.', "12"},
                          Case{"", 0, U'0', "0"}, Case{"12", 2, U'a', "12"}})
        Check<UnsignedIntegerValidator>(c);
}

TEST(NumericValidatorsTest, TheFloatValidatorTakesOneNonLeadingPointAndInsertsAtTheCaret) {
    // A point at place 0 is refused, so "15" cannot become ".15", but at place 1 it gives "1.5".
    // The last case is about size: 38 nines are just under 1e38 and fit a float, a 39th would make
    // about 1e39, beyond its largest value of about 3.4e38, and is refused.
    for (const Case& c :
         {Case{"", 0, U'.', ""}, Case{"1", 1, U'.', "1."}, Case{"1.5", 3, U'.', "1.5"},
          Case{"1.5", 3, U'7', "1.57"}, Case{"1.5", 3, U'-', "1.5"}, Case{"15", 0, U'.', "15"},
          Case{"15", 1, U'.', "1.5"}, Case{"15", 1, U'0', "105"}, Case{"", 0, U'e', ""},
          Case{"99999999999999999999999999999999999999", 38, U'9', "99999999999999999999999999999999999999"}})
        Check<UnsignedFloatValidator>(c);
}

class NumericFieldTest : public hudtest::HudTest {};

TEST_F(NumericFieldTest, AFieldWithAValidatorKeepsOnlyWhatItAccepts) {
    // In the first case the leading point is refused, then "1.5" builds up, the second point is
    // refused, the 7 is added and the minus refused: "1.57". The second case drops the minus and
    // the point and keeps 1, 2 and 3.
    const struct {
        engine::InputField::CharacterValidator validator;
        const char* typed;
        const char* shown;
    } cases[] = {{UnsignedFloatValidator::AsFieldValidator(), ".1.5.7-", "1.57"},
                 {UnsignedIntegerValidator::AsFieldValidator(), "1-2.3", "123"}};
    for (const auto& c : cases) {
        auto* field =
            engine::GameObject::Create("Field", canvas->transform())->AddComponent<engine::InputField>();
        // Set before the text is appended, since it is asked for the characters as they are added.
        field->onValidateInput = c.validator;
        field->ActivateInputField();
        field->AppendText(c.typed);
        EXPECT_EQ(field->text(), c.shown) << c.typed;
    }
}

}  // namespace
