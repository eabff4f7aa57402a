/*
 * Gives out-game music typed names over integer row ids, with a constant table beside them that
 * pairs each value with its text.
 */
#pragma once
// Out-game music kinds; a kind's value is the id of its row in master_out_game_bgms.
#include <span>

#include "core/utility/EnumExtensions.h"

namespace KorvoAudioDefinition::OutGameBGMDefs {

// The fixed int base means an id without a member here can still be cast to Kind and keep its
// value.
enum class Kind : int {
    None = 0,
    OpeningMovie = 1,
    Home = 2,
    DamageRankingTop = 3,
    HomeMyRoom = 4,
    AssistGacha = 5,
};

}  // namespace KorvoAudioDefinition::OutGameBGMDefs

template <>
struct EnumMembers<KorvoAudioDefinition::OutGameBGMDefs::Kind> {
    // C++ cannot list an enum's members by itself, so a new kind needs an entry here too.
    static std::span<const EnumMember<KorvoAudioDefinition::OutGameBGMDefs::Kind>> List() {
        using Kind = KorvoAudioDefinition::OutGameBGMDefs::Kind;
        static constexpr EnumMember<Kind> members[] = {
            {Kind::None, "None"},
            {Kind::OpeningMovie, "OpeningMovie"},
            {Kind::Home, "Home"},
            {Kind::DamageRankingTop, "DamageRankingTop"},
            {Kind::HomeMyRoom, "HomeMyRoom"},
            {Kind::AssistGacha, "AssistGacha"},
        };
        return members;
    }
};
