#include "assets/AssetCrateReleaseLabel.h"

#include <array>

std::span<const EnumMember<AssetCrateReleaseLabel>> EnumMembers<AssetCrateReleaseLabel>::List() {
    using L = AssetCrateReleaseLabel;
    static constexpr std::array<EnumMember<L>, 9> kMembers = {{
        {L::Title, "Title"},
        {L::Ingame, "Ingame"},
        {L::Outgame, "Outgame"},
        {L::GameMain, "GameMain"},
        {L::IAP, "IAP"},
        {L::Sounds, "Sounds"},
        {L::CharacterRelease, "CharacterRelease"},
        {L::SoundTest, "SoundTest"},
        {L::NewCharacter, "NewCharacter"},
    }};
    return kMembers;
}

std::string ReleaseLabelName(AssetCrateReleaseLabel releaseLabel) {
    return EnumExtensions::GetDescription(releaseLabel);
}
