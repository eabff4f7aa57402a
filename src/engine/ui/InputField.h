#pragma once
// A single-line text field. A tap on an interactable field gives it the focus; while focused,
// typed text (the input layer's inputString, or AppendText) is added character by character
// through the character validator, Backspace removes the last character, Return submits and ends
// the edit, Escape ends the edit. Line breaks are never taken. onValueChanged runs with the text
// after each change (typing, SetText); onEndEdit runs with the text when the focus is lost;
// onSubmit runs before it when Return ends the edit. The text label shows the text, the
// placeholder is shown only while the text is empty.
#include <functional>
#include <string>

#include "engine/object/ObjectRef.h"
#include "engine/task/CallbackList.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;
class Text;

class InputField : public UIBehaviour, public IPointerClickHandler {
  public:
    // The character to add at `position` of `text` in place of `added`; 0 refuses it. Characters
    // are Unicode code points.
    using CharacterValidator = std::function<char32_t(const std::string& text, int position, char32_t added)>;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    bool interactable() const { return interactable_; }
    // A field that is not interactable loses the focus and takes no taps.
    void SetInteractable(bool value);
    Text* textComponent() const;
    void SetTextComponent(Text* text);
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* placeholder);

    CharacterValidator onValidateInput;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit (onEndEdit) when focused.
    void DeactivateInputField();
    // Typed UTF-8 text, taken while focused.
    void AppendText(const std::string& typed);

    CallbackList<const std::string&> onValueChanged;
    CallbackList<const std::string&> onEndEdit;
    CallbackList<const std::string&> onSubmit;

    void OnPointerClick(PointerEventData& eventData) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Set(std::string text, bool notify);
    void ShowText();

    std::string text_;
    bool interactable_ = true;
    bool focused_ = false;
    ObjectRef<Text> textComponent_;
    ObjectRef<Graphic> placeholder_;
};

}  // namespace engine
