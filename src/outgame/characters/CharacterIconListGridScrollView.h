#pragma once
// The recycling grid of character portraits of the character list: one item per character with
// its master row, the player's record (null for a character not released), its sort values, the
// tap and long-tap handlers and the character carrying the check mark. The context remembers the
// cell that showed each character last (a recycled cell stays listed under every character it has
// shown), so a screen can find the cell of a character in view.
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "outgame/characters/CharacterStatusData.h"
#include "outgame/ui/lists/KorvoGridScroll.h"

namespace KorvoFunctionApp {
struct CharacterData;
}
namespace KorvoMasterData {
class MasterCharacter;
}
class CharacterPortraitIcon;

class CharacterIconListGridScrollCellData {
  public:
    // How the check mark is decided: by the master id (CharacterMenu) or by the record's
    // characterId (PlayerInfo, which also shows the profile's look).
    enum class CharacterListType : int { CharacterMenu = 0, PlayerInfo = 1 };

    CharacterIconListGridScrollCellData(CharacterListType listType,
                                        const KorvoMasterData::MasterCharacter* charaMasterData,
                                        std::shared_ptr<const KorvoFunctionApp::CharacterData> charaData,
                                        CharacterStatusData characterStatusData,
                                        std::function<void(int)> onClickAction,
                                        std::function<void(int)> onLongTapAction)
        : ListType(listType),
          CharacterMaster(charaMasterData),
          CharaData(std::move(charaData)),
          ClickAction(std::move(onClickAction)),
          LongTapAction(std::move(onLongTapAction)),
          CharacterStatus(characterStatusData) {}

    void SetSelectedCharacterId(int id) { SelectedCharaID = id; }
    // The grid hands its items to the cells as constants; the icon is kept in the slot all copies
    // of the item share.
    void SetCharacterPortraitIcon(CharacterPortraitIcon* icon) const;
    // The icon of the cell that showed this item last; null before, or once that cell is gone.
    CharacterPortraitIcon* GetCharacterPortraitIcon() const;

    CharacterListType ListType;
    const KorvoMasterData::MasterCharacter* CharacterMaster;
    std::shared_ptr<const KorvoFunctionApp::CharacterData> CharaData;
    std::function<void(int)> ClickAction;
    std::function<void(int)> LongTapAction;
    CharacterStatusData CharacterStatus;
    int SelectedCharaID = 0;

  private:
    // Shared by the copies of the item the grid and its owner hold.
    std::shared_ptr<engine::ObjectRef<CharacterPortraitIcon>> characterPortraitIcon =
        std::make_shared<engine::ObjectRef<CharacterPortraitIcon>>();
};

class CharacterIconListGridScrollCell;

class CharacterIconListGridScrollContext : public KorvoGridScrollContext {
  public:
    void SetCell(int characterId, CharacterIconListGridScrollCell* cell) {
        characterIdToCellDictionary[characterId] = cell;
    }
    // The cell that showed the character last; null when none did or that cell is gone.
    CharacterIconListGridScrollCell* GetCell(int characterId) const;

  private:
    std::unordered_map<int, engine::ObjectRef<CharacterIconListGridScrollCell>> characterIdToCellDictionary;
};

class CharacterIconListGridScrollCell
    : public KorvoGridScrollCell<CharacterIconListGridScrollCellData, CharacterIconListGridScrollContext> {
  public:
    engine::ObjectRef<CharacterPortraitIcon> characterPortraitIcon;

    void UpdateContent(const CharacterIconListGridScrollCellData& item) override;
    void SetCharacterPortraitIcon(const CharacterIconListGridScrollCellData& item) const;
};

class CharacterIconListGridScrollView
    : public KorvoGridScroll<CharacterIconListGridScrollCell, CharacterIconListGridScrollCellData,
                             CharacterIconListGridScrollContext> {
  public:
    engine::ObjectRef<engine::GameObject> cellPrefab;

    void UpdateContents(std::vector<CharacterIconListGridScrollCellData> items) override;
    CharacterIconListGridScrollCell* GetCellByCharacterId(int id) { return Context().GetCell(id); }

  protected:
    void SetupCellTemplate() override { Setup(cellPrefab.Get()); }

  private:
    bool isInitialized = false;
};
