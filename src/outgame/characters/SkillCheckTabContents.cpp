/*
 * Builds the items of the two buff-list tabs and opens such a tab. SetUp pairs each master row
 * with an open flag worked out from the owned character and hands the items to the list view;
 * OpenContentAsync plays that view's entry.
 */
#include "outgame/characters/SkillCheckTabContents.h"

#include "masterdata/tables/CharacterTables.h"
#include "outgame/characters/SkillCheckLists.h"

template <class TView>
engine::Task<void> SkillCheckListTabContent<TView>::OpenContentAsync(
    engine::CancellationToken cancellationToken) {
    isOpenEnd = false;
    TView* view = scrollView.Get();
    if (view != nullptr) {
        // The reset must precede the entry, and the tab is displayed only after the awaited
        // animation; without a view it is displayed directly.
        view->AnimationParamReset();
        co_await view->InAnimationAsync(gameObject(), std::move(cancellationToken));
    }
    ContntDisplayChange(true);
}

// The template's body is visible only in this source, so a further view type needs its own
// instantiation here to link.
template class SkillCheckListTabContent<SkillCheckListPassiveScrollView>;
template class SkillCheckListTabContent<SkillCheckListAwakeScrollView>;

void SkillCheckTab1Content::SetUp(const std::shared_ptr<KorvoTabContentParam>& setParam) {
    const auto param = std::dynamic_pointer_cast<SkillCheckTab1ContentParam>(setParam);
    if (!param) return;
    std::vector<SkillCheckListPassiveCellItem> items;
    // At owned level 20 the rows for 10 and 20 are open and the row for 30 is locked.
    for (const KorvoMasterData::MasterCharacterLevelBuffSkill* row : param->buffSkills)
        items.push_back({row, param->characterData && param->characterData->level >= row->level});
    if (SkillCheckListPassiveScrollView* view = scrollView.Get()) view->UpdateData(std::move(items));
}

void SkillCheckTab2Content::SetUp(const std::shared_ptr<KorvoTabContentParam>& setParam) {
    const auto param = std::dynamic_pointer_cast<SkillCheckTab2ContentParam>(setParam);
    if (!param) return;
    std::vector<SkillCheckListAwakeCellItem> items;
    for (const KorvoMasterData::MasterCharacterEvolutionBuffSkill* row : param->buffSkills)
        items.emplace_back(row, param->characterData && param->characterData->awakened >= row->level);
    if (SkillCheckListAwakeScrollView* view = scrollView.Get()) view->UpdateData(std::move(items));
}
