#pragma once
// The icon of one battle skill on the out-game screens: its sprite, level and element mark, a
// selection state (a check mark or an order number with the button's disabled tint), an empty
// look (`none`) or an add mark (`plus`) for kind 0, texts above and below and an "alert" state.
// Pooled: Setup redraws every part it owns; only SetButtonCallback changes the tap action, and
// the button takes taps exactly while one is set.
//
// The sprites are the battle's skill icons (skillIconData names them in the in-game UI atlas),
// read from that atlas under the out-game label; until the atlas has arrived the icon waits for
// it and then shows the kind it holds by then.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "assets/OutGamePartsLoader.h"
#include "ingame/hud/SkillIcons.h"
#include "masterdata/definitions/SkillDefs.h"

namespace engine {
class GameObject;
class Image;
class SpriteAnimator;
class Text;
}  // namespace engine
class AttributeIcon;
class KorvoButton;

class OutGameSkillIcon : public OutGamePartsLoaderBase<OutGameSkillIcon> {
  public:
    static constexpr int minLevel = 1;
    static std::span<const OutGamePartsLoaderAttribute> LoaderAttributes();

    // --- template ---
    engine::ObjectRef<engine::SpriteAnimator> animator;
    engine::ObjectRef<engine::Image> icon;
    engine::ObjectRef<engine::Image> bg;
    engine::ObjectRef<engine::Image> none;
    engine::ObjectRef<engine::Image> check;
    engine::ObjectRef<engine::Image> plus;
    engine::ObjectRef<engine::Text> topText;
    engine::ObjectRef<engine::Text> btmText;
    engine::ObjectRef<engine::Text> lvText;
    engine::ObjectRef<engine::Text> checkNumber;
    engine::ObjectRef<KorvoButton> button;
    SkillIconData skillIconData;
    engine::ObjectRef<AttributeIcon> attributeIcon;

    bool isSelecting = false;
    std::function<void()> onClick;

    // Kind 0 is an empty slot: `plus` when available, `none` when not. useSkillMaxLevel shows the
    // skill's maximum level (from 2 on); without it a support skill shows level 1.
    void Setup(SkillDefs::Kind kind, bool isAvaliable, bool useSkillMaxLevel);
    void SetButtonCallback(std::function<void()> callback);
    // While selecting with setCheckMark: the check mark, or the order number in its place; the
    // button's disabled tint while selecting.
    void SetSelecting(bool selecting, bool setCheckMark, std::optional<int> useNumberInsteadOfCheck);
    void SetTopText(const std::string& text);
    void SetBtmText(const std::string& text);
    // Restarts the "alert" state from its start on every call.
    void Alert();
    // The top text: the slot's unlock second of the damage-ranking event, "初期解放" for 0. An
    // event or slot the master data lacks leaves the text as it was.
    void SetActiveSkillActivateTimeDamageEvent(int eventId, int buttonIndex);
    // The unlock text, then the bottom text: the slot's attack rate in percent when above 1.0.
    void SetActiveSkillTextByDamageEvent(int eventId, int buttonIndex);
    // The kind's sprite; null for a kind without one or while the atlas is not loaded.
    std::shared_ptr<const engine::Sprite> GetIconSkillTexture(SkillDefs::Kind skillKind) const;

    SkillDefs::Kind CurrentSkill() const { return currentSkill_; }

  protected:
    void Start() override;

  private:
    void ShowIconSprite();
    engine::Task<void> ShowIconSpriteWhenLoaded();

    SkillDefs::Kind currentSkill_ = SkillDefs::Kind::None;
    bool awaitingAtlas_ = false;
};
