#pragma once
// The keys of the in-game string table "InGameLocalizeTable" that the HUD names in code. A key
// without named arguments is a constant equal to its name; a key with named arguments is an object
// whose GetLocalizedString takes exactly its argument. The texts come from InGameTextLookup (a key
// the table lacks shows as the key itself, with one warning per key).
#include <string>

#include "outgame/ui/text/GameTextBase.h"

class InGameText {
  public:
    static constexpr const char* KEY_CONTINUE_TITLE = "KEY_CONTINUE_TITLE";
    static constexpr const char* KEY_CONTINUE_DETAIL = "KEY_CONTINUE_DETAIL";
    static constexpr const char* KEY_BUTTON_YES = "KEY_BUTTON_YES";
    static constexpr const char* KEY_BUTTON_NO = "KEY_BUTTON_NO";
    static constexpr const char* KEY_MENU_PAUSED = "KEY_MENU_PAUSED";
    static constexpr const char* KEY_MENU_CLOSE = "KEY_MENU_CLOSE";
    static constexpr const char* KEY_MENU_RETIRE = "KEY_MENU_RETIRE";
    static constexpr const char* KEY_MENU_SOUND = "KEY_MENU_SOUND";
    static constexpr const char* KEY_MENU_TOTAL_DAMAGE = "KEY_MENU_TOTAL_DAMAGE";
    static constexpr const char* KEY_CONFIRM_CANCEL = "KEY_CONFIRM_CANCEL";
    static constexpr const char* KEY_CONFIRM_CONFIRM = "KEY_CONFIRM_CONFIRM";
    static constexpr const char* KEY_CONFIRM_DETAIL = "KEY_CONFIRM_DETAIL";
    static constexpr const char* KEY_SOUND_TITLE = "KEY_SOUND_TITLE";
    static constexpr const char* KEY_SOUND_DECISION = "KEY_SOUND_DECISION";
    static constexpr const char* KEY_SKILL_SELECTION = "KEY_SKILL_SELECTION";
    static constexpr const char* KEY_CONTINUE_POPUP_MESSAGE = "KEY_CONTINUE_POPUP_MESSAGE";
    static constexpr const char* KEY_CONTINUE_POPUP_DECIDE = "KEY_CONTINUE_POPUP_DECIDE";
    static constexpr const char* KEY_RESTART_BUTTON = "KEY_RESTART_BUTTON";
    static constexpr const char* KEY_HP_FULL = "KEY_HP_FULL";
    static constexpr const char* KEY_ITEM_FULL = "KEY_ITEM_FULL";
    static constexpr const char* KEY_AUTO = "KEY_AUTO";
    static constexpr const char* KEY_AUTOPLAYING_UNLOCK_CONDITION = "KEY_AUTOPLAYING_UNLOCK_CONDITION";
    static constexpr const char* KEY_AUTO_UNAVAILABLE = "KEY_AUTO_UNAVAILABLE";

    // A key with one named argument.
    class NamedArgumentText : public InGameTextBase {
      public:
        NamedArgumentText(const char* key, const char* argumentName) : argumentName_(argumentName) {
            Key = key;
        }
        std::string GetLocalizedString(const std::string& value) const;

      private:
        const char* argumentName_;
    };
    class Class_KEY_CONTINUE_RECOVERY_ITEM : public NamedArgumentText {
      public:
        Class_KEY_CONTINUE_RECOVERY_ITEM() : NamedArgumentText("KEY_CONTINUE_RECOVERY_ITEM", "Count") {}
    };
    class Class_KEY_POWER_REQUIREMENT : public NamedArgumentText {
      public:
        Class_KEY_POWER_REQUIREMENT() : NamedArgumentText("KEY_POWER_REQUIREMENT", "Value") {}
    };

    static const Class_KEY_CONTINUE_RECOVERY_ITEM KEY_CONTINUE_RECOVERY_ITEM;
    static const Class_KEY_POWER_REQUIREMENT KEY_POWER_REQUIREMENT;
};
