#pragma once
// The readers of the stored parameter forms of master data: fixed-point rates, colon lists and pair
// lists. They need no loaded data, so row classes include this header and not the manager's;
// MasterDataManager offers them too, as its base.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class MasterDataParamReaders {
  public:
    // A fixed-point rate as a float: (float)v / 10000 in single precision (10000 -> 1.0).
    static float GetFloatByInt10000(int v);

    // The pairs of a text such as "1:100/2:200", in text order: split at every '/', each piece
    // trimmed and split at ':', the first two parts read as 32-bit integers (white space and a
    // leading sign allowed; further parts ignored). Repeated keys stay separate pairs. Throws
    // ArgumentException for an empty text or piece, a piece without ':' and a part that is not an
    // integer. T1 and T2: integers or enumerations stored as integers.
    template <class T1, class T2>
    static std::vector<std::pair<T1, T2>> GetPairParamList(std::string_view paramString) {
        static_assert(
            (std::is_integral_v<T1> || std::is_enum_v<T1>)&&(std::is_integral_v<T2> || std::is_enum_v<T2>));
        std::vector<std::pair<T1, T2>> pairs;
        for (const auto& [key, value] : ParsePairParams(paramString))
            pairs.emplace_back(static_cast<T1>(key), static_cast<T2>(value));
        return pairs;
    }

    // The parameters of a text such as "10:20:30": split at every ':' (empty pieces kept), each
    // trimmed of white space at both ends. An empty text has no parameters.
    class ColonParamsParser {
      public:
        explicit ColonParamsParser(std::string_view paramsStr);

        // The text without the white space around it, as each parameter is trimmed (ASCII and
        // Unicode spaces).
        static std::string_view Trim(std::string_view text);

        // The parameter as stored (trimmed). Throws std::out_of_range outside 0 .. Count - 1.
        const std::string& GetString(int index) const;
        // The parameter as a 32-bit integer; 0 when it is not one. Throws std::out_of_range
        // outside 0 .. Count - 1.
        int GetInt(int index) const;
        // The parameter as an integer divided by 10000 (single precision); 0 when it is not an
        // integer. Throws std::out_of_range outside 0 .. Count - 1.
        float GetFloatRate(int index) const;
        // True when index lies in 0 .. Count - 1 and the parameter there is an integer.
        bool CanUseIndex(int index) const;
        // GetInt and GetFloatRate with 0 for a position that is missing or holds no integer.
        int IntOrZero(int index) const { return CanUseIndex(index) ? GetInt(index) : 0; }
        float RateOrZero(int index) const { return CanUseIndex(index) ? GetFloatRate(index) : 0.0f; }

        // The parameters; empty when Count is 0.
        std::vector<std::string> values;
        int Count = 0;

      private:
        const std::string& At(int index) const;
    };

  private:
    // The pairs of GetPairParamList as integers.
    static std::vector<std::pair<int, int>> ParsePairParams(std::string_view paramString);
};
