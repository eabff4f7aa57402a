/*
 * Models the player's state in each gacha as a small tree. GachaList is the root, holding the
 * guarantee counts, the draw buttons and the wish list; a button points to the player's own use of
 * it. The branches are optional lists or shared pointers and start empty, so each level needs a
 * test before the next is read. Fields() gives the key for each member.
 */
#pragma once
// The player's gacha line-ups as the back end sends them: guarantees, draw buttons and wish lists.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/IsoDateTime.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct WishListEquipment {
    std::int32_t equipmentId = 0;
    std::int32_t rarity = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"equipmentId", &WishListEquipment::equipmentId},
                          Field{"rarity", &WishListEquipment::rarity}};
    }
};

struct WishList {
    std::optional<std::vector<WishListEquipment>> weaponLists;
    // Wished armour series ids.
    std::optional<std::vector<std::int32_t>> armorSeriesIdLists;

    static constexpr auto Fields() {
        return std::tuple{Field{"weaponLists", &WishList::weaponLists},
                          Field{"armorSeriesIdLists", &WishList::armorSeriesIdLists}};
    }
};

// The player's use of one draw button.
struct PlayerGachaButtonInfo {
    std::int32_t gachaButtonId = 0;
    std::int32_t buttonDrawCount = 0;
    // The last draw with the button; may be null.
    std::optional<JstDateTime> lastBuyDatetime;

    static constexpr auto Fields() {
        return std::tuple{Field{"gachaButtonId", &PlayerGachaButtonInfo::gachaButtonId},
                          Field{"buttonDrawCount", &PlayerGachaButtonInfo::buttonDrawCount},
                          Field{"lastBuyDatetime", &PlayerGachaButtonInfo::lastBuyDatetime}};
    }
};

struct GachaButton {
    std::int32_t gachaButtonId = 0;
    // Null until a usage record is attached, so test it before reading buttonDrawCount. The
    // pointed-to record repeats gachaButtonId, and nothing here keeps the two ids equal; set both
    // together when building one by hand.
    std::shared_ptr<PlayerGachaButtonInfo> gachaInfo;

    static constexpr auto Fields() {
        return std::tuple{Field{"gachaButtonId", &GachaButton::gachaButtonId},
                          Field{"gachaInfo", &GachaButton::gachaInfo}};
    }
};

struct GachaList {
    std::int32_t gachaId = 0;
    // Remaining draws until the SR, EX and pick-up guarantees.
    std::int32_t srRemainingCount = 0;
    std::int32_t exRemainingCount = 0;
    // A list, where the SR and EX guarantees have one number each, so it can hold several pick-up
    // counts. Check that it has a value and is long enough before indexing.
    std::optional<std::vector<std::int32_t>> pickupRemainingCount;
    std::optional<std::vector<GachaButton>> gachaButtonInfos;
    // Shared between copies of a GachaList, so editing the wish list through one copy changes what
    // the others see.
    std::shared_ptr<WishList> wishList;

    static constexpr auto Fields() {
        return std::tuple{Field{"gachaId", &GachaList::gachaId},
                          Field{"srRemainingCount", &GachaList::srRemainingCount},
                          Field{"exRemainingCount", &GachaList::exRemainingCount},
                          Field{"pickupRemainingCount", &GachaList::pickupRemainingCount},
                          Field{"gachaButtonInfos", &GachaList::gachaButtonInfos},
                          Field{"wishList", &GachaList::wishList}};
    }
};

}  // namespace KorvoFunctionApp
