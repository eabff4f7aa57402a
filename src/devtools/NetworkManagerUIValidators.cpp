// The input-field validators of the debug start screen.
#include <algorithm>
#include <string>

#include "devtools/DebugNumberText.h"
#include "devtools/NetworkManagerUI.h"
#include "engine/ui/InputField.h"

namespace {

constexpr const char* kFallbackRateText = "1.0";

}  // namespace

float NetworkManagerUI::GetFloatAndValidateInputField(engine::InputField* inputField) {
    if (const auto value = ParseDebugFloat(inputField->text())) return *value;
    inputField->SetText(kFallbackRateText);
    return 1.0f;
}

void NetworkManagerUI::ValidateFloatInputField(engine::InputField* inputField) {
    if (!ParseDebugFloat(inputField->text())) inputField->SetText(kFallbackRateText);
}

void NetworkManagerUI::ValidateIntInputField(engine::InputField* inputField, int min, int max) {
    // Text that is not a whole number within 32 bits counts as min.
    const int value = std::max(min, std::min(ParseDebugInt(inputField->text()).value_or(min), max));
    inputField->SetText(std::to_string(value));
}
