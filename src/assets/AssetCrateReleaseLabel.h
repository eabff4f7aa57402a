#pragma once
// The labels that own loaded content: what is loaded under a label stays until the label is
// released. The caches know a label by its member name ("Title", "Ingame", ...).
#include <cstdint>
#include <span>
#include <string>

#include "core/utility/EnumExtensions.h"

enum class AssetCrateReleaseLabel : std::int32_t {
    Title = 0,
    Ingame = 1,
    Outgame = 2,
    GameMain = 3,
    IAP = 4,
    Sounds = 5,
    CharacterRelease = 6,
    SoundTest = 7,
    NewCharacter = 8,
};

template <>
struct EnumMembers<AssetCrateReleaseLabel> {
    static std::span<const EnumMember<AssetCrateReleaseLabel>> List();
};

// The member name the caches use; the number for a value that is no member.
std::string ReleaseLabelName(AssetCrateReleaseLabel releaseLabel);
