#pragma once
// The row of a popup's left and right buttons, labelled from a string table and key (or a text
// given as it stands). Setting a button shows it, binds its taps and lays the row out once.
#include <functional>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"

namespace engine {
class Behaviour;
class Text;
}  // namespace engine
class KorvoButton;

class PopupButtonGroup : public engine::Behaviour {
  public:
    // One button: its label's table and key, its callbacks and whether it is enabled.
    struct PopupButtonGroupParam {
        std::string LocalizeTable;
        std::string LocalizeKey;
        std::function<void()> OnClick;
        std::function<void()> OnDisabledClick;
        bool IsEnable = true;

        PopupButtonGroupParam& UseOutGameTable();
        PopupButtonGroupParam& SetOkText();
        PopupButtonGroupParam& SetCancelText();
    };

    engine::ObjectRef<KorvoButton> leftButton;
    engine::ObjectRef<KorvoButton> rightButton;
    engine::ObjectRef<engine::Text> leftTmp;
    engine::ObjectRef<engine::Text> rightTmp;
    // Enabled for one frame after a button is set; may be absent.
    engine::ObjectRef<engine::Behaviour> layoutGroup;

    void SetLeftButton(const std::string& text, std::function<void()> onClick = nullptr,
                       std::function<void()> onDisabledClick = nullptr);
    void SetLeftButton(const std::string& text, bool isEnable, std::function<void()> onClick = nullptr,
                       std::function<void()> onDisabledClick = nullptr);
    // Nothing for an absent record.
    void SetLeftButton(const std::shared_ptr<PopupButtonGroupParam>& param);
    void SetRightButton(const std::string& text, std::function<void()> onClick = nullptr,
                        std::function<void()> onDisabledClick = nullptr);
    void SetRightButton(const std::string& text, bool isEnable, std::function<void()> onClick = nullptr,
                        std::function<void()> onDisabledClick = nullptr);
    void SetRightButton(const std::shared_ptr<PopupButtonGroupParam>& param);
    // Hides both buttons.
    void Reset();

  private:
    void SetButton(KorvoButton* button, engine::Text* label, const std::string& text, bool isEnable,
                   std::function<void()> onClick, std::function<void()> onDisabledClick);
    void SetButton(KorvoButton* button, engine::Text* label,
                   const std::shared_ptr<PopupButtonGroupParam>& param);
    engine::Task<void> RelayoutOnce();
};
