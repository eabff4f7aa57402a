// The player's side of drop items: whether it may take one now, and what taking it does.
#include "engine/object/GameObject.h"
#include "ingame/core/InGameTextLookup.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "masterdata/tables/DropTables.h"

// Sorts a drop by its kind twice: once to answer whether the player may take it, with an optional
// localized reason for a refusal, and once to apply it. AddDropItem does not repeat the check, so
// a caller has to ask first. Tap items go to the player's tap item store, battle items heal or
// start the experience magnet, and other drops go to the skill activator found on the player's
// object.
std::pair<bool, std::optional<std::string>> Player::IsPossiblePickupDropItem(
    const KorvoMasterData::MasterDropItemLottery& dropItemMaster) const {
    using Kind = DropItemObjectDefs::Kind;
    switch (dropItemMaster.Kind()) {
        case Kind::TapItem:
            // A nonzero pickup id refuses a further tap item without a text; a full store gives
            // one.
            if (CurrentlyPickupTapItemDropId != 0) return {false, std::nullopt};
            if (!playerTapItems.IsPossibleToAddItem())
                return {false, InGameTextLookup::Localize("KEY_ITEM_FULL")};
            return {true, std::nullopt};
        case Kind::BattleItem:
            // Refused at full HP: at 100 of 100 the item stays, at 99 it can be taken. Battle
            // items that do not heal are accepted whatever the HP.
            if (dropItemMaster.IsHealingBattleItem() && statuses.CurrentHp() >= statuses.MaxHp)
                return {false, InGameTextLookup::Localize("KEY_HP_FULL")};
            return {true, std::nullopt};
        case Kind::SkillEffectable: {
            // Without a buff processer the player counts as not drinking. A skill drop that is no
            // drink, or a drink while one still works, is refused without a text.
            const bool drinking =
                inGameBuffProcesser && inGameBuffProcesser->GetCalcParams().IsBuffedByPowerUpDrink();
            return {dropItemMaster.IsPowerupDrink() && !drinking, std::nullopt};
        }
    }
    return {false, std::nullopt};
}

void Player::AddDropItem(const KorvoMasterData::MasterDropItemLottery& dropItemMaster) {
    using Kind = DropItemObjectDefs::Kind;
    switch (dropItemMaster.Kind()) {
        case Kind::TapItem:
            playerTapItems.AddTapItem(dropItemMaster.SkillKind(), dropItemMaster.item_num, false);
            return;
        case Kind::BattleItem:
            if (dropItemMaster.IsHealingBattleItem()) {
                HealHpByMyLocalPlayer(CalcHealHpApplyBuff(HealType::HealItem,
                                                          static_cast<float>(dropItemMaster.HealValue()), 0));
            } else if (IsCurrentActor()) {
                // Reached just for the current actor; for another player a battle item that does
                // not heal has no effect here.
                if (PlayerManager* manager = PlayerManager::Instance()) manager->StartExpMagnet(true);
            }
            return;
        default:
            // A player object without an activator component takes the drop with no effect.
            if (IItemSkillActivator* processer = GetItemSkillProcesser())
                processer->ActivateProcesser(dropItemMaster.SkillKind());
            return;
    }
}

void Player::AddTapItem(SkillDefs::Kind kind, int value) {
    playerTapItems.AddTapItem(kind, value, false);
}

IItemSkillActivator* Player::GetItemSkillProcesser() const {
    const engine::GameObject* object = gameObject();
    return object ? object->GetComponent<IItemSkillActivator>() : nullptr;
}
