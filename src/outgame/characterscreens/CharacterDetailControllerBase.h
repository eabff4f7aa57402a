#pragma once
// The base of the character detail screens: one playable character's stand, name, class, element,
// level, awakening stars, NFT badge and piece counter, with the level-up and awakening badges; the
// arrows page through the calling list's ids (wrapping round), the zoom button puts the stand in
// zoom mode, the level-up button opens the
// level-up popup, which refreshes the screen when it is done. The stand is only replaced when the
// character changes.
#include <functional>
#include <memory>
#include <vector>

#include "backend/records/CharacterRecords.h"
#include "engine/object/ObjectRef.h"
#include "outgame/core/OutGameControllerBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace KorvoMasterData {
class MasterCharacter;
}
class AttributeIcon;
class CharacterDetailCharaPieceComponent;
class CharacterDetailSpineExpansionController;
class CharacterSpineGenerator;
class KorvoButton;
class NftIcon;
class RarityStarsWithEmpty;
class WeaponTypeIcon;

class CharacterDetailControllerBase : public OutGameControllerBase {
  public:
    // --- template ---
    engine::ObjectRef<NftIcon> nftIcon;
    engine::ObjectRef<AttributeIcon> attributeIcon;
    engine::ObjectRef<WeaponTypeIcon> weaponIcon;
    engine::ObjectRef<engine::Text> classTypeText;
    engine::ObjectRef<engine::Text> characterNameText;
    engine::ObjectRef<RarityStarsWithEmpty> rarityStar;
    engine::ObjectRef<CharacterDetailCharaPieceComponent> charaPieceComponent;
    engine::ObjectRef<engine::Text> levelText;
    engine::ObjectRef<CharacterSpineGenerator> characterSpineGenerator;
    engine::ObjectRef<KorvoButton> returnButton;
    engine::ObjectRef<KorvoButton> leftArrowButton;
    engine::ObjectRef<KorvoButton> rightArrowButton;
    engine::ObjectRef<KorvoButton> levelUpButton;
    engine::ObjectRef<KorvoButton> awakeButton;
    engine::ObjectRef<KorvoButton> expansionButton;
    engine::ObjectRef<KorvoButton> skillCheckButton;
    engine::ObjectRef<CharacterDetailSpineExpansionController> spineExpansionController;
    engine::ObjectRef<engine::GameObject> levelUpBadgeObject;
    engine::ObjectRef<engine::GameObject> evolutionBadgeObject;

    KorvoButton* LevelUpButton() const;

    // With a CharacterDetailParamBase: the buttons wired and its character shown; any other record
    // leaves the screen empty.
    engine::Task<void> Setup(OutGameMenuParam param) override;
    // Shows the character: its row, the player's record of it (released or not) and its stand.
    virtual engine::Task<void> Refresh(int characterId);
    // Refresh of the character shown, not awaited (the popups' completion).
    void Refresh();
    // Leaves zoom mode while it is on, else the screen.
    void Return();
    virtual void GoBack() = 0;
    void NextPage();
    void PrevPage();
    void StartExpansionMode();
    virtual void OpenLevelUpPopup();
    virtual void OpenEvolutionPopup();
    // The character's skills and buffs, with the player's record when it is owned.
    void OpenSkillCheckPopup();

    const KorvoMasterData::MasterCharacter* MasterCharacterShown() const { return masterCharacter; }
    const KorvoFunctionApp::CharacterData* CharacterDataShown() const { return characterData.get(); }
    const std::vector<int>& CharacterSortedIds() const { return characterSortedIds; }

  protected:
    // The player's record of the character shown, or none.
    std::shared_ptr<KorvoFunctionApp::CharacterData> characterData;
    const KorvoMasterData::MasterCharacter* masterCharacter = nullptr;
    std::vector<int> characterSortedIds;

  private:
    void ShowPage(int offset);
    // Refresh() while the screen lives (the popups' completion).
    std::function<void()> RefreshWhileShown();
    engine::Task<void> SetClassTextAsync(int classType);
};
