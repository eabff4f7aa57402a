#pragma once
// What a character brings into battle besides its numbers: its tap skill, the NFT buffs of its
// current rank (owned characters only) and the tabs of its skills and buffs, filled once the
// popup has appeared. Read-only.
#include <memory>
#include <vector>

#include "backend/records/CharacterRecords.h"
#include "engine/object/ObjectRef.h"
#include "outgame/characters/SkillCheckTabContents.h"
#include "outgame/ui/popups/OutGamePopupParamBase.h"
#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace KorvoMasterData {
class MasterCharacter;
}

class SkillCheckPopupParam : public OutGamePopupParamBase {
  public:
    SkillCheckPopupParam() = default;
    SkillCheckPopupParam(std::shared_ptr<KorvoFunctionApp::CharacterData> characterData,
                         const KorvoMasterData::MasterCharacter* charaMasterData)
        : CharacterData(std::move(characterData)), CharaMasterData(charaMasterData) {}

    // Null when the player does not own the character.
    std::shared_ptr<KorvoFunctionApp::CharacterData> CharacterData;
    const KorvoMasterData::MasterCharacter* CharaMasterData = nullptr;
};

class SkillCheckPopup : public PopupControllerBase {
  public:
    // --- template ---
    engine::ObjectRef<engine::Text> tapSkillTitleText;
    engine::ObjectRef<engine::Text> tapSkillDescriptionText;
    engine::ObjectRef<engine::GameObject> nftSkillRoot;
    engine::ObjectRef<engine::Text> currentNftRankText;
    // Bounds the NFT lines shown.
    std::vector<engine::ObjectRef<engine::Text>> nftSkillDescriptionTexts;
    engine::ObjectRef<SkillCheckTabController> tabController;

    // Another parameter leaves the popup empty.
    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;

    const SkillCheckTabControllerParam& TabParam() const { return tabParam; }

  private:
    void SetNftSection(const SkillCheckPopupParam& param);

    SkillCheckTabControllerParam tabParam;
};
