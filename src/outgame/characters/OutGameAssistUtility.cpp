/*
 * Derives the state of each added slot icon from the player's opened features, then hands back a
 * sorted copy while the caller's list keeps its index order.
 */
#include "outgame/characters/OutGameAssistUtility.h"

#include <algorithm>

#include "backend/cache/PlayerDataManager.h"
#include "backend/records/BackendEnums.h"

int OutGameAssistUtility::AvailableSlot() {
    const auto player = PlayerDataManager::Instance();
    // Slot n is tested as this value plus n - 1, so the six unlock features must be consecutive in
    // the enum.
    constexpr int kFirstSlotFeature = static_cast<int>(KorvoFunctionApp::FeatureType::UnlockAssistSlot1);
    for (int slot = 6; slot >= 1; --slot)
        if (player->IsOpenedFeature(static_cast<KorvoFunctionApp::FeatureType>(kFirstSlotFeature + slot - 1)))
            return slot;
    return 0;
}

std::vector<std::shared_ptr<AssistIconData>> OutGameAssistUtility::AddEmptyAndLockSlot(
    std::vector<std::shared_ptr<AssistIconData>>& list, const AssistIconData::Action& onClick) {
    while (list.size() < kSlotCount) {
        auto slot = std::make_shared<AssistIconData>();
        slot->onClick = onClick;
        slot->Index = static_cast<int>(list.size());
        // With two assists and AvailableSlot 4, indexes 2 and 3 become empty, 4 and 5 locked.
        slot->iconState =
            slot->Index >= AvailableSlot() ? AssistIcon::IconState::locked : AssistIcon::IconState::empty;
        list.push_back(std::move(slot));
    }
    std::vector<std::shared_ptr<AssistIconData>> ordered = list;
    // Null entries count as state 0; stability keeps equal states in list order.
    std::ranges::stable_sort(ordered, {}, [](const std::shared_ptr<AssistIconData>& data) {
        return data ? static_cast<int>(data->iconState) : 0;
    });
    return ordered;
}
