#pragma once
// The readers of the stored parameter forms of master tables: fixed-point rates (value x 10000)
// and colon-separated parameter lists. They hold no state and need no loaded data.
#include <string>
#include <string_view>
#include <vector>

class MasterDataManager {
  public:
    // A fixed-point rate as a float: (float)v / 10000 in single precision (10000 -> 1.0).
    static float GetFloatByInt10000(int v);

    // The parameters of a text such as "10:20:30": split at every ':' (empty pieces kept), each
    // trimmed of white space at both ends. An empty text has no parameters.
    class ColonParamsParser {
      public:
        explicit ColonParamsParser(std::string_view paramsStr);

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

        // The parameters; empty when Count is 0.
        std::vector<std::string> values;
        int Count = 0;

      private:
        const std::string& At(int index) const;
    };
};
