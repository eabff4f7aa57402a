#pragma once
// The square icon of one assist character (AssistIcon) and its view model (AssistIconData): the
// rarity frame with the portrait inside it, the awakening count and level, one of the state groups
// (shown, not obtained, empty slot, locked slot), the mark badges and the button. The icon keeps the
// data of its last set-up and reads the actions from it when tapped. A not-obtained icon shows its
// group with the button switched off; what its tap explains belongs to the screen that lists it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/CharacterRecords.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class GameObject;
class Image;
class SpriteAnimator;
class Text;
}  // namespace engine
namespace KorvoMasterData {
class MasterAssistCharacter;
}
class KorvoButton;
class AssistIconData;

class AssistIcon : public engine::Behaviour {
  public:
    enum class IconState {
        none = 0,
        show = 1,
        show_no_click = 2,
        show_not_obtain = 3,
        empty = 4,
        locked = 5
    };
    enum class MarkIcon { Equipping = 0, Selecting = 1, Glowing = 2, Alert = 3, NftAlert = 4 };

    static constexpr const char* kSpritePrefix = "character_icon_L_";

    // --- template ---
    engine::ObjectRef<KorvoButton> button;
    engine::ObjectRef<engine::Image> mainIcon;
    engine::ObjectRef<engine::Image> locked;
    engine::ObjectRef<engine::Image> empty;
    engine::ObjectRef<engine::Image> equipping;
    engine::ObjectRef<engine::Image> selecting;
    engine::ObjectRef<engine::Image> alert;
    engine::ObjectRef<engine::GameObject> glow;
    engine::ObjectRef<engine::GameObject> nftAlert;
    // Entry i belongs to rarity i + 1.
    std::vector<engine::ObjectRef<engine::Image>> bgImages;
    std::vector<engine::ObjectRef<engine::Image>> rarityImages;
    std::vector<engine::ObjectRef<engine::GameObject>> showGroup;
    std::vector<engine::ObjectRef<engine::GameObject>> showNotObtainGroup;
    std::vector<engine::ObjectRef<engine::GameObject>> emptyGroup;
    std::vector<engine::ObjectRef<engine::GameObject>> lockGroup;
    engine::ObjectRef<engine::Text> evoText;
    engine::ObjectRef<engine::Text> levelText;
    engine::ObjectRef<engine::SpriteAnimator> animator;
    engine::ObjectRef<engine::GameObject> selectedCheckMark;
    engine::ObjectRef<engine::Image> evoImage;
    engine::ObjectRef<engine::Text> charaName;

    // From state none: the master row's frame, texts and portrait (kept as they were without a
    // row), the taps of the data, its state and its marks.
    void Setup(std::shared_ptr<AssistIconData> iconData);
    // The check mark shown and the button's invalid tint while selected; its input unchanged.
    void UpdateSelectedCheckMark(bool selected);

    IconState CurrentState() const { return currentState; }
    const std::shared_ptr<AssistIconData>& LocalData() const { return localData; }

  private:
    void ChangeState(IconState state);
    void SetMarkIcon(const std::shared_ptr<std::vector<MarkIcon>>& marks);
    void SetButtonInput(bool on);

    std::shared_ptr<AssistIconData> localData;
    IconState currentState = IconState::none;
};

class AssistIconData {
  public:
    using Action = std::function<void(const std::shared_ptr<AssistIconData>&)>;

    // May be null: master-only icons and slot placeholders.
    std::shared_ptr<KorvoFunctionApp::AssistCharacterData> assistCharacterData;
    int Index = 0;
    // Null for slot placeholders.
    const KorvoMasterData::MasterAssistCharacter* masterAssistChara = nullptr;
    AssistIcon::IconState iconState = AssistIcon::IconState::none;
    // Shared with the copies that Clone makes until RemoveAllMark.
    std::shared_ptr<std::vector<AssistIcon::MarkIcon>> showMarks =
        std::make_shared<std::vector<AssistIcon::MarkIcon>>();
    Action onClick;
    Action onLongPress;

    // The owned record with its master row (null when the master list lacks it), state show.
    static std::shared_ptr<AssistIconData> CreateData(
        std::shared_ptr<KorvoFunctionApp::AssistCharacterData> characterData, Action onClick,
        Action onLongPress, int index);
    // A master row without owned record, state show, Index 0.
    static std::shared_ptr<AssistIconData> CreateData(
        const KorvoMasterData::MasterAssistCharacter* characterMaster, Action onClick, Action onLongPress);
    // Record, row, marks list (the same list), state and actions; Index 0.
    static std::shared_ptr<AssistIconData> Clone(const AssistIconData& source);

    void AddMark(AssistIcon::MarkIcon mark);
    bool HasMark(AssistIcon::MarkIcon mark) const;
    void RemoveMark(AssistIcon::MarkIcon mark);
    void RemoveAllMark() { showMarks = std::make_shared<std::vector<AssistIcon::MarkIcon>>(); }

    // Master id, 0 without a row; the owned values, 0 (false) without a record.
    int AssistId() const;
    int UniqueId() const;
    int Level() const;
    int LevelLimit() const;
    int Exp() const;
    int Awakend() const;
    bool IsNft() const;
    bool IsOpen() const;
    int Rarity() const;
    std::string Name() const;
};
