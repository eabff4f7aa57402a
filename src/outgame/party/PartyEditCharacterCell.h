#pragma once
// One member cell of the party block: for a member, its name, level, awakening, class mark,
// element, HP, attack, battle power and worn pieces; for a free slot an empty frame (the occupied part
// hidden). Its banner taps to change the member and long-presses to open the detail, its detail button opens
// the party-edit detail, and its drag button moves the member to another slot. Slot 1 has a heading and
// gradation of its own. The template hides the occupied part at creation. The standing image and SD figure of
// each character are loaded once and kept by the cell.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "backend/records/DeckRecords.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "outgame/characters/CharacterParameterPool.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class AttributeIcon;
class CharacterEquipmentSlotPanel;
class IDeckReorder;
class KorvoButton;
class PartiEditStandSpineOffset;
class PartyEditButton;
class PartyEditButtonManager;
struct PartyEditCharacterVisualState;

class PartyEditCharacterCell : public engine::Behaviour {
  public:
    using ChangeAction = std::function<void(int characterId, int slotNumber)>;
    using CharacterAction = std::function<void(int characterId)>;

    // --- template ---
    engine::ObjectRef<AttributeIcon> attributeIcon;
    engine::ObjectRef<engine::Text> characterNameText;
    engine::ObjectRef<engine::Text> characterLevelText;
    engine::ObjectRef<engine::Text> characterHpText;
    engine::ObjectRef<engine::Text> characterAttackText;
    engine::ObjectRef<engine::Text> characterBattlePowerText;
    engine::ObjectRef<engine::GameObject> characterActiveCell;
    engine::ObjectRef<PartiEditStandSpineOffset> characterStandSpineOffset;
    engine::ObjectRef<engine::Transform> characterSdSpineParent;
    engine::ObjectRef<KorvoButton> characterBannerButton;
    engine::ObjectRef<KorvoButton> characterDetailButton;
    engine::ObjectRef<engine::GameObject> awakenObject;
    engine::ObjectRef<engine::Text> awakenLevelText;
    // Index i: class type i + 1 (Tank, Support, Attacker).
    std::vector<engine::ObjectRef<engine::GameObject>> classTypeObjects;
    engine::ObjectRef<CharacterEquipmentSlotPanel> equipmentSlotPanel;
    engine::ObjectRef<PartyEditButton> partyEditButton;
    // Index 0 for slot 1, index 1 for slots 2 to 4.
    std::vector<engine::ObjectRef<engine::GameObject>> gradations;
    std::vector<engine::ObjectRef<engine::GameObject>> titleStringEvents;

    using SpinePair = std::pair<engine::ObjectRef<engine::GameObject>, engine::ObjectRef<engine::GameObject>>;

    // Completes when the member (images included) is shown.
    engine::Task<void> Setup(int slotNumber, PartyEditButtonManager* manager,
                             KorvoFunctionApp::ResDeckData deck,
                             KorvoFunctionApp::ResDeckCharacterData member,
                             ChangeAction onClickCharacterChange, CharacterAction onClickCharacterDetail,
                             CharacterAction onLongTapCharacter, IDeckReorder* deckReorder);
    void SetEmpty(const KorvoFunctionApp::ResDeckCharacterData& member, ChangeAction onClickCharacterChange);
    bool IsEmpty() const;

    int SlotNumber() const { return slotNumber; }
    void SetSlotNumber(int number);
    PartyEditCharacterVisualState VisualState() const;
    void SetVisualState(const PartyEditCharacterVisualState& state);
    void ResetPartyEditButton();

    void OnClickChangeCharacter();
    void OnLongTapCharacter();
    void OnClickCharacterDetail();

    // (SD figure, standing image), each from the cell's cache or loaded and created under its
    // parent; either is absent when its template does not load.
    engine::Task<SpinePair> LoadSpineAssets(int characterId, engine::Transform* characterSdSpineParent,
                                            engine::Transform* characterStandSpineParent);
    engine::GameObject* GeneratedSpineSd() const { return generatedSpineSd.Get(); }
    engine::GameObject* GeneratedSpineStand() const { return generatedSpineStand.Get(); }

  private:
    using SpineCache = std::map<int, engine::ObjectRef<engine::GameObject>>;

    engine::Task<engine::ObjectRef<engine::GameObject>> LoadSpine(SpineCache& cache, int characterId,
                                                                  std::string address,
                                                                  engine::Transform* parent);
    int MemberCharacterId() const;
    void UpdateGradationAndTitle();

    KorvoFunctionApp::ResDeckCharacterData characterDeckData;
    ChangeAction onClickCharacterChange;
    CharacterAction onClickCharacterDetail;
    CharacterAction onLongTapCharacter;
    CharacterParameterPool characterParameterPool;
    int slotNumber = 0;
    SpineCache _spineSDCache;
    SpineCache _spineStandCache;
    engine::ObjectRef<engine::GameObject> generatedSpineSd;
    engine::ObjectRef<engine::GameObject> generatedSpineStand;
};
