/*
 * Maps each local save key to its name through one table fixed at compile time. The table is
 * indexed by the numeric value of the key, so a lookup is a range check and an array access, with
 * no search. The compile-time checks under the table guard that indexing: the build stops when an
 * entry is missing, out of place or unnamed. EnumMembers exposes the same table as a list.
 */
#include "core/save/KorvoLocalSaveKey.h"

#include <array>

namespace {

using Key = KorvoLocalSaveKey;

// Every member in value order; the checks below keep the table complete and ordered.
constexpr std::array<EnumMember<Key>, KorvoLocalSaveKeyCount> kMembers{{
    {Key::DeckSelectNumber, "DeckSelectNumber"},
    {Key::LastUserId, "LastUserId"},
    {Key::EquimentEnhanceSortType, "EquimentEnhanceSortType"},
    {Key::EquipmentFilter, "EquipmentFilter"},
    {Key::MasterVolumeRate, "MasterVolumeRate"},
    {Key::BgmVolumeRate, "BgmVolumeRate"},
    {Key::JingleVolumeRate, "JingleVolumeRate"},
    {Key::SoundVolumeRate, "SoundVolumeRate"},
    {Key::VoiceVolumeRate, "VoiceVolumeRate"},
    {Key::IsMuteBgmChannel, "IsMuteBgmChannel"},
    {Key::IsMuteSoundChannel, "IsMuteSoundChannel"},
    {Key::IsMuteVoiceChannel, "IsMuteVoiceChannel"},
    {Key::IsExpeditionNotificationEnable, "IsExpeditionNotificationEnable"},
    {Key::IsAllSynthesisConfirmPopupHidden, "IsAllSynthesisConfirmPopupHidden"},
    {Key::CharacterListSortType, "CharacterListSortType"},
    {Key::isShowedVipPassDate, "isShowedVipPassDate"},
    {Key::isShowedPass, "isShowedPass"},
    {Key::ImageQuality, "ImageQuality"},
    {Key::VibrationEnabled, "VibrationEnabled"},
    {Key::AutoPartyEditClassTypeIndex, "AutoPartyEditClassTypeIndex"},
    {Key::AutoPartyEditElementTypeIndex, "AutoPartyEditElementTypeIndex"},
    {Key::AutoPartyEditPriorityWeaponParameterIndex, "AutoPartyEditPriorityWeaponParameterIndex"},
    {Key::PartyEditLastSelectPartyNumber, "PartyEditLastSelectPartyNumber"},
    {Key::IsSynthesisTutorialPopupWatched, "IsSynthesisTutorialPopupWatched"},
    {Key::IsCharacterDetailTutorialPopupWatched, "IsCharacterDetailTutorialPopupWatched"},
    {Key::IsClassAndElementDescriptionPopupWatched, "IsClassAndElementDescriptionPopupWatched"},
    {Key::IsMultiQuestTutorialPopupWatched, "IsMultiQuestTutorialPopupWatched"},
    {Key::IsTreasureTutorialPopupWatched, "IsTreasureTutorialPopupWatched"},
    {Key::IsExpeditionTutorialPopupWatched, "IsExpeditionTutorialPopupWatched"},
    {Key::LastOpenedValueGemPeriodStartAt, "LastOpenedValueGemPeriodStartAt"},
    {Key::DamageRankingDeckSelectNumber, "DamageRankingDeckSelectNumber"},
    {Key::MonthlyPassDoubleApToggleOn, "MonthlyPassDoubleApToggleOn"},
    {Key::LastPromotionViewScheduleId, "LastPromotionViewScheduleId"},
    {Key::LastPromotionViewDamageRankingId, "LastPromotionViewDamageRankingId"},
    {Key::DisplayedIconAndFrame, "DisplayedIconAndFrame"},
    {Key::VirtualStickEnable, "VirtualStickEnable"},
    {Key::LastSubAccountUserId, "LastSubAccountUserId"},
    {Key::IsChanceLotteryTipsWatched, "IsChanceLotteryTipsWatched"},
    {Key::LastInputRoomNumber, "LastInputRoomNumber"},
    {Key::IsWatchRoomTutorial, "IsWatchRoomTutorial"},
    {Key::IsMultiQuestFirstPlay, "IsMultiQuestFirstPlay"},
    {Key::IsMultiQuestFirstPlayTutorialEnd, "IsMultiQuestFirstPlayTutorialEnd"},
    {Key::IsShowedChanceLotteryId, "IsShowedChanceLotteryId"},
    {Key::IsImageQualityForcedChange, "IsImageQualityForcedChange"},
    {Key::IsAutoplayTipsWatched, "IsAutoplayTipsWatched"},
    {Key::PlayerPreviousControlType, "PlayerPreviousControlType"},
    {Key::MyRoomSaveData, "MyRoomSaveData"},
    {Key::AssistSaveData, "AssistSaveData"},
    {Key::IsComebackWelcomeShown, "IsComebackWelcomeShown"},
    {Key::IsResonanceSlotBadgeWatchedBits, "IsResonanceSlotBadgeWatchedBits"},
    {Key::IsResonanceTipsWatched, "IsResonanceTipsWatched"},
    {Key::LastMissionPassId, "LastMissionPassId"},
    {Key::ClosureServiceNotice, "ClosureServiceNotice"},
    {Key::ClosureServiceNoticeViewedDate, "ClosureServiceNoticeViewedDate"},
}};

// The array has a fixed size, so a surplus entry fails to compile by itself, while a forgotten one
// leaves an entry without a name at the end, which this loop rejects. Swapping the rows of
// BgmVolumeRate and JingleVolumeRate would put value 6 at index 5 and fail as well.
constexpr bool InValueOrder() {
    for (int i = 0; i < KorvoLocalSaveKeyCount; ++i)
        if (static_cast<int>(kMembers[i].value) != i || kMembers[i].name.empty()) return false;
    return true;
}
// KorvoLocalSaveKeyName relies on this: an entry out of order would return another key's name and
// so lead to that key's stored value.
static_assert(InValueOrder(), "one named entry per key, at the index of its value");
// The last key has the value 53 and the count is 54. Adding a key at the end means raising the
// count, adding its row and naming it here; with only the count and row added, this line stops the
// build.
static_assert(static_cast<int>(Key::ClosureServiceNoticeViewedDate) == KorvoLocalSaveKeyCount - 1);

}  // namespace

// The span borrows the static table, so it stays valid for the whole run and costs no copy.
std::span<const EnumMember<KorvoLocalSaveKey>> EnumMembers<KorvoLocalSaveKey>::List() {
    return kMembers;
}

std::string_view KorvoLocalSaveKeyName(KorvoLocalSaveKey key) {
    const int index = static_cast<int>(key);
    // An enum class can hold any int through a cast, such as 54 or -1, so the range is checked
    // before the array is indexed.
    if (index < 0 || index >= KorvoLocalSaveKeyCount) return {};
    return kMembers[index].name;
}
