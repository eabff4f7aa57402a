#pragma once
// The keys of the local preferences: settings and small client state kept on the device and never
// sent to the back end. The store key of a value is the member's name, letter for letter (the
// names are the storage format: renaming a member orphans its stored value); the number is never
// stored.
#include <span>
#include <string_view>

#include "core/utility/EnumExtensions.h"

enum class KorvoLocalSaveKey : int {
    DeckSelectNumber = 0,
    LastUserId = 1,
    EquimentEnhanceSortType = 2,
    EquipmentFilter = 3,
    MasterVolumeRate = 4,
    BgmVolumeRate = 5,
    JingleVolumeRate = 6,
    SoundVolumeRate = 7,
    VoiceVolumeRate = 8,
    IsMuteBgmChannel = 9,
    IsMuteSoundChannel = 10,
    IsMuteVoiceChannel = 11,
    IsExpeditionNotificationEnable = 12,
    IsAllSynthesisConfirmPopupHidden = 13,
    CharacterListSortType = 14,
    isShowedVipPassDate = 15,
    isShowedPass = 16,
    ImageQuality = 17,
    VibrationEnabled = 18,
    AutoPartyEditClassTypeIndex = 19,
    AutoPartyEditElementTypeIndex = 20,
    AutoPartyEditPriorityWeaponParameterIndex = 21,
    PartyEditLastSelectPartyNumber = 22,
    IsSynthesisTutorialPopupWatched = 23,
    IsCharacterDetailTutorialPopupWatched = 24,
    IsClassAndElementDescriptionPopupWatched = 25,
    IsMultiQuestTutorialPopupWatched = 26,
    IsTreasureTutorialPopupWatched = 27,
    IsExpeditionTutorialPopupWatched = 28,
    LastOpenedValueGemPeriodStartAt = 29,
    DamageRankingDeckSelectNumber = 30,
    MonthlyPassDoubleApToggleOn = 31,
    LastPromotionViewScheduleId = 32,
    LastPromotionViewDamageRankingId = 33,
    DisplayedIconAndFrame = 34,
    VirtualStickEnable = 35,
    LastSubAccountUserId = 36,
    IsChanceLotteryTipsWatched = 37,
    LastInputRoomNumber = 38,
    IsWatchRoomTutorial = 39,
    IsMultiQuestFirstPlay = 40,
    IsMultiQuestFirstPlayTutorialEnd = 41,
    IsShowedChanceLotteryId = 42,
    IsImageQualityForcedChange = 43,
    IsAutoplayTipsWatched = 44,
    PlayerPreviousControlType = 45,
    MyRoomSaveData = 46,
    AssistSaveData = 47,
    IsComebackWelcomeShown = 48,
    IsResonanceSlotBadgeWatchedBits = 49,
    IsResonanceTipsWatched = 50,
    LastMissionPassId = 51,
    ClosureServiceNotice = 52,
    ClosureServiceNoticeViewedDate = 53,
};

inline constexpr int KorvoLocalSaveKeyCount = 54;

template <>
struct EnumMembers<KorvoLocalSaveKey> {
    static std::span<const EnumMember<KorvoLocalSaveKey>> List();
};

// The member's name; the empty string for a value that is no member.
std::string_view KorvoLocalSaveKeyName(KorvoLocalSaveKey key);
