/*
 * Answers questions about draw boxes, the assist draw and the treasure-box draw from rows that are
 * already loaded. The list getters of a box share one parser helper that turns a text column into
 * integers, and the rate lookup for a single step builds on the list of rates. Table-wide lookups
 * scan the list they are given and return pointers to its rows, so the results last only as long
 * as that list stays in place.
 */
#include "masterdata/tables/GachaTables.h"

#include <algorithm>

#include "masterdata/MasterDataParamReaders.h"

namespace KorvoMasterData {

namespace {

std::vector<int> AllInts(const std::string& text) {
    const MasterDataParamReaders::ColonParamsParser parser(text);
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(parser.Count));
    for (int i = 0; i < parser.Count; ++i)
        values.push_back(parser.GetInt(i));
    return values;
}

}  // namespace

std::array<std::string, 5> MasterGacha::GetPickupBackgrounds() const {
    return {pickup_bg1, pickup_bg2, pickup_bg3, pickup_bg4, pickup_bg5};
}

std::vector<int> MasterGacha::GetSelectWeaponIds() const {
    return AllInts(select_weapon);
}

std::vector<int> MasterGacha::GetSelectArmorIds() const {
    return AllInts(select_armor);
}

std::vector<int> MasterGacha::GetPickupRates() const {
    return AllInts(pickup_rate);
}

// Steps count from 1 while the vector counts from 0. With rates "10:20:30", step 2 reads index 1
// and gives 20; steps 0 and 4 give nothing.
std::optional<int> MasterGacha::GetPickupRate(int step) const {
    const std::vector<int> rates = GetPickupRates();
    if (step < 1 || step > static_cast<int>(rates.size())) return std::nullopt;
    return rates[static_cast<std::size_t>(step - 1)];
}

std::vector<const MasterGachaResource*> MasterGacha::GetPool(const MasterList<MasterGachaResource>& resources,
                                                             int rateId) {
    std::vector<const MasterGachaResource*> pool;
    // The loop must bind by reference, because the address of each match is kept and the address
    // of a copy would dangle.
    for (const MasterGachaResource& entry : resources)
        if (entry.rate_id == rateId) pool.push_back(&entry);
    return pool;
}

int MasterAssistGachaEffect::GetChance(int ssrCount) const {
    if (ssrCount <= 0) return ssr0;
    if (ssrCount == 1) return ssr1;
    if (ssrCount == 2) return ssr2;
    return ssr3;
}

int MasterTreasureGacha::GetRarityRate(int treasureRarity) const {
    switch (treasureRarity) {
        case 1:
            return rarity_n_rate;
        case 2:
            return rarity_n1_rate;
        case 3:
            return rarity_r_rate;
        case 4:
            return rarity_r1_rate;
        case 5:
            return rarity_sr_rate;
        case 6:
            return rarity_sr1_rate;
        case 7:
            return rarity_ur_rate;
        case 8:
            return rarity_ur1_rate;
        case 9:
            return rarity_lr_rate;
        default:
            return 0;
    }
}

int MasterTreasureGacha::GetMaxLevel(const MasterList<MasterTreasureGacha>& levels) {
    int maxLevel = 0;
    for (const MasterTreasureGacha& row : levels)
        maxLevel = std::max(maxLevel, row.id);
    return maxLevel;
}

const MasterTreasureGacha* MasterTreasureGacha::GetLevelUpCost(const MasterList<MasterTreasureGacha>& levels,
                                                               int level) {
    // The cost sits on the row being reached, not the one being left. With ids 1 to 10, level 4
    // finds row 5, and level 10 looks for 11 and gets null.
    for (const MasterTreasureGacha& row : levels)
        if (row.id == level + 1) return &row;
    return nullptr;
}

}  // namespace KorvoMasterData
