#pragma once
// The records the character, party and assist screens open one another with. Data only; the
// screens that build and read them say what each field does to them.
#include <memory>
#include <vector>

#include "backend/records/DeckRecords.h"
#include "masterdata/definitions/ElementDefs.h"
#include "outgame/core/OutGameMenuParamBase.h"
#include "outgame/home/HomeEntryPopupParams.h"
#include "outgame/ui/tabs/KorvoTabContentParam.h"

// The deck-member choice the party edit screen and the character list hand back and forth
// (CharacterListTab::DeckParam).
struct CharacterListDeckParam {
    CharacterListDeckParam(bool isFromDeckEdit, int characterId, int partyNumber, int slotPosition,
                           std::shared_ptr<std::vector<KorvoFunctionApp::ResDeckData>> editingDeckData,
                           bool isPartyEdited)
        : isFromDeckEdit(isFromDeckEdit),
          partySelectedCharacterId(characterId),
          editingPartyNumber(partyNumber),
          slotPosition(slotPosition),
          editingDeckData(std::move(editingDeckData)),
          isPartyEdited(isPartyEdited) {}

    bool isFromDeckEdit;
    // The member of the edited slot (0: empty); on the way back, the character chosen.
    int partySelectedCharacterId;
    int editingPartyNumber;
    int slotPosition;
    // The decks as the party edit screen edits them; the list edits these records in place.
    std::shared_ptr<std::vector<KorvoFunctionApp::ResDeckData>> editingDeckData;
    // The party edit screen's own flag, passed through.
    bool isPartyEdited;
};

class CharacterListTabParam : public KorvoTabContentParam {
  public:
    // The character tab's content index on the list screen.
    static constexpr int kContentIndex = 1;

    // The sort index is not kept: the sort kind is the local preference.
    CharacterListTabParam(int contentIndex, std::shared_ptr<CharacterListDeckParam> deckParam,
                          ElementDefs::Type filterElementType, int sortIndex, int selectedCharacterId)
        : KorvoTabContentParam(contentIndex),
          DeckParam(std::move(deckParam)),
          FilterElementType(filterElementType),
          SelectedCharacterId(selectedCharacterId) {
        static_cast<void>(sortIndex);
    }

    // None outside deck picking.
    std::shared_ptr<CharacterListDeckParam> DeckParam;
    ElementDefs::Type FilterElementType;
    // 0: none.
    int SelectedCharacterId;
};

class CharacterListControllerParam;

class AssistListTabParam : public KorvoTabContentParam {
  public:
    static constexpr int kContentIndex = 2;

    explicit AssistListTabParam(int contentIndex) : KorvoTabContentParam(contentIndex) {}
    // The list screen's record this tab belongs to (not owned: the record owns this tab record).
    CharacterListControllerParam* characterListParam = nullptr;
};

class CharacterListControllerParam : public OutGameMenuParamBase {
  public:
    // Neither sortIndex nor selectedCharacterId is passed on: the character tab starts with no
    // character selected.
    CharacterListControllerParam(std::shared_ptr<CharacterListDeckParam> deckParam,
                                 ElementDefs::Type filterElementType, int sortIndex, int selectedCharacterId,
                                 bool showTab, int showTabIndex);
    // The assist tab's record points back at this one.
    CharacterListControllerParam(const CharacterListControllerParam&) = delete;
    CharacterListControllerParam& operator=(const CharacterListControllerParam&) = delete;

    std::shared_ptr<CharacterListTabParam> characterListTabParam;
    std::shared_ptr<AssistListTabParam> assistListTabParam;
    bool showTab;
    // 1 characters, 2 assists.
    int showTabIndex;
};

class CharacterListTabControllerParam {
  public:
    CharacterListTabControllerParam(std::shared_ptr<CharacterListTabParam> left,
                                    std::shared_ptr<AssistListTabParam> right)
        : leftParam(std::move(left)), rightParam(std::move(right)) {}

    std::shared_ptr<CharacterListTabParam> leftParam;
    std::shared_ptr<AssistListTabParam> rightParam;
};

class PartyEditControllerParam : public OutGameMenuParamBase {
  public:
    PartyEditControllerParam(int openPartyNumber, bool isEdited,
                             std::shared_ptr<CharacterListDeckParam> deckParam)
        : OpenPartyNumber(openPartyNumber), IsEdited(isEdited), DeckParam(std::move(deckParam)) {}

    // 1 to 5.
    int OpenPartyNumber;
    // The decks handed over hold edits not sent yet.
    bool IsEdited;
    // Present when the character list comes back after a member change.
    std::shared_ptr<CharacterListDeckParam> DeckParam;
};

class CharacterDetailParamBase : public OutGameMenuParamBase {
  public:
    CharacterDetailParamBase(int characterId, std::vector<int> characterSortedIds)
        : CharacterId(characterId), CharacterSortedIds(std::move(characterSortedIds)) {}

    // Shown first.
    int CharacterId;
    // The calling list's order, which paging walks.
    std::vector<int> CharacterSortedIds;
};

class CharacterDetailParam : public CharacterDetailParamBase {
  public:
    CharacterDetailParam(int characterId, std::vector<int> characterSortedIds)
        : CharacterDetailParamBase(characterId, std::move(characterSortedIds)), showTab(true) {}
    CharacterDetailParam(int characterId, std::vector<int> characterSortedIds,
                         std::shared_ptr<::CharacterListControllerParam> listParam)
        : CharacterDetailParamBase(characterId, std::move(characterSortedIds)),
          CharacterListControllerParam(std::move(listParam)),
          showTab(CharacterListControllerParam ? CharacterListControllerParam->showTab : true) {}
    CharacterDetailParam(int characterId, std::vector<int> characterSortedIds,
                         std::shared_ptr<::PartyEditControllerParam> partyParam)
        : CharacterDetailParamBase(characterId, std::move(characterSortedIds)),
          PartyEditControllerParam(std::move(partyParam)),
          showTab(false) {}

    std::shared_ptr<::CharacterListControllerParam> CharacterListControllerParam;
    std::shared_ptr<::PartyEditControllerParam> PartyEditControllerParam;
    bool showTab;
};

class PartyEditCharacterDetailParam : public CharacterDetailParamBase {
  public:
    PartyEditCharacterDetailParam(int characterId, std::vector<int> characterSortedIds,
                                  KorvoFunctionApp::ResDeckData deckData)
        : CharacterDetailParamBase(characterId, std::move(characterSortedIds)),
          DeckData(std::move(deckData)) {}

    KorvoFunctionApp::ResDeckData DeckData;
};

// NewCharacterDetailParam is the home entry sequence's record (outgame/home/HomeEntryPopupParams.h).
