#pragma once
// The awakening popup of one owned character: the stars now and after the next step, the HP and
// attack (with the equipment and resonance given), the one item the next step costs against what is
// owned, the awakening bonuses (open up to the count) and the evolve button, on only while the item
// suffices. An awakening plays its sound, the character's evolution voice and the presentation,
// then the popup offers the next step.
#include <functional>
#include <memory>
#include <vector>

#include "audio/AudioKinds.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/ItemRecords.h"
#include "engine/object/ObjectRef.h"
#include "outgame/ui/popups/OutGamePopupParamBase.h"
#include "outgame/ui/popups/PopupControllerBase.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
namespace KorvoMasterData {
class MasterCharacter;
}
class EvoPopupEffectController;
class KorvoButton;
class NeedItemCountCell;
class RarityStarsWithEmpty;
class SkillCheckListAwakeScrollView;

class EvoPopupParam : public OutGamePopupParamBase {
  public:
    EvoPopupParam() = default;
    EvoPopupParam(std::shared_ptr<KorvoFunctionApp::CharacterData> charaData,
                  std::shared_ptr<KorvoFunctionApp::CharaEquip> charaEquipData,
                  std::shared_ptr<KorvoFunctionApp::EquipmentResonanceData> charaEquipResonanceData,
                  const KorvoMasterData::MasterCharacter* charaMasterData,
                  std::function<void()> onEvolvedAction)
        : characterData(std::move(charaData)),
          charaEquipData(std::move(charaEquipData)),
          charaEquipResonanceData(std::move(charaEquipResonanceData)),
          characterMasterData(charaMasterData),
          onEvolvedAction(std::move(onEvolvedAction)) {}

    std::shared_ptr<KorvoFunctionApp::CharacterData> characterData;
    // Counted in the HP and attack shown; may be null.
    std::shared_ptr<KorvoFunctionApp::CharaEquip> charaEquipData;
    std::shared_ptr<KorvoFunctionApp::EquipmentResonanceData> charaEquipResonanceData;
    const KorvoMasterData::MasterCharacter* characterMasterData = nullptr;
    // After each successful awakening.
    std::function<void()> onEvolvedAction;
};

class EvoPopup : public PopupControllerBase {
  public:
    // --- template ---
    engine::ObjectRef<EvoPopupEffectController> evoPopupEffect;
    engine::ObjectRef<RarityStarsWithEmpty> nowRarityStar;
    engine::ObjectRef<RarityStarsWithEmpty> nextRarityStar;
    engine::ObjectRef<engine::Text> nowHpValue;
    engine::ObjectRef<engine::Text> nowAttackValue;
    engine::ObjectRef<NeedItemCountCell> defaultNeedItemCell;
    engine::ObjectRef<engine::Transform> needItemParent;
    engine::ObjectRef<KorvoButton> evoButton;
    // The character's awakening bonuses, open up to its awakening count.
    engine::ObjectRef<SkillCheckListAwakeScrollView> scrollView;

    // The wiring; with an EvoPopupParam, the character's state. Any other parameter leaves the
    // popup wired and empty.
    void Setup(std::shared_ptr<OutGamePopupParamBase> param) override;
    void OnClickEvolutionButton();
    // Completes after the presentation and the refresh; a refused awakening changes nothing.
    engine::Task<void> CharacterEvolutionAsync();

    const KorvoFunctionApp::CharacterData* CharacterDataShown() const { return characterData.get(); }
    // The need cells made for the current step (one, or none after the last step).
    const std::vector<NeedItemCountCell*>& CreatedItemCells() const { return createdItemCells; }

  private:
    void Show();
    void SetNeedItems();
    void SetLockStatus();
    int OwnedCount(int itemId) const;

    std::shared_ptr<EvoPopupParam> param_;
    std::shared_ptr<KorvoFunctionApp::CharacterData> characterData;
    std::vector<KorvoFunctionApp::ItemInfo> playerItemList;
    std::vector<NeedItemCountCell*> createdItemCells;
    KorvoAudioDefinition::OutGameCharacterVoice::Kind evolutionVoiceKind{};
};
