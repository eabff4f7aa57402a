/*
 * Reduces the player's opened features to one assist slot number, probing from slot 6 down and
 * relying on the slot features having consecutive enum values.
 */
#include "outgame/party/OutGameAssistUtility.h"

#include "backend/cache/PlayerDataManager.h"
#include "backend/records/BackendEnums.h"

int OutGameAssistUtility::AvailableSlot() {
    const auto player = PlayerDataManager::Instance();
    constexpr int kFirstSlotFeature = static_cast<int>(KorvoFunctionApp::FeatureType::UnlockAssistSlot1);
    for (int slot = 6; slot >= 1; --slot)
        if (player->IsOpenedFeature(static_cast<KorvoFunctionApp::FeatureType>(kFirstSlotFeature + slot - 1)))
            return slot;
    return 0;
}
