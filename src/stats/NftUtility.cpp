/*
 * Finds the highest NFT rank among a character's linked records and names it for display. Each
 * record's rank text goes through ConvertRank, which parses it once and then answers from a shared
 * cache.
 */
#include "stats/NftUtility.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <string_view>
#include <unordered_map>

#include "backend/records/CharacterRecords.h"
#include "engine/localization/LocalizedString.h"

namespace {

// Names must stay lower case: Parse compares them with lowered input, and GetLocalizedString
// raises them for its key.
constexpr std::pair<std::string_view, NftRank> kMembers[] = {
    {"silver", NftRank::Silver}, {"gold", NftRank::Gold}, {"diamond", NftRank::Diamond}};

bool IsMember(int value) {
    return value >= 1 && value <= 3;
}

// Names are tried first, then numbers. The whole text must be a number from 1 to 3, so "2" is Gold
// while "2x", " 2" and "4" give nothing.
std::optional<NftRank> Parse(const std::string& text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const auto& [name, rank] : kMembers)
        if (lower == name) return rank;
    int value = 0;
    const auto [end, error] = std::from_chars(lower.data(), lower.data() + lower.size(), value);
    if (error == std::errc() && end == lower.data() + lower.size() && IsMember(value))
        return static_cast<NftRank>(value);
    return std::nullopt;
}

std::unordered_map<std::string, NftRank>& Cache() {
    static std::unordered_map<std::string, NftRank> cache;
    return cache;
}

}  // namespace

NftRank NftUtility::ConvertRank(const std::string& rank) {
    auto& cache = Cache();
    if (const auto found = cache.find(rank); found != cache.end()) return found->second;
    const std::optional<NftRank> parsed = Parse(rank);
    // Unknown texts are not cached, so they are parsed again on each call.
    if (!parsed) return NftRank{};
    // The key is the text as given, so "Gold" and "gold" become two entries.
    cache.emplace(rank, *parsed);
    return *parsed;
}

NftRank NftUtility::GetNftRankByNftCharacterInfoList(
    const std::optional<std::vector<KorvoFunctionApp::NftCharaInfo>>& list) {
    // Starts at 0, below Silver, so any valid rank replaces it in the max below.
    NftRank highest{};
    if (!list) return highest;
    for (const KorvoFunctionApp::NftCharaInfo& info : *list) {
        if (!info.rank) continue;
        highest = std::max(highest, ConvertRank(*info.rank));
    }
    return highest;
}

NftRank NftUtility::GetNftRank(const KorvoFunctionApp::CharacterData& characterData) {
    return GetNftRankByNftCharacterInfoList(characterData.nftCharaInfoList);
}

NftRank NftUtility::GetNftRank(const KorvoFunctionApp::AssistCharacterData& assistCharacterData) {
    return GetNftRankByNftCharacterInfoList(assistCharacterData.nftCharaInfoList);
}

std::string NftUtility::GetLocalizedString(NftRank rank) {
    // Rank 0 matches no member and falls through to the empty text; Gold gives
    // "KEY_NFT_RANK_GOLD".
    for (const auto& [name, member] : kMembers) {
        if (member != rank) continue;
        std::string key = "KEY_NFT_RANK_";
        std::transform(name.begin(), name.end(), std::back_inserter(key),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return engine::LocalizedString{"OutGameLocalizeTable", key}.GetLocalizedString();
    }
    return {};
}
