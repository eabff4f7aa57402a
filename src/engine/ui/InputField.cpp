/*
 * Keeps one line of UTF-8 text and its focus, editing by whole code points. While focused, Update
 * feeds the frame's typed text through AppendText, then handles Backspace, Return and Escape.
 * Changes to the text go through Set, which drops line breaks, refreshes the label and
 * placeholder, and only then tells listeners. Disabling the field or making it not interactable
 * ends the edit.
 */
#include "engine/ui/InputField.h"

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Code points of UTF-8 text; a malformed byte is taken as the code point of its value.
std::vector<char32_t> Decode(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 1;
        // A sequence cut off by the end of the text is taken byte by byte, so the loop below
        // cannot read past the end.
        if (length == 1 || i + length > text.size()) {
            points.push_back(lead);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t point = lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

void Encode(char32_t point, std::string& out) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// Removes the last code point.
void PopBack(std::string& text) {
    // Drops continuation bytes (10xxxxxx) until another kind of byte has gone too: "a" followed by
    // E2 82 AC loses three bytes and leaves "a".
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80) return;
    }
}

}  // namespace

void InputField::SetInteractable(bool value) {
    // Set before the edit ends, so an onEndEdit listener that calls ActivateInputField is refused.
    interactable_ = value;
    if (!value) DeactivateInputField();
}

Text* InputField::textComponent() const {
    return textComponent_.Get();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    ShowText();
}

Graphic* InputField::placeholder() const {
    return placeholder_.Get();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    ShowText();
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !interactable_) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the callbacks, so a listener that ends the edit again returns at the check
    // above and onEndEdit runs once.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::AppendText(const std::string& typed) {
    if (!focused_) return;
    std::string text = text_;
    // Counted in code points, not bytes: after a two-byte character the validator gets position 1.
    int position = static_cast<int>(Decode(text).size());
    for (char32_t point : Decode(typed)) {
        if (point == U'\n' || point == U'\r') continue;
        if (onValidateInput) point = onValidateInput(text, position, point);
        if (point == 0) continue;
        Encode(point, text);
        ++position;
    }
    // The whole batch is set at once, so several typed characters cause one onValueChanged.
    if (text != text_) SetText(std::move(text));
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnEnable() {
    ShowText();
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    AppendText(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        std::string text = text_;
        PopBack(text);
        SetText(std::move(text));
    }
    // Checked after typing and Backspace, so the submitted text includes this frame's edits.
    // Return wins over Escape when both are pressed.
    if (Input::GetKeyDown(KeyCode::Return)) {
        onSubmit.Invoke(text_);
        DeactivateInputField();
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
    }
}

void InputField::Set(std::string text, bool notify) {
    std::string line;
    for (char c : text)
        if (c != '\n' && c != '\r') line += c;
    // Compared after line breaks are dropped: setting "a\nb" over "ab" changes nothing and
    // notifies no one.
    if (line == text_) return;
    text_ = std::move(line);
    ShowText();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::ShowText() {
    if (Text* label = textComponent_.Get()) label->SetText(text_);
    if (Graphic* shown = placeholder_.Get()) shown->SetEnabled(text_.empty());
}

}  // namespace engine
