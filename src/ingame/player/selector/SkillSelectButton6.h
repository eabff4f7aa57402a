#pragma once
// One skill button of the level-up panel: the skill's name, icon, description at the level that
// taking it gives, its stars, its frame (attack, support with the attack skills it evolves, or
// evolved), the recommend and "new" marks, and the check mark once taken. It grows in after a
// delay by its index, swells while the pointer is over it, and a click takes its skill (a level
// of the skill and of the player). Main thread.
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "ingame/player/skills/Skill.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace KorvoMasterData {
class MasterSkill;
}
class Player;
class PlayerSkills;
class SkillSelectorBase;

class SkillSelectButton6 : public engine::Behaviour, public engine::IPointerClickHandler {
  public:
    enum class ButtonType : int { None = 0, Skill = 1 };

    static constexpr float buttonScale = 1.1f;
    static constexpr int maxStars = 5;
    static constexpr int maxEvoIcons = 4;
    static constexpr float evoFrameBaseWidth = 220.0f;
    static constexpr float evoFrameBaseHeight = 116.0f;
    static constexpr float evoFrameIconHeight = 120.0f;

    void SetupSkillButton(SkillSelectorBase* selector, Player* player, Skill::Kind skillKind, int price,
                          bool recommend);
    // A new kind and price; clears the choice and refreshes.
    void SetRerollSkill(Skill::Kind newSkillKind, int newPrice);

    bool IsDecided() const { return decided; }
    bool IsRecommend() const { return recommend; }
    bool IsPossible() const { return possible; }
    bool IsAnimating() const { return isAnim; }
    // The panel takes taps and took no skill yet.
    bool CanPlayerGetThis() const;
    PlayerSkills* GetPlayerSkills() const;
    Skill::Kind SkillKind() const { return skillKind; }
    int BlinkStarIndex() const { return blinkStarIndex; }

    void OnPointerEnter() { pointerEnter = true; }
    void OnPointerExit() { pointerEnter = false; }
    // Takes the skill when the button, the panel and the player allow it.
    void OnPointerClick();
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // Grows from nothing to buttonScale after 0.05 s x index.
    void StartAppearScaleEffect(int index);
    // Nothing once decided.
    void UpdateObjects(bool firstUpdate);
    // flash: restart the blinking star.
    void UpdateSkillButtonObjects(bool flash);
    void SetColor(bool possible);
    // Red, green and blue halved, alpha kept.
    static engine::Color CalcImpossibleColorForText(engine::Color color);
    void SetIsAnimEnd();

    // Template fields.
    engine::ObjectRef<engine::Text> nameText;
    engine::ObjectRef<engine::Text> descriptionText;
    engine::ObjectRef<engine::Image> iconImage;
    engine::ObjectRef<engine::Image> attackSkillFrameImage;
    engine::ObjectRef<engine::Image> supprtSkillFrameImage;
    engine::ObjectRef<engine::Image> evolveSkillFrameImage;
    engine::ObjectRef<engine::Image> checkMarkImage;
    std::vector<engine::ObjectRef<engine::Image>> starImages;
    std::vector<engine::ObjectRef<engine::Image>> starBGImages;
    std::vector<engine::ObjectRef<engine::Image>> evoSkillIconImages;
    engine::ObjectRef<engine::Image> evoFrameImage;
    engine::ObjectRef<engine::Image> newIconImage;
    engine::ObjectRef<engine::GameObject> evoPanelObject;
    engine::ObjectRef<engine::GameObject> recommendObject;
    engine::Color impossibleColor{0.5f, 0.5f, 0.5f, 1.0f};

    bool Interactable = true;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void UpdateStars(const KorvoMasterData::MasterSkill& row, int shownLevel, bool flash);
    void UpdateFrames(const KorvoMasterData::MasterSkill& row);
    void UpdateEvolutionPanel();
    void KillPulses();

    ButtonType buttonType = ButtonType::None;
    engine::ObjectRef<SkillSelectorBase> selector;
    engine::ObjectRef<Player> player;
    Skill::Kind skillKind = Skill::Kind::None;
    int price = 0;
    bool recommend = false;
    bool pointerEnter = false;
    bool decided = false;
    bool possible = false;
    bool isAnim = true;
    int blinkStarIndex = -1;
    // The blinking star's own colour, given back when another star blinks.
    engine::Color blinkStarColor = engine::Color::white;
    engine::Color nameTextInitialColor = engine::Color::white;
    engine::Color descriptionTextInitialColor = engine::Color::white;
    std::vector<Skill::Kind> evoBySupportSkillList;
    engine::Tween blinkTween;
    std::vector<engine::Tween> pulseTweens;
};
