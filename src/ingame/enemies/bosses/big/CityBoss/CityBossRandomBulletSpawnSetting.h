#pragma once
// The spawn points of a city boss's random-bullet attack: a JSON file of the form
//   {"bulletSpawnDatas": [{"bulletColor": "Red", "position": [1.5, 0.0, 0.0]}, ...]}
// with offsets from the boss's centre in map units and colours among Red, Blue, Yellow, Green and
// Purple. A malformed file is refused with an error naming the file and the line.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

enum class CityBossBulletColor : std::uint8_t {
    Red = 1,
    Blue = 2,
    Yellow = 3,
    Green = 4,
    Purple = 5,
};

class CityBossRandomBulletSpawnSetting {
  public:
    struct BulletSpawnData {
        CityBossBulletColor bulletColor = CityBossBulletColor::Red;
        engine::Vector3 position;
    };

    // "<file>:<line>: <what>".
    class FormatError : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // The setting written in `text`; FormatError naming `file` when it is malformed.
    static CityBossRandomBulletSpawnSetting Parse(std::string_view text, const std::string& file);
    // The file at `path`; FormatError when it cannot be read or is malformed.
    static CityBossRandomBulletSpawnSetting Load(const std::string& path);
    // The colour of a name; false when it names none.
    static bool ColorOf(std::string_view name, CityBossBulletColor& color);

    std::vector<BulletSpawnData> bulletSpawnDatas;
};
