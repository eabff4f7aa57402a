#pragma once
// Enumerations of NFT-linked characters, numbered as the back end numbers them.

enum class NftRank : int {
    Silver = 1,
    Gold = 2,
    Diamond = 3,
};
