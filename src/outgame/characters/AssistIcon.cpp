/*
 * Fills an assist icon from its data object, and builds and edits those objects. A screen makes
 * the data with CreateData or Clone, may add marks, then passes it to Setup, which paints frame,
 * texts and portrait, wires the button and ends with state and marks. The button callbacks look at
 * localData when they run, so a tap acts on the latest Setup's data. Marks changed after Setup
 * reach the badges at the next one.
 */
#include "outgame/characters/AssistIcon.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>
#include <utility>

#include "assets/AssetCrateManager.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/AssistCharacterTables.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

void ShowAssistGroup(const std::vector<engine::ObjectRef<engine::GameObject>>& group, bool shown) {
    for (const engine::ObjectRef<engine::GameObject>& object : group)
        if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Takes object and component references alike: a GameObject is switched itself, a component
// through the object it sits on. An empty reference is skipped.
template <class T>
void ShowAssistPart(const engine::ObjectRef<T>& part, bool shown) {
    if (T* p = part.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            p->SetActive(shown);
        else
            p->gameObject()->SetActive(shown);
    }
}

}  // namespace

void AssistIcon::Setup(std::shared_ptr<AssistIconData> iconData) {
    // ChangeState returns early for the state it already holds; starting from none makes a
    // repeated Setup with show apply its groups and input again.
    currentState = IconState::none;
    localData = std::move(iconData);
    // Null data leaves the visuals as they were. localData is null by now, so callbacks wired by
    // an earlier set-up do nothing.
    if (!localData) return;
    const KorvoMasterData::MasterAssistCharacter* master = localData->masterAssistChara;
    if (master && master->id != 0) {
        const int rarity = master->rarity;
        // Rarity 2 shows entry 1 of both lists and hides entries 0 and 2; a rarity outside 1 to 3
        // hides all three.
        for (int i = 1; i <= 3; ++i) {
            const auto at = static_cast<std::size_t>(i - 1);
            if (at < bgImages.size()) ShowAssistPart(bgImages[at], i == rarity);
            if (at < rarityImages.size()) ShowAssistPart(rarityImages[at], i == rarity);
        }
        engine::Image* portrait = mainIcon.Get();
        // The portrait moves under the frame of its own rarity, since a reused icon may still have
        // it under one that the loop has just switched off.
        if (rarity >= 1 && static_cast<std::size_t>(rarity) <= bgImages.size() && portrait)
            if (engine::Image* frame = bgImages[static_cast<std::size_t>(rarity - 1)].Get())
                portrait->gameObject()->transform()->SetParent(frame->gameObject()->transform(), false);
        if (engine::Text* evo = evoText.Get()) evo->SetText(std::to_string(localData->Awakend()));
        if (engine::Text* level = levelText.Get())
            level->SetText(GameTextStringExtensions::GetOutGameLocalizedString("KEY_COMMON_LEVEL_WITH_DOT") +
                           std::to_string(localData->Level()));
        char address[40];
        // The id is padded to six digits: 123 gives character_icon_L_000123. Prefix (17), longest
        // int (11) and terminator fit in the 40 bytes.
        std::snprintf(address, sizeof address, "%s%06d", kSpritePrefix, master->id);
        if (AssetCrateManager* assets = AssetCrateManager::Instance(); assets && portrait)
            assets->LoadImage(portrait, address, FetchablesKeys::AtlasType::OutGameAssistIconImage, false,
                              AssetCrateReleaseLabel::Outgame);
    }
    if (KorvoButton* b = button.Get()) {
        b->CustomOnClickCallBack = [this] {
            if (localData && localData->onClick) localData->onClick(localData);
        };
        // Cleared first, so an icon reused for data without a long press does not keep the earlier
        // callback.
        b->CustomOnLongTapCallBack = nullptr;
        if (localData->onLongPress)
            b->CustomOnLongTapCallBack = [this] {
                if (localData && localData->onLongPress) localData->onLongPress(localData);
            };
    }
    ChangeState(localData->iconState);
    SetMarkIcon(localData->showMarks);
}

void AssistIcon::SetButtonInput(bool on) {
    if (KorvoButton* b = button.Get()) b->SetEnabled(on);
}

void AssistIcon::ChangeState(IconState state) {
    if (state == currentState) return;
    currentState = state;
    // All four groups go off before one comes on, so an object listed in two groups still ends up
    // shown when either is chosen.
    for (const auto* group : {&showGroup, &showNotObtainGroup, &emptyGroup, &lockGroup})
        ShowAssistGroup(*group, false);
    KorvoButton* b = button.Get();
    // Undoes the false that show_not_obtain leaves behind, as the other cases do not set this
    // switch.
    if (b) b->SetButtonEnable(true);
    switch (state) {
        case IconState::show:
            ShowAssistGroup(showGroup, true);
            SetButtonInput(true);
            break;
        case IconState::show_no_click:
            ShowAssistGroup(showGroup, true);
            SetButtonInput(false);
            break;
        case IconState::show_not_obtain:
            ShowAssistGroup(showNotObtainGroup, true);
            SetButtonInput(true);
            if (b) b->SetButtonEnable(false);
            break;
        case IconState::empty:
            ShowAssistGroup(emptyGroup, true);
            SetButtonInput(false);
            break;
        case IconState::locked:
            ShowAssistGroup(lockGroup, true);
            SetButtonInput(true);
            break;
        case IconState::none:
            break;
    }
    // Placed after the switch to overrule it: a show icon whose data has neither action ends with
    // its input off.
    if (localData && !localData->onClick && !localData->onLongPress) SetButtonInput(false);
}

// Each badge is set on or off from the list, so marks of earlier data vanish; a null list clears
// them all.
void AssistIcon::SetMarkIcon(const std::shared_ptr<std::vector<MarkIcon>>& marks) {
    const auto has = [&marks](MarkIcon mark) { return marks && std::ranges::count(*marks, mark) > 0; };
    ShowAssistPart(equipping, has(MarkIcon::Equipping));
    ShowAssistPart(selecting, has(MarkIcon::Selecting));
    ShowAssistPart(alert, has(MarkIcon::Alert));
    ShowAssistPart(nftAlert, has(MarkIcon::NftAlert));
    if (engine::GameObject* g = glow.Get()) {
        g->SetActive(has(MarkIcon::Glowing));
        if (engine::SpriteAnimator* a = animator.Get(); a && g->activeSelf()) a->Play("swap", 0, 0.0f);
    }
}

// Independent of state and marks: Setup does not touch the check mark, so a reused icon keeps it
// until this is called again.
void AssistIcon::UpdateSelectedCheckMark(bool selected) {
    if (engine::GameObject* mark = selectedCheckMark.Get()) mark->SetActive(selected);
    if (KorvoButton* b = button.Get()) b->SetButtonEnableColor(!selected);
}

std::shared_ptr<AssistIconData> AssistIconData::CreateData(
    std::shared_ptr<KorvoFunctionApp::AssistCharacterData> characterData, Action onClick, Action onLongPress,
    int index) {
    auto data = std::make_shared<AssistIconData>();
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* rows = master ? master->GetMasterAssistCharacter() : nullptr;
    // The row lookup reads characterData, so it has to come before the move below, which empties
    // the pointer.
    if (rows && characterData)
        data->masterAssistChara =
            KorvoMasterData::MasterAssistCharacter::Get(*rows, characterData->assistCharacterId);
    data->assistCharacterData = std::move(characterData);
    data->iconState = AssistIcon::IconState::show;
    data->onClick = std::move(onClick);
    data->onLongPress = std::move(onLongPress);
    data->Index = index;
    return data;
}

std::shared_ptr<AssistIconData> AssistIconData::CreateData(
    const KorvoMasterData::MasterAssistCharacter* characterMaster, Action onClick, Action onLongPress) {
    auto data = std::make_shared<AssistIconData>();
    // Only the pointer is kept, so the row must outlive the data.
    data->masterAssistChara = characterMaster;
    data->iconState = AssistIcon::IconState::show;
    data->onClick = std::move(onClick);
    data->onLongPress = std::move(onLongPress);
    return data;
}

std::shared_ptr<AssistIconData> AssistIconData::Clone(const AssistIconData& source) {
    auto data = std::make_shared<AssistIconData>();
    data->assistCharacterData = source.assistCharacterData;
    data->masterAssistChara = source.masterAssistChara;
    // Copies the pointer, not the list: AddMark(Alert) on the copy makes HasMark(Alert) true on
    // the source too. From a null list, each side creates its own at its first AddMark.
    data->showMarks = source.showMarks;
    data->iconState = source.iconState;
    data->onClick = source.onClick;
    data->onLongPress = source.onLongPress;
    return data;
}

void AssistIconData::AddMark(AssistIcon::MarkIcon mark) {
    if (!showMarks) showMarks = std::make_shared<std::vector<AssistIcon::MarkIcon>>();
    if (!HasMark(mark)) showMarks->push_back(mark);
}

bool AssistIconData::HasMark(AssistIcon::MarkIcon mark) const {
    return showMarks && std::ranges::count(*showMarks, mark) > 0;
}

void AssistIconData::RemoveMark(AssistIcon::MarkIcon mark) {
    if (showMarks) std::erase(*showMarks, mark);
}

// Id, rarity and name come from the master row, the other getters from the owned record: an icon
// made from a row alone has its id but level 0.
int AssistIconData::AssistId() const {
    return masterAssistChara ? masterAssistChara->id : 0;
}
int AssistIconData::UniqueId() const {
    return assistCharacterData ? assistCharacterData->uniqueId : 0;
}
int AssistIconData::Level() const {
    return assistCharacterData ? assistCharacterData->level : 0;
}
int AssistIconData::LevelLimit() const {
    return assistCharacterData ? assistCharacterData->levelLimit : 0;
}
int AssistIconData::Exp() const {
    return assistCharacterData ? assistCharacterData->experience : 0;
}
int AssistIconData::Awakend() const {
    return assistCharacterData ? assistCharacterData->awakened : 0;
}
bool AssistIconData::IsNft() const {
    return assistCharacterData && assistCharacterData->isNft;
}
bool AssistIconData::IsOpen() const {
    return assistCharacterData && assistCharacterData->isOpen;
}
int AssistIconData::Rarity() const {
    return masterAssistChara ? masterAssistChara->rarity : 0;
}
std::string AssistIconData::Name() const {
    return masterAssistChara ? masterAssistChara->name : std::string();
}
