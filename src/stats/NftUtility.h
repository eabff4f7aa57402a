#pragma once
// The NFT rank of a character or an assist character, read from its linked NFT records. Rank
// texts are converted through a process-wide cache that only grows (main thread).
#include <optional>
#include <string>
#include <vector>

namespace KorvoFunctionApp {
struct AssistCharacterData;
struct CharacterData;
struct NftCharaInfo;
}  // namespace KorvoFunctionApp

// 0 stands for no NFT rank.
enum class NftRank : int {
    Silver = 1,
    Gold = 2,
    Diamond = 3,
};

class NftUtility {
  public:
    // A member name in any letter case, or the decimal value of a member; 0 for any other text.
    static NftRank ConvertRank(const std::string& rank);
    // The highest rank of the list; 0 for an absent or empty list. An entry without a rank text
    // counts as 0.
    static NftRank GetNftRankByNftCharacterInfoList(
        const std::optional<std::vector<KorvoFunctionApp::NftCharaInfo>>& list);
    static NftRank GetNftRank(const KorvoFunctionApp::CharacterData& characterData);
    static NftRank GetNftRank(const KorvoFunctionApp::AssistCharacterData& assistCharacterData);
    // The out-game text "KEY_NFT_RANK_" + the upper-case member name; empty for 0.
    static std::string GetLocalizedString(NftRank rank);
};
