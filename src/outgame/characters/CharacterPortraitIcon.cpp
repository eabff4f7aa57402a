/*
 * Fills a character cell from a master row and an optional player record. Setup stores the
 * callbacks and id, then recolours the parts through ApplyOwnedLook, writes the labels, requests
 * the portrait and ends with SetPieces, which decides the counter and the badge. A null record
 * selects the look of a character not owned throughout. The original colours are kept from one
 * Setup to the next, so the grey look can be undone. The selection mark is left alone by Setup and
 * has its own setter.
 */
#include "outgame/characters/CharacterPortraitIcon.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "assets/AssetCrateManager.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/ItemRecords.h"
#include "core/extensions/ColorExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/characters/NftIcon.h"
#include "outgame/characters/WeaponTypeIcon.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/widgets/AttributeIcon.h"
#include "stats/CharacterUtility.h"
#include "stats/NftUtility.h"

namespace {

// An unset or destroyed part is skipped, so a template may leave parts out. The choice is made at
// compile time because a GameObject is switched directly, while a component is switched through
// the object it sits on.
template <class T>
void Show(const engine::ObjectRef<T>& part, bool shown) {
    if (T* object = part.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            object->SetActive(shown);
        else
            object->gameObject()->SetActive(shown);
    }
}

void SetLabel(const engine::ObjectRef<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.Get()) shown->SetText(std::move(text));
}

std::string PieceCount(int owned, int needed) {
    return std::to_string(owned) + "/" + std::to_string(needed);
}

// Finds the row one level above the current one: with awakened 2 it looks for level 3. Null means
// there is no such row or no table to search. The result points into the master table, so it is
// for immediate use, not for keeping.
const KorvoMasterData::MasterCharacterEvolution* NextAwakening(int characterId, int awakened) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* rows = master ? master->GetCharacterEvolution() : nullptr;
    if (!rows) return nullptr;
    for (const KorvoMasterData::MasterCharacterEvolution& row : *rows)
        if (row.character_id == characterId && row.level == awakened + 1) return &row;
    return nullptr;
}

int OwnedCount(int itemId) {
    return PlayerDataManager::Instance()->GetItemNum(itemId);
}

}  // namespace

void CharacterPortraitIcon::Setup(const KorvoMasterData::MasterCharacter& master,
                                  const KorvoFunctionApp::CharacterData* characterData,
                                  std::function<void(int)> onClick, std::function<void(int)> onLongTap) {
    if (KorvoButton* button = iconButton.Get()) {
        // The button calls members that read the stored action and id at the time of the tap, so a
        // recycled cell answers with its latest character.
        button->CustomOnClickCallBack = [this] { OnClickIcon(); };
        button->CustomOnLongTapCallBack = [this] { OnLongTapIcon(); };
    }
    characterId = master.id;
    onClickAction = std::move(onClick);
    onLongTapAction = std::move(onLongTap);

    SetLabel(characterNameText, master.name);
    if (WeaponTypeIcon* icon = weaponTypeIcon.Get()) icon->SetType(master.class_type);
    if (AttributeIcon* icon = attributeIcon.Get()) icon->SetType(master.element);

    const bool owned = characterData != nullptr;
    ApplyOwnedLook(owned);
    Show(chararaLevelTitleText, owned);
    Show(characterLevelText, owned);
    if (owned) {
        SetLabel(characterLevelText, std::to_string(characterData->level));
        if (NftIcon* nft = nftIcon.Get())
            nft->Setup(static_cast<int>(NftUtility::GetNftRank(*characterData)));
        SetLabel(awakenCountText, std::to_string(characterData->awakened));
    } else {
        Show(nftIcon, false);
    }

    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (engine::Image* portrait = characterIcon.Get(); portrait && assets)
        assets->LoadImage(
            portrait, kSpritePrefix + std::to_string(owned ? characterData->characterId : master.id),
            FetchablesKeys::AtlasType::OutGameCharacterIconsPortrait, false, AssetCrateReleaseLabel::Outgame);
    // Has to follow ApplyOwnedLook, so that the colours the button takes as original are those of
    // the current look.
    if (KorvoButton* button = iconButton.Get()) button->RefreshPartsOriginalColor();
    SetPieces(master, characterData);
}

// Runs at every Setup, before any recolouring, and try_emplace keeps the first colour recorded for
// a part. Overwriting it would take the grey as the part's own colour: a channel of 1.0 would
// become 0.5, then 0.25 at the next Setup.
void CharacterPortraitIcon::RecordOriginalColors() {
    for (const engine::ObjectRef<engine::Text>& label : grayOutTexts)
        if (const engine::Text* text = label.Get())
            grayOutTextOriginalColors.try_emplace(text, text->color());
    for (const engine::ObjectRef<engine::Image>& image : grayOutImages)
        if (const engine::Image* shown = image.Get())
            grayOutImageOriginalColors.try_emplace(shown, shown->color());
}

void CharacterPortraitIcon::ApplyOwnedLook(bool owned) {
    RecordOriginalColors();
    for (const engine::ObjectRef<engine::Text>& label : grayOutTexts)
        if (engine::Text* text = label.Get()) {
            // The lookup finds an entry because RecordOriginalColors has just walked the same
            // list.
            const engine::Color own = grayOutTextOriginalColors.at(text);
            text->SetColor(owned ? own : ColorExtensions::ToGrayScale(own));
        }
    for (const engine::ObjectRef<engine::Image>& image : grayOutImages)
        if (engine::Image* shown = image.Get()) {
            const engine::Color own = grayOutImageOriginalColors.at(shown);
            // Always computed from the recorded colour, not the current one. With the default
            // tint, a red of 0.8 becomes 0.4 and alpha is unchanged.
            shown->SetColor(owned ? own : own * grayOutMaterial);
        }
}

void CharacterPortraitIcon::SetPieces(const KorvoMasterData::MasterCharacter& master,
                                      const KorvoFunctionApp::CharacterData* characterData) {
    bool badge = false;
    bool counterShown = true;
    if (!characterData) {
        const int pieces = OwnedCount(master.entity_item_id);
        SetLabel(kakeraText, PieceCount(pieces, master.entity_num));
        // Having exactly the needed number is enough: 30 of 30 lights the badge, 29 of 30 does
        // not.
        badge = pieces >= master.entity_num;
    } else {
        // With no further row the counter has nothing to count towards, so it gives way to
        // maxAwakenedText below.
        if (const KorvoMasterData::MasterCharacterEvolution* next =
                NextAwakening(master.id, characterData->awakened))
            SetLabel(kakeraText, PieceCount(OwnedCount(next->item_id), next->num));
        else
            counterShown = false;
        const MasterDataManager* masterData = MasterDataManager::Instance();
        const auto* evolutions = masterData ? masterData->GetCharacterEvolution() : nullptr;
        const std::shared_ptr<PlayerDataManager> player = PlayerDataManager::Instance();
        // Stands in when the player's item list is absent, which then counts as owning nothing.
        // The reference below can point into the player data, so the shared pointer above must
        // stay in scope as long as it is used.
        const std::vector<KorvoFunctionApp::ItemInfo> noItems;
        const std::vector<KorvoFunctionApp::ItemInfo>& items =
            player->ItemListData && player->ItemListData->items ? *player->ItemListData->items : noItems;
        // Decided by IsEvolvable over the whole item list, not by comparing the two numbers of the
        // counter.
        badge = evolutions && CharacterUtility::IsEvolvable(*characterData, *evolutions, items);
    }
    Show(kakeraText, counterShown);
    Show(maxAwakenedText, !counterShown);
    Show(badgeImage, badge);
}

void CharacterPortraitIcon::SetCheckMark(bool isShown) {
    Show(checkMark, isShown);
}

// Call it after Setup, which shows the counter again and, for an owned character, the level
// labels. The piece frame is not shown again by Setup, so a cell treated this way keeps it hidden.
void CharacterPortraitIcon::DisplayForPlayerCharacterSelectionPopup() {
    Show(kakeraFrameObj, false);
    Show(kakeraText, false);
    Show(chararaLevelTitleText, false);
    Show(characterLevelText, false);
    Show(nftIcon, false);
}

void CharacterPortraitIcon::OnClickIcon() {
    // Calling an empty std::function throws, so a cell set up without an action needs this test.
    if (onClickAction) onClickAction(characterId);
}

void CharacterPortraitIcon::OnLongTapIcon() {
    if (onLongTapAction) onLongTapAction(characterId);
}
