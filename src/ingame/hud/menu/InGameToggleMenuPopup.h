#pragma once
// The pause menu of a battle: the current character's attack skills with their damage shares and
// its support skills with their levels; close, retire (after a confirmation) and the sound
// settings. The
// two sub-popups open on the notice canvas one at a time, each awaited by polling its result once
// per frame under the menu's destroy token; while one is open the menu's back key is off.
// ToggleMenuResult stays None until the menu is closed or the retirement confirmed; the header's
// menu flow polls it and destroys the menu. In a co-op quest the menu's header is hidden. Main
// thread.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class InGameToggleMenuAttackSkillForm;
class KorvoButton;
class Player;

class InGameToggleMenuPopup : public engine::Behaviour {
  public:
    enum class Result : std::int32_t { None = 0, Retire = 1, Close = 2 };

    // Template fields.
    engine::ObjectRef<engine::GameObject> header;
    std::vector<engine::ObjectRef<InGameToggleMenuAttackSkillForm>> attackSkillForm;
    std::vector<engine::ObjectRef<engine::Image>> supportSkillIcon;
    std::vector<engine::ObjectRef<engine::Text>> supportSkillLevelText;
    engine::ObjectRef<KorvoButton> closeButton;
    engine::ObjectRef<KorvoButton> retireButton;
    engine::ObjectRef<KorvoButton> soundButton;

    // Binds the three buttons, enables the retire button as asked and the back key.
    void Setup(Player* player, bool isMulti, bool retireButtonEnabled);
    void OnClickCloseButton() { toggleMenuResult_ = Result::Close; }
    engine::Task<void> OnClickRetireButtonAsync(engine::CancellationToken cancellation);
    engine::Task<void> OnClickSoundButtonAsync(engine::CancellationToken cancellation);

    Result ToggleMenuResult() const { return toggleMenuResult_; }
    bool IsEnableAndroidBackKey() const { return isEnableAndroidBackKey; }
    bool IsMultiQuest() const { return isMultiQuest; }

  protected:
    void Start() override;
    void Update() override;

  private:
    bool isMultiQuest = false;
    bool isEnableAndroidBackKey = false;
    engine::ObjectRef<Player> currentPlayer;
    Result toggleMenuResult_ = Result::None;
};
