/*
 * Turns a kind of reward popup into its title in two steps: a switch picks the text key, then the
 * out-game text lookup resolves that key to the shown string.
 */
#include "outgame/ui/text/ProjectDefinitionExtension.h"

#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

const char* TitleKey(ProjectDefinition::ItemDetailPopupType type) {
    using Type = ProjectDefinition::ItemDetailPopupType;
    switch (type) {
        case Type::DropItem:
            return "KEY_COMMON_DROPINFO";
        case Type::FirstQuestReward:
            return "KEY_COMMON_FIRSTREWARD";
        case Type::ReceivedRewards:
            return "KEY_RECEIVED_REWARDS";
        case Type::ReceivedPresent:
            return "KEY_PRESENT_POPUP_TITLE";
        case Type::EventGacha:
            return "KEY_EVENT_GACHA_RESULT_TITLE";
        case Type::ShopResult:
            return "KEY_SHOP_PURCHASED_TITLE";
        case Type::ExchangeCompleted:
            return "KEY_EXCHANGE_COMPLETED";
        case Type::EventLottery:
            return "KEY_CHANCE_LOTTERY_TITLE";
    }
    // Reached only by a value outside the listed cases, such as an integer cast to the
    // enumeration. With no default label in the switch, compilers can warn when a new enumerator
    // has no case.
    return "KEY_RECEIVED_REWARDS";
}

}  // namespace

std::string ProjectDefinitionExtension::GetTitleText(ProjectDefinition::ItemDetailPopupType type) {
    return GameTextStringExtensions::GetOutGameLocalizedString(TitleKey(type));
}
