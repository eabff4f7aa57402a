/*
 * Binds four popup classes to their categories, template names and serialized fields, and gives
 * each a factory for its parameter object. RegisterCharacterPopups does all of it in one call on
 * the table it is handed. The help popup also needs a reader of its own, ReadTitleStrings, because
 * its titles are a list of table and key pairs. The parameter type made by a factory has to stay
 * in step with the popup class registered beside it.
 */
#include "outgame/characters/CharacterPopups.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Transform.h"
#include "engine/templates/FieldReader.h"
#include "engine/ui/Text.h"
#include "outgame/characters/ClassAndElementDescriptionPopup.h"
#include "outgame/characters/EvoPopup.h"
#include "outgame/characters/EvoPopupEffectController.h"
#include "outgame/characters/LevelUpPopupController.h"
#include "outgame/characters/SkillCheckLists.h"
#include "outgame/characters/SkillCheckPopup.h"
#include "outgame/common/rewards/NeedItemCountCell.h"
#include "outgame/common/rewards/RarityWidgets.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupComponents.h"

namespace {

// "titleStrings": [{"table": "...", "key": "..."}, ...].
std::vector<engine::LocalizedString> ReadTitleStrings(const engine::FieldReader& fields) {
    // Titles come back in template order, one for each entry, so an index into the result is the
    // index of the entry in the template.
    std::vector<engine::LocalizedString> titles;
    for (std::size_t i = 0; i < fields.Count("titleStrings"); ++i) {
        // The map is a local copy and not const because operator[] below inserts an empty string
        // for a name that is absent. A missing "table" and an empty one therefore meet the same
        // test.
        std::map<std::string, std::string> item = fields.Item("titleStrings", i).StringMap("titleStrings");
        // Both halves are required, since a localized string is looked up by table and key
        // together. The index in the message counts from zero: a bad second entry is reported as
        // "value 1".
        if (item["table"].empty() || item["key"].empty())
            fields.Fail("titleStrings", "value " + std::to_string(i) + " names no table and key");
        titles.push_back({item["table"], item["key"]});
    }
    return titles;
}

}  // namespace

void RegisterCharacterPopups(PopupTable& popups) {
    // Each Field pairs the name used in template data with a member pointer. The compiler checks
    // the pointer but not the string, so renaming a member here leaves the template name as it
    // was, and changing the string means changing the templates too. The factory makes a new
    // LevelUpPopupParam on every call, so two openings do not share parameter state.
    popups.Register<LevelUpPopupController>(
        PopupDefinition::PopupCategory::LevelUpPopup, "LevelUpPopup",
        engine::ComponentFields<LevelUpPopupController>()
            .Include(PopupControllerBaseFields())
            .Field("levelUpgradeValue", &LevelUpPopupController::levelUpgradeValue)
            .Field("targetLevelText", &LevelUpPopupController::targetLevelText)
            .Field("hpValue", &LevelUpPopupController::hpValue)
            .Field("hpUpgradeValue", &LevelUpPopupController::hpUpgradeValue)
            .Field("attackValue", &LevelUpPopupController::attackValue)
            .Field("attackUpgradeValue", &LevelUpPopupController::attackUpgradeValue)
            .Field("levelUpButton", &LevelUpPopupController::levelUpButton)
            .Field("minButton", &LevelUpPopupController::minButton)
            .Field("minusButton", &LevelUpPopupController::minusButton)
            .Field("plusButton", &LevelUpPopupController::plusButton)
            .Field("maxButton", &LevelUpPopupController::maxButton)
            .Field("levelLimitTextObject", &LevelUpPopupController::levelLimitTextObject)
            .Field("defaultItemCountCell", &LevelUpPopupController::defaultItemCountCell)
            .Field("itemCountCellParent", &LevelUpPopupController::itemCountCellParent),
        [] { return std::make_shared<LevelUpPopupParam>(); });
    // The fields common to popups come in through PopupControllerBaseFields, so the list holds
    // just what EvoPopup adds. A new template reference in that class needs its own line here to
    // be filled.
    popups.Register<EvoPopup>(PopupDefinition::PopupCategory::EvoPopup, "EvoPopup",
                              engine::ComponentFields<EvoPopup>()
                                  .Include(PopupControllerBaseFields())
                                  .Field("evoPopupEffect", &EvoPopup::evoPopupEffect)
                                  .Field("nowRarityStar", &EvoPopup::nowRarityStar)
                                  .Field("nextRarityStar", &EvoPopup::nextRarityStar)
                                  .Field("nowHpValue", &EvoPopup::nowHpValue)
                                  .Field("nowAttackValue", &EvoPopup::nowAttackValue)
                                  .Field("defaultNeedItemCell", &EvoPopup::defaultNeedItemCell)
                                  .Field("needItemParent", &EvoPopup::needItemParent)
                                  .Field("evoButton", &EvoPopup::evoButton)
                                  .Field("scrollView", &EvoPopup::scrollView),
                              [] { return std::make_shared<EvoPopupParam>(); });
    // Follows the same pattern, with its own SkillCheckPopupParam.
    popups.Register<SkillCheckPopup>(
        PopupDefinition::PopupCategory::SkillCheckPopup, "SkillCheckPopup",
        engine::ComponentFields<SkillCheckPopup>()
            .Include(PopupControllerBaseFields())
            .Field("tapSkillTitleText", &SkillCheckPopup::tapSkillTitleText)
            .Field("tapSkillDescriptionText", &SkillCheckPopup::tapSkillDescriptionText)
            .Field("nftSkillRoot", &SkillCheckPopup::nftSkillRoot)
            .Field("currentNftRankText", &SkillCheckPopup::currentNftRankText)
            .Field("nftSkillDescriptionTexts", &SkillCheckPopup::nftSkillDescriptionTexts)
            .Field("tabController", &SkillCheckPopup::tabController),
        [] { return std::make_shared<SkillCheckPopupParam>(); });
    using Help = ClassAndElementDescriptionPopup;
    // This popup builds on the paging base, so both its included fields and its parameter type are
    // the paging ones; swapping just one of them would mix two popup families. The Copied pair
    // reads titleStrings out by value and moves the copy into the target popup, so the two do not
    // share a list.
    popups.Register<Help>(
        PopupDefinition::PopupCategory::ClassAndElementDescriptionPopup, "ClassAndElementDescriptionPopup",
        engine::ComponentFields<Help>()
            .Include(PagingPopupBaseFields())
            .Copied([](const Help& p) { return p.titleStrings; },
                    [](Help& p, std::vector<engine::LocalizedString> v) { p.titleStrings = std::move(v); })
            .Reader([](Help& p, const engine::FieldReader& fields) {
                // Without the key the popup keeps the titles it has. With it the whole list is
                // replaced, not appended to.
                if (fields.Has("titleStrings")) p.titleStrings = ReadTitleStrings(fields);
            }),
        [] { return std::make_shared<PagingPopupBaseParam>(); });
}
