#include "outgame/characters/CharacterPopups.h"

#include <memory>

#include "engine/object/Transform.h"
#include "engine/ui/Text.h"
#include "outgame/characters/EvoPopup.h"
#include "outgame/characters/EvoPopupEffectController.h"
#include "outgame/characters/LevelUpPopupController.h"
#include "outgame/characters/SkillCheckLists.h"
#include "outgame/characters/SkillCheckPopup.h"
#include "outgame/common/rewards/NeedItemCountCell.h"
#include "outgame/common/rewards/RarityWidgets.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupComponents.h"

void RegisterCharacterPopups(PopupTable& popups) {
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
}
