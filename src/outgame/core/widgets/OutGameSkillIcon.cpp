/*
 * Draws one skill icon and keeps it right while the sprite atlas loads. Setup resets what an
 * earlier use may have left, stores the kind in currentSkill_, then adds sprite, level and element
 * mark; kind None stops after the empty look. ShowIconSprite sets the sprite available now and, if
 * the atlas is not loaded, starts a single background wait that redraws from currentSkill_ as it
 * is by then. The damage event methods look up their row in the master data and write through the
 * same text setters that callers use.
 */
#include "outgame/core/widgets/OutGameSkillIcon.h"

#include <fmt/format.h>

#include <cmath>

#include "assets/AssetCrateManager.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ingame/player/skills/UiSkillManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/DamageRankingTables.h"
#include "masterdata/tables/SkillTables.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/widgets/AttributeIcon.h"

namespace {

// An unset or dead reference is skipped, so callers need no null test of their own.
template <class T>
void Show(const engine::ObjectRef<T>& part, bool shown) {
    if (T* component = part.Get()) component->gameObject()->SetActive(shown);
}

// Activates the label as well, because Setup hides the top and bottom texts and SetSelecting hides
// the number.
void ShowText(const engine::ObjectRef<engine::Text>& label, const std::string& text) {
    engine::Text* shown = label.Get();
    if (!shown) return;
    shown->SetText(text);
    shown->gameObject()->SetActive(true);
}

const KorvoMasterData::MasterEventDamageRanking* DamageRankingEvent(int eventId) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* events = master ? master->GetMasterEventDamageRankings() : nullptr;
    return events ? KorvoMasterData::MasterEventDamageRanking::GetEvent(*events, eventId) : nullptr;
}

// A percentage with at most two decimals and no trailing zeros: 150, 125.5.
std::string Percent(float rate) {
    // Rounded to hundredths of a percent first: 1.255 becomes 12550 / 100 = 125.5, prints as
    // "125.50" and is cut to "125.5". A rate of 1.5 prints as "150.00", is cut to "150." and then
    // loses the point. The two fixed decimals guarantee a point, which stops the erase before the
    // zero of 150 itself.
    std::string text = fmt::format("{:.2f}", std::round(static_cast<double>(rate) * 10000.0) / 100.0);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + "%";
}

}  // namespace

std::span<const OutGamePartsLoaderAttribute> OutGameSkillIcon::LoaderAttributes() {
    static constexpr OutGamePartsLoaderAttribute attributes[] = {{"default", "OutGameSkillIcon"}};
    return attributes;
}

void OutGameSkillIcon::Start() {
    // The lambda reads onClick at tap time, so SetButtonCallback can replace the action without
    // wiring the button again.
    if (KorvoButton* tap = button.Get())
        tap->CustomOnClickCallBack = [this] {
            if (onClick) onClick();
        };
}

void OutGameSkillIcon::Setup(SkillDefs::Kind kind, bool isAvaliable, bool useSkillMaxLevel) {
    const std::shared_ptr<UiSkillManager> skills = UiSkillManager::Instance();
    const auto& rows = skills->MasterDataSkillDictionary();
    const auto found = rows.find(kind);
    // A kind without a row still gets its sprite and element mark; a null row only rules out the
    // support level below.
    const KorvoMasterData::MasterSkill* row = found == rows.end() ? nullptr : found->second;
    Show(attributeIcon, false);
    // Clears the selection of the icon's previous use: with selecting false, both the check mark
    // and the number are hidden and the tint is reset.
    SetSelecting(false, true, std::nullopt);
    currentSkill_ = kind;
    if (KorvoButton* tap = button.Get()) tap->SetEnabled(static_cast<bool>(onClick));
    Show(check, false);

    // For kind None and isAvaliable true, bg and plus remain visible, since icon is hidden again
    // below; with false, only none does.
    Show(none, !isAvaliable);
    Show(icon, isAvaliable);
    Show(bg, isAvaliable);
    Show(topText, false);
    Show(btmText, false);
    Show(plus, isAvaliable && kind == SkillDefs::Kind::None);
    // Cleared here because the None branch returns before a level is written.
    if (engine::Text* level = lvText.Get()) level->SetText("");

    // currentSkill_ is already None here, so an atlas wait still running for an earlier kind will
    // not put a sprite back on the emptied image.
    if (kind == SkillDefs::Kind::None) {
        Show(icon, false);
        if (engine::Image* image = icon.Get()) image->SetSprite(nullptr);
        return;
    }
    ShowIconSprite();

    std::string level;
    // The support branch is not reached in this mode, so a support skill with a maximum of 1 shows
    // no level, while a maximum of 5 shows "5".
    if (useSkillMaxLevel) {
        const int maxLevel = skills->GetSkillMaxLevel(kind);
        if (maxLevel >= 2) level = std::to_string(maxLevel);
    } else if (row && row->SkillType() == SkillDefs::Type::Support) {
        level = std::to_string(minLevel);
    }
    if (engine::Text* label = lvText.Get()) label->SetText(level);

    const ElementDefs::Type element = skills->GetSkillElementType(kind);
    if (element != ElementDefs::Type::None) {
        Show(attributeIcon, true);
        if (AttributeIcon* mark = attributeIcon.Get()) mark->SetType(static_cast<int>(element));
    }
}

void OutGameSkillIcon::SetButtonCallback(std::function<void()> callback) {
    onClick = std::move(callback);
    if (KorvoButton* tap = button.Get()) tap->SetEnabled(static_cast<bool>(onClick));
}

void OutGameSkillIcon::SetSelecting(bool selecting, bool setCheckMark,
                                    std::optional<int> useNumberInsteadOfCheck) {
    isSelecting = selecting;
    // Arguments (true, true, 3) show "3" in place of the check mark; (true, false, 3) show neither
    // mark, but the button still gets its selected tint.
    const bool marked = setCheckMark && selecting;
    Show(check, marked);
    Show(checkNumber, false);
    if (marked && useNumberInsteadOfCheck) {
        Show(check, false);
        ShowText(checkNumber, std::to_string(*useNumberInsteadOfCheck));
    }
    if (KorvoButton* tap = button.Get()) tap->SetButtonEnableColor(!selecting);
}

void OutGameSkillIcon::SetTopText(const std::string& text) {
    ShowText(topText, text);
}

void OutGameSkillIcon::SetBtmText(const std::string& text) {
    ShowText(btmText, text);
}

void OutGameSkillIcon::Alert() {
    engine::SpriteAnimator* states = animator.Get();
    if (!states) return;
    states->Advance(0.0f);
    states->Play("alert", 0, 0.0f);
    states->Advance(0.0f);
}

void OutGameSkillIcon::SetActiveSkillActivateTimeDamageEvent(int eventId, int buttonIndex) {
    const KorvoMasterData::MasterEventDamageRanking* event = DamageRankingEvent(eventId);
    if (!event || buttonIndex < 0 || buttonIndex >= static_cast<int>(event->BattleStepSecondArray.size()))
        return;
    // A value of 30 gives "30秒後".
    const int seconds = event->BattleStepSecondArray[buttonIndex];
    SetTopText(seconds != 0 ? std::to_string(seconds) + "秒後" : "初期解放");
}

void OutGameSkillIcon::SetActiveSkillTextByDamageEvent(int eventId, int buttonIndex) {
    SetActiveSkillActivateTimeDamageEvent(eventId, buttonIndex);
    const KorvoMasterData::MasterEventDamageRanking* event = DamageRankingEvent(eventId);
    // Checked apart from the seconds array, so a slot can get its top text even when it has no
    // attack rate.
    if (!event || buttonIndex < 0 ||
        buttonIndex >= static_cast<int>(event->AttackSkillAttackPowerRateArray.size()))
        return;
    const float rate = event->AttackSkillAttackPowerRateArray[buttonIndex];
    // A rate of 1.25 writes "125%"; 1.0 or less leaves the bottom text as it was.
    if (rate > 1.0f) SetBtmText(Percent(rate));
}

std::shared_ptr<const engine::Sprite> OutGameSkillIcon::GetIconSkillTexture(SkillDefs::Kind skillKind) const {
    return skillIconData.GetSprite(skillKind, AssetCrateReleaseLabel::Outgame);
}

void OutGameSkillIcon::ShowIconSprite() {
    engine::Image* image = icon.Get();
    if (!image) return;
    // While the atlas is missing this sets null, which also removes the previous skill's picture.
    image->SetSprite(GetIconSkillTexture(currentSkill_));
    AssetCrateManager* assets = AssetCrateManager::Instance();
    // Without an asset manager there is nothing to wait for, and the wait below dereferences that
    // instance, so this case counts as loaded.
    const bool atlasLoaded =
        !assets || assets->GetSpriteAtlasByType(FetchablesKeys::AtlasType::InGameUIImages,
                                                AssetCrateReleaseLabel::Outgame);
    // awaitingAtlas_ keeps it to one wait however often Setup runs meanwhile; contains guards the
    // at() in the wait, which throws for a kind without an entry.
    if (!atlasLoaded && !awaitingAtlas_ && skillIconData.spriteDictionary.contains(currentSkill_)) {
        awaitingAtlas_ = true;
        ShowIconSpriteWhenLoaded().Forget();
    }
}

engine::Task<void> OutGameSkillIcon::ShowIconSpriteWhenLoaded() {
    engine::Task<std::shared_ptr<const engine::Sprite>> load =
        AssetCrateManager::Instance()->GetSpriteFromSpriteAtlas(
            skillIconData.spriteDictionary.at(currentSkill_), FetchablesKeys::AtlasType::InGameUIImages,
            AssetCrateReleaseLabel::Outgame);
    // Polls the load instead of awaiting it directly, so that destroying the icon also ends the
    // wait.
    const engine::WaitResult waited =
        co_await engine::WaitUntil([&load] { return load.IsCompleted(); }, GetCancellationTokenOnDestroy())
            .OrCanceled();
    // The token belongs to the icon's destruction, so no member may be touched after this result.
    if (waited == engine::WaitResult::Canceled) co_return;
    // Cleared before the load is awaited, so that a load that throws does not block later waits.
    awaitingAtlas_ = false;
    (void)co_await load;
    // The loaded sprite itself is dropped: a reused icon may hold another kind by now, so the
    // sprite is looked up again for the current one.
    if (currentSkill_ == SkillDefs::Kind::None) co_return;
    if (engine::Image* image = icon.Get()) image->SetSprite(GetIconSkillTexture(currentSkill_));
}
