// ItemUse and SelectBoxItemUse: items of the bag spent for what their rows grant. Every check runs
// on copies of the player and the holdings before anything is written; a refusal names the item,
// the row and the count and changes nothing.
//   ItemUse           itemInstanceId (the owned item's id) used useNum times: the item's use row
//                     (master_item_uses, by the item's item_use_id) grants its unit type, item
//                     and amount once per use. A select box is opened by SelectBoxItemUse instead.
//   SelectBoxItemUse  one box of selectItemId spent per content taken: each entry {detailId, num}
//                     names a row of master_select_box_details of that box, granted num times its
//                     amount; a row's change_limit (above 0) caps its count in one call.
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BackendFunctions.h"
#include "FunctionSupport.h"
#include "PlayerSections.h"
#include "RewardGrant.h"
#include "backend/records/ItemUseRecords.h"
#include "backend/records/RecordCodec.h"
#include "engine/text/ParseWhole.h"

namespace localserver {

namespace {

namespace records = KorvoFunctionApp;
using nlohmann::json;

// ItemCategory.SelectBox.
constexpr int kCategorySelectBox = 11;
// The current count of a select box's row in the call.
struct Taken {
    const MasterSelectBoxDetail* row = nullptr;
    std::int64_t count = 0;
};

}  // namespace

FunctionAnswer BackendFunctions::ItemUse(const FunctionCall& call) {
    std::optional<PlayerRecord> player = store_.Player(call.userId);
    if (!player) return UnknownAccount();
    Wallet wallet{*player, store_.Holdings(call.userId)};
    const std::string instanceId = call.Text("itemInstanceId");
    const std::int64_t useNum = call.Integer("useNum");
    const std::optional<int> itemId = engine::text::ParseWhole<int>(instanceId);
    if (!itemId || !wallet.holdings.items.contains(*itemId))
        return Invalid("ItemUse: itemInstanceId " + instanceId + " is not an item the player owns");
    const std::string item = "ItemUse: item " + std::to_string(*itemId);
    const MasterItem* row = master_.Item(*itemId);
    if (!row) return Invalid(item + " has no item row");
    if (row->item_category == kCategorySelectBox)
        return Invalid(item + " is a select box: SelectBoxItemUse opens it");
    const MasterItemUse* use = master_.ItemUse(row->item_use_id);
    if (!use || use->enable != 1)
        return Invalid(item + " has no use row (item_use_id " + std::to_string(row->item_use_id) + ")");
    const std::string used = item + " use row " + std::to_string(use->id) + ": ";
    if (useNum <= 0) return Invalid(used + "useNum " + std::to_string(useNum) + " is not above 0");
    const int owned = wallet.holdings.items[*itemId];
    if (owned < useNum)
        return Invalid(used + "owned " + std::to_string(owned) + ", fewer than useNum " +
                       std::to_string(useNum));
    Spend(wallet.holdings, *itemId, useNum);
    const std::int64_t granted = std::int64_t{use->amount} * useNum;
    if (const std::string why = Grant(wallet, master_, use->unit_type, use->item_id, 0, granted);
        !why.empty())
        return Invalid(used + why);
    Write(store_, call.userId, wallet, call.now);

    records::ItemUseResponseData data;
    data.itemList = ItemList(wallet.holdings.items);
    data.equipmentList = EquipmentListOf(wallet.holdings.equipment);
    data.virtualCurrency = std::make_shared<records::VirtualCurrencyInfo>(
        records::VirtualCurrencyInfo{wallet.player.stonePaid, wallet.player.stoneUnpaid, wallet.player.gold});
    data.userInfo = PlayerDataOf(wallet.player, HomeCharacterOf(wallet.holdings))->userInfo;
    data.itemRewardDatas.emplace().push_back(
        {use->unit_type, use->item_id, 0, static_cast<std::int32_t>(granted)});
    data.badgeData = std::make_shared<records::BadgeData>();
    data.presentData = std::make_shared<records::GetPresentResponse>();
    return FunctionAnswer::Success(records::WriteRecord(data));
}

FunctionAnswer BackendFunctions::SelectBoxItemUse(const FunctionCall& call) {
    std::optional<PlayerRecord> player = store_.Player(call.userId);
    if (!player) return UnknownAccount();
    Wallet wallet{*player, store_.Holdings(call.userId)};
    const std::int64_t boxId = call.Integer("selectItemId");
    const std::string box = "SelectBoxItemUse: box " + std::to_string(boxId);
    const MasterItem* boxRow = master_.Item(static_cast<int>(boxId));
    if (!boxRow || boxRow->item_category != kCategorySelectBox) return Invalid(box + " is not a select box");

    // The rows taken, in the order first named, with their counts summed.
    std::vector<Taken> taken;
    std::int64_t total = 0;
    const json& entries = call.body.at("selectItems");
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const json& entry = entries[index];
        const std::string at = "SelectBoxItemUse: selectItems[" + std::to_string(index) + "]";
        for (const char* member : {"detailId", "num"}) {
            const std::string broken =
                entry.is_object() ? BrokenRule({member, MemberKind::Integer, 0, kMaxHeldCount}, entry)
                                  : std::string("is not an object");
            if (!broken.empty())
                return Invalid(at + (entry.is_object() ? "." + std::string(member) : "") + " " + broken);
        }
        const int detailId = entry.at("detailId").get<int>();
        const std::int64_t num = entry.at("num").get<std::int64_t>();
        const MasterSelectBoxDetail* detail = master_.SelectBoxDetail(detailId);
        if (!detail || detail->enable != 1 || detail->select_box_item_id != boxId)
            return Invalid(box + ": row " + std::to_string(detailId) + " is not a content of the box");
        const std::string row = box + " row " + std::to_string(detailId) + ": ";
        if (num <= 0) return Invalid(row + "num " + std::to_string(num) + " is not above 0");
        Taken* same = nullptr;
        for (Taken& one : taken)
            if (one.row == detail) same = &one;
        if (!same) same = &taken.emplace_back(Taken{detail, 0});
        same->count += num;
        total += num;
        if (detail->change_limit > 0 && same->count > detail->change_limit)
            return Invalid(row + "count " + std::to_string(same->count) + " is above its change_limit " +
                           std::to_string(detail->change_limit));
    }
    const auto ownedIt = wallet.holdings.items.find(static_cast<int>(boxId));
    const int owned = ownedIt == wallet.holdings.items.end() ? 0 : ownedIt->second;
    if (owned < total)
        return Invalid(box + ": owned " + std::to_string(owned) + ", fewer than the " +
                       std::to_string(total) + " asked");
    Spend(wallet.holdings, static_cast<int>(boxId), total);
    for (const Taken& one : taken)
        if (const std::string why = Grant(wallet, master_, one.row->unit_type, one.row->item_id,
                                          one.row->rarity, std::int64_t{one.row->amount} * one.count);
            !why.empty())
            return Invalid(box + " row " + std::to_string(one.row->id) + ": " + why);
    Write(store_, call.userId, wallet, call.now);

    records::SelectBoxResult data;
    data.itemList = ItemList(wallet.holdings.items);
    data.equipmentList = EquipmentListOf(wallet.holdings.equipment);
    data.badgeData = std::make_shared<records::BadgeData>();
    data.presentData = std::make_shared<records::GetPresentResponse>();
    return FunctionAnswer::Success(records::WriteRecord(data));
}

}  // namespace localserver
