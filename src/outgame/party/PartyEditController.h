#pragma once
// The party edit screen (PartyEdit, pooled): one of the five decks at a time with its name, four
// member cells and battle power; the arrows switch decks (wrapping), a member cell opens the
// character list for its slot, a drop reorders the members, the clear button empties decks 2-5,
// the automatic edit fills the shown deck and the name popup renames it. Edits go to a working
// list of all five decks (deck n at index n - 1) that is sent with "SetDeck" after a name change,
// after an automatic edit and when the player leaves through the footer with edits. The class
// and element description opens once after stage 10002 is cleared, and from the tips button.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioKinds.h"
#include "backend/core/IRequestAPI.h"
#include "backend/records/DeckFunctionRecords.h"
#include "backend/records/DeckRecords.h"
#include "engine/object/ObjectRef.h"
#include "masterdata/definitions/ClassType.h"
#include "masterdata/definitions/ElementDefs.h"
#include "outgame/characterscreens/CharacterScreenParams.h"
#include "outgame/core/OutGameControllerLoaderBase.h"
#include "outgame/party/AutoPartyGenerator.h"
#include "outgame/party/IDeckReorder.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine
class KorvoButton;
class PartyEditPartyBlock;

class PartyEditController : public OutGameControllerLoaderBase<PartyEditController>, public IDeckReorder {
  public:
    using DeckList = std::vector<KorvoFunctionApp::ResDeckData>;

    static constexpr int FirstDeckNumber = 1;
    static constexpr int DeckCount = 5;
    // The stage whose clear shows the class and element description once.
    static constexpr int ClassAndElementRequiredQuestId = 10002;

    static std::span<const OutGamePartsLoaderAttribute> LoaderAttributes();

    // --- template ---
    engine::ObjectRef<PartyEditPartyBlock> defaultPartyBlock;
    engine::ObjectRef<engine::GameObject> clearPartyButton;
    engine::ObjectRef<engine::InputField> partyNameInputField;
    engine::ObjectRef<engine::Text> partyNamePlaceHolder;
    engine::ObjectRef<engine::Text> deckBattlePowerValueText;
    engine::ObjectRef<KorvoButton> partyNameEditButton;
    engine::ObjectRef<KorvoButton> arrowLeftButton;
    engine::ObjectRef<KorvoButton> arrowRightButton;
    engine::ObjectRef<KorvoButton> partyAutoEditButton;
    engine::ObjectRef<KorvoButton> partyAllClearButton;
    engine::ObjectRef<KorvoButton> tipsButton;

    BgmKind Bgm() const override;
    engine::Task<void> Setup(OutGameMenuParam param) override;
    engine::Task<void> SetupCache(OutGameMenuParam param) override;
    void ReorderPartySlot(int sourceSlot, int targetSlot) override;

    void OpenPartyNameChangePopup();
    void OnClickLeftArrowButton();
    void OnClickRightArrowButton();
    void OnClickAutoEdit();
    void OnClickClearParty();
    void OnClickCharacterChange(int characterId, int position);
    void OnClickCharacterDetail(int characterId);
    void OnLongTapCharacter(int characterId);
    void OnClickFooterMenu();
    void OpenClassAndElementDescriptionPopup();

    // The name popup's decision: saved when it differs from the shown deck's name; a refused
    // name is put back.
    engine::Task<void> EndEditingPartyName(std::string inputFieldText);
    engine::InputField* PartyNameInputField() const { return partyNameInputField.Get(); }
    engine::Task<void> PartyEditByAutoPopupAction(ClassType classType, ElementDefs::Type elementType,
                                                  AutoPartyGenerator::PriorityWeaponParameter priority);

    // Every deck of the list, empty slots as members without characterDataId; true when
    // the back end took them.
    static engine::Task<bool> RequestSetDeckListAsync(DeckList decks, FailedAction errorRsp);
    engine::Task<bool> RequestSetDeckList();
    // The forbidden-word message for code 840; nothing for any other.
    static void ShowErrorMessage(const AuthAccessErrorResponse* errorRsp);
    // The members' master ids of the deck (0: every deck), first of repeated ids kept.
    std::vector<int> GetUsedCharacterIds(int deckNumber) const;
    using VoiceTable = std::vector<std::pair<int, KorvoAudioDefinition::OutGameCharacterVoice::Kind>>;
    // Each character once with its deck-set voice (None without one), in the given order.
    void SetupDeckSetVoiceTable(const std::vector<int>& characterIds);
    const VoiceTable& DeckSetCharacterVoiceKindTable() const { return deckSetCharacterVoiceKindTable; }
    // Unloads the voices of the table and clears it.
    engine::Task<void> UnloadAsync() override;
    // The save record of each deck, in list order.
    static std::vector<KorvoFunctionApp::SetDeckInfo> ToSetDeckInfos(const DeckList& decks);
    // The cached decks by number, a number missing from the cache as an empty deck of that number.
    static std::shared_ptr<DeckList> BuildWorkingList();

    int SelectedPartyNumber() const { return selectedPartyNumber; }
    bool IsEditedParty() const { return isEditedParty; }
    const DeckList* EditingDeckList() const { return editingDeckList.get(); }

  protected:
    // The tutorial's spot-light does not outlive the screen.
    void OnDestroy() override;

  private:
    void Init();
    // The tutorial's pointer at the automatic edit, or the class and element description once
    // after stage 10002 is cleared; first setup only.
    engine::Task<void> SetupTutorial();
    engine::Task<void> InitAsync();
    engine::Task<void> setPartyBlock(int deckNumber);
    engine::Task<void> OpenPartyDeckByNumber(int deckNum);
    void SetBattlePower();
    void setAutoClearButton(int deckNum);
    void SetDeckNameUI(int deckNumber);
    void ShowDeckName(const std::string& name);
    void RegisterFooterCallback();
    KorvoFunctionApp::ResDeckData* ShownDeck();
    void GoToCharacterDetail(int characterId, bool isEquipmentMode);

    std::shared_ptr<PartyEditControllerParam> controllerParam;
    std::shared_ptr<DeckList> editingDeckList;
    int selectedPartyNumber = FirstDeckNumber;
    bool isEditedParty = false;
    VoiceTable deckSetCharacterVoiceKindTable;
};
