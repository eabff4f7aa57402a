// Slot categories and the worn-piece and resonance records read, copied, changed, compared and
// enumerated through their extensions.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "outgame/ui/equipment/CharaEquipExtensions.h"
#include "outgame/ui/equipment/EquipmentCategory.h"
#include "outgame/ui/equipment/EquipmentResonanceExtensions.h"
#include "outgame/ui/equipment/ResonanceDefine.h"
#include "outgame/ui/equipment/ResonanceSlotExtensions.h"

namespace {

using Category = EquipmentCategory::EquipCategoryEnum;
using KorvoFunctionApp::CharaEquip;
using KorvoFunctionApp::EquipmentData;
using KorvoFunctionApp::EquipmentResonanceData;
using KorvoFunctionApp::EquipmentResonanceDetailData;
using KorvoFunctionApp::ResonanceSlotData;
using KorvoFunctionApp::ResonanceSlotEquipmentData;
using Id = std::optional<std::string>;

// Copies the yielded ids, so a later change to the record can't alter what was read. The
// forwarding reference accepts a temporary range as well as a kept const one, which can then be
// walked again. Ranges of plain strings work too, each string becoming a set optional.
template <typename Range>
std::vector<Id> Ids(Range&& range) {
    std::vector<Id> ids;
    for (const auto& id : range)
        ids.push_back(id);
    return ids;
}

// std::nullopt leaves a slot unset, which is distinct from an empty string stored in it. Each call
// makes a new object, so two sets with equal ids still differ as pointers, and the sharing tests
// rely on that.
std::shared_ptr<ResonanceSlotData> Slots(Id slot1, Id slot2, Id slot3) {
    auto slots = std::make_shared<ResonanceSlotData>();
    slots->slot1 = std::move(slot1);
    slots->slot2 = std::move(slot2);
    slots->slot3 = std::move(slot3);
    return slots;
}

TEST(EquipmentCategoryTest, CategoriesRunWeaponToBootAndOnlyTheWeaponResonates) {
    std::vector<Category> categories;
    for (const Category category : EquipmentCategory::EnumerateAll())
        categories.push_back(category);
    EXPECT_EQ(categories, (std::vector<Category>{Category::Weapon, Category::Armor, Category::Necklace,
                                                 Category::Earring, Category::Arm, Category::Boot}));
    for (const Category category : categories)
        EXPECT_EQ(EquipmentCategory::IsResonance(category), category == Category::Weapon);
    // None is not among the enumerated six, so the loop above doesn't cover it.
    EXPECT_FALSE(EquipmentCategory::IsResonance(Category::None));
    EXPECT_EQ(KorvoOutGameDefine::Resonance::RESONANCE_SLOT_NUM, 3);
}

TEST(EquipmentCategoryTest, UpdatingAWornPieceCopiesTheBaseAndLeavesItUnchanged) {
    const auto fromNothing = EquipmentCategory::UpdateCharaEquipById(nullptr, Category::Boot, "b1");
    EXPECT_EQ(fromNothing->boots, Id("b1"));
    // Boots come fifth and arm sixth here, the reverse of the category order, where Arm precedes
    // Boot. A position in this enumeration is therefore not a category number less one.
    EXPECT_EQ(Ids(CharaEquipExtensions::EnumerateAll(fromNothing.get())),
              (std::vector<Id>{std::nullopt, std::nullopt, std::nullopt, std::nullopt, "b1", std::nullopt}));

    CharaEquip base;
    base.weapon = "w1";
    base.arm = "a1";
    const auto changed = EquipmentCategory::UpdateCharaEquipById(&base, Category::Weapon, "w2");
    EXPECT_EQ(changed->weapon, Id("w2"));
    EXPECT_EQ(changed->arm, Id("a1"));
    EXPECT_EQ(base.weapon, Id("w1"));

    // None names no field, so the new id is dropped and the result is a plain copy of the base.
    const auto copy = EquipmentCategory::UpdateCharaEquipById(&base, Category::None, "x");
    EXPECT_EQ(Ids(CharaEquipExtensions::EnumerateAll(copy.get())),
              Ids(CharaEquipExtensions::EnumerateAll(&base)));
}

TEST(EquipmentCategoryTest, UpdatingResonanceSharesTheUntouchedSlotSets) {
    EquipmentResonanceData base;
    base.weapon = Slots("r1", std::nullopt, std::nullopt);
    base.arm = Slots("r2", std::nullopt, std::nullopt);
    const auto replacement = Slots("r3", std::nullopt, std::nullopt);
    const auto changed = EquipmentCategory::UpdateCharaEquipById(&base, Category::Weapon, replacement);
    EXPECT_EQ(changed->weapon, replacement);
    // This compares pointers, not ids: both records hold the same arm set, so a change made
    // through one would show in the other. Clone is the way to separate sets.
    EXPECT_EQ(changed->arm, base.arm);
    EXPECT_EQ(base.weapon->slot1, Id("r1"));
    EXPECT_EQ(EquipmentCategory::UpdateCharaEquipById(nullptr, Category::Arm, replacement)->arm, replacement);
}

TEST(EquipmentCategoryTest, WornIdsByCategory) {
    CharaEquip equip;
    equip.weapon = "w1";
    equip.boots = "";
    // A null record and the category None give an empty string, while a category whose field is
    // unset gives nullopt. A caller testing for nothing worn has to allow for both.
    EXPECT_EQ(EquipmentCategory::GetEquipIdByCategory(nullptr, Category::Weapon), Id(""));
    EXPECT_EQ(EquipmentCategory::GetEquipIdByCategory(&equip, Category::None), Id(""));
    EXPECT_EQ(EquipmentCategory::GetEquipIdByCategory(&equip, Category::Weapon), Id("w1"));
    EXPECT_EQ(EquipmentCategory::GetEquipIdByCategory(&equip, Category::Armor), std::nullopt);
    // The plain getter differs: None gives nullopt here, and the empty string stored in boots
    // comes back as it is.
    EXPECT_EQ(CharaEquipExtensions::Get(equip, Category::None), std::nullopt);
    EXPECT_EQ(CharaEquipExtensions::Get(equip, Category::Boot), Id(""));
}

TEST(CharaEquipExtensionsTest, AllSixComeInFieldOrderAndAreReadAsTheCallerAdvances) {
    CharaEquip equip;
    equip.weapon = "w1";
    equip.boots = "b1";
    // The range refers to the record and holds no copy of its values, so equip must outlive it.
    const auto all = CharaEquipExtensions::EnumerateAll(&equip);
    equip.necklace = "n1";  // after the call, before iterating
    EXPECT_EQ(Ids(all), (std::vector<Id>{"w1", std::nullopt, "n1", std::nullopt, "b1", std::nullopt}));
    equip.weapon.reset();
    EXPECT_EQ(Ids(all).front(), std::nullopt);  // enumerated anew
    EXPECT_TRUE(Ids(CharaEquipExtensions::EnumerateAll(nullptr)).empty());
}

TEST(ResonanceSlotDataExtensionsTest, SlotsByIndexWithOutOfRangeIndicesRefused) {
    auto slots = Slots("s1", "", std::nullopt);
    EXPECT_EQ(ResonanceSlotDataExtensions::GetSlot(slots.get(), 0), Id("s1"));
    EXPECT_EQ(ResonanceSlotDataExtensions::GetSlot(slots.get(), 1), Id(""));
    // The null record is checked before the index, so index 3 gives nullopt here while on a real
    // record it throws.
    EXPECT_EQ(ResonanceSlotDataExtensions::GetSlot(nullptr, 3), std::nullopt);
    EXPECT_THROW(ResonanceSlotDataExtensions::GetSlot(slots.get(), 3), std::out_of_range);
    EXPECT_THROW(ResonanceSlotDataExtensions::SetSlot(slots.get(), -1, "x"), std::out_of_range);
    // If nothing were thrown this block would pass unnoticed; the EXPECT_THROW on the same call
    // above covers that. Searching with rfind from position 0 matches at the start of the message
    // or not at all.
    try {
        ResonanceSlotDataExtensions::GetSlot(slots.get(), 3);
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()).rfind("index", 0), 0u) << error.what();
    }
    ResonanceSlotDataExtensions::SetSlot(slots.get(), 2, "s3");
    EXPECT_EQ(slots->slot3, Id("s3"));
    ResonanceSlotDataExtensions::SetSlot(nullptr, 9, "x");  // no record: nothing, no error
}

TEST(ResonanceSlotDataExtensionsTest, EnumerationsOfANullRecordDiffer) {
    // A null record reads as three unset slots here but as no pairs in the indexed form, so the
    // two can't be swapped where the record may be missing.
    EXPECT_EQ(Ids(ResonanceSlotDataExtensions::EnumerateSlots(nullptr)),
              (std::vector<Id>{std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_TRUE(std::ranges::empty(ResonanceSlotDataExtensions::EnumerateSlotsWithIndex(nullptr)));

    const auto slots = Slots("s1", std::nullopt, "");
    std::vector<std::pair<int, Id>> pairs;
    // Indices count from 0, and unset and empty slots keep their pairs, so the index still names
    // the slot.
    for (const auto& [index, id] : ResonanceSlotDataExtensions::EnumerateSlotsWithIndex(slots.get()))
        pairs.emplace_back(index, id);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, Id>>{{0, "s1"}, {1, std::nullopt}, {2, ""}}));
}

TEST(ResonanceSlotDataExtensionsTest, SlotEqualityTellsNullFromEmpty) {
    const auto withNull = Slots(std::nullopt, "a", "b");
    const auto withEmpty = Slots("", "a", "b");
    EXPECT_TRUE(ResonanceSlotDataExtensions::SlotEquals(nullptr, nullptr));
    EXPECT_FALSE(ResonanceSlotDataExtensions::SlotEquals(withNull.get(), nullptr));
    EXPECT_FALSE(ResonanceSlotDataExtensions::SlotEquals(withNull.get(), withEmpty.get()));
    EXPECT_TRUE(ResonanceSlotDataExtensions::SlotEquals(withEmpty.get(), Slots("", "a", "b").get()));
}

TEST(ResonanceSlotDataExtensionsTest, OpenSlotsByRarity) {
    // The cases fit rarity less 2, held within 0 to 3: rarity 4 opens 2, rarity 1 would give -1
    // and opens 0, rarity 6 would give 4 and opens 3.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 3}, {-1, 0}};
    for (const auto& [rarity, open] : cases)
        EXPECT_EQ(ResonanceSlotDataExtensions::GetResonanceOpenSlotNumFromRarity(rarity), open) << rarity;
}

TEST(EquipmentResonanceDataExtensionsTest, GetAndSetByEitherCategoryFormIgnoreOtherCategories) {
    EquipmentResonanceData data;
    const auto slots = Slots("s1", std::nullopt, std::nullopt);
    EquipmentResonanceDataExtensions::Set(&data, Category::Arm, slots);
    // 5 is the number of Category::Arm, so the integer form reads what the enumerator form wrote.
    EXPECT_EQ(EquipmentResonanceDataExtensions::Get(&data, 5), slots);
    EquipmentResonanceDataExtensions::Set(&data, 5, nullptr);
    EXPECT_EQ(data.arm, nullptr);
    // Neither this call nor the next may leave a trace: 7 is past the last category and the other
    // has no record. Arm was cleared just before, so the loop expects null for all six.
    EquipmentResonanceDataExtensions::Set(&data, 7, slots);
    EquipmentResonanceDataExtensions::Set(nullptr, Category::Weapon, slots);
    for (const Category category : EquipmentCategory::EnumerateAll())
        EXPECT_EQ(EquipmentResonanceDataExtensions::Get(&data, category), nullptr);
    EXPECT_EQ(EquipmentResonanceDataExtensions::Get(nullptr, Category::Weapon), nullptr);
    EXPECT_EQ(EquipmentResonanceDataExtensions::Get(&data, 0), nullptr);
}

TEST(EquipmentResonanceDataExtensionsTest, ACloneOwnsItsSlotSets) {
    EquipmentResonanceData data;
    data.weapon = Slots("s1", "s2", std::nullopt);
    const auto copy = EquipmentResonanceDataExtensions::Clone(&data);
    // Were the slot set shared, as UpdateCharaEquipById shares untouched ones, this edit would
    // show in the source too.
    ResonanceSlotDataExtensions::SetSlot(copy->weapon.get(), 0, "changed");
    EXPECT_EQ(data.weapon->slot1, Id("s1"));
    EXPECT_EQ(copy->weapon->slot2, Id("s2"));
    EXPECT_EQ(copy->arm, nullptr);
    EXPECT_EQ(EquipmentResonanceDataExtensions::Clone(nullptr), nullptr);
}

TEST(EquipmentResonanceDataExtensionsTest, HeldIdsComeInCategoryAndSlotOrderAsTheRecordStandsThen) {
    EquipmentResonanceData data;
    // Unset and empty slots are left out but repeats are kept: "twice" comes once from the weapon
    // and once from the boots.
    data.weapon = Slots("", "w2", "twice");
    data.boots = Slots("twice", std::nullopt, "b3");
    const auto all = EquipmentResonanceDataExtensions::EnumerateAllEquipmentIds(&data);
    const auto weapon = EquipmentResonanceDataExtensions::EnumerateAllEquipmentIds(&data, 1);
    EXPECT_EQ(Ids(all), (std::vector<Id>{"w2", "twice", "twice", "b3"}));
    EXPECT_EQ(Ids(weapon), (std::vector<Id>{"w2", "twice"}));

    data.weapon->slot1 = "w1";
    data.armor = Slots("a1", std::nullopt, std::nullopt);
    // Both ranges were made before these changes yet show them: w1 fills a slot that was empty, a1
    // a category that had no set.
    EXPECT_EQ(Ids(all), (std::vector<Id>{"w1", "w2", "twice", "a1", "twice", "b3"}));
    EXPECT_EQ(Ids(weapon), (std::vector<Id>{"w1", "w2", "twice"}));

    std::vector<Id> seen;
    for (const std::string& id : all) {  // a slot emptied ahead of the caller is skipped
        seen.push_back(id);
        // The first reset happens while w1 is current, well before the walk reaches the boots, so
        // b3 is not yielded; the later resets change nothing.
        data.boots->slot3.reset();
    }
    EXPECT_EQ(seen, (std::vector<Id>{"w1", "w2", "twice", "a1", "twice"}));

    EXPECT_TRUE(std::ranges::empty(EquipmentResonanceDataExtensions::EnumerateAllEquipmentIds(nullptr)));
    // Category 3 has no slot set in this record and 0 is no category; both give an empty range.
    EXPECT_TRUE(std::ranges::empty(EquipmentResonanceDataExtensions::EnumerateAllEquipmentIds(&data, 3)));
    EXPECT_TRUE(std::ranges::empty(EquipmentResonanceDataExtensions::EnumerateAllEquipmentIds(&data, 0)));
}

TEST(ResonanceSlotEquipmentDataExtensionsTest, PiecesBySlotAndByCategory) {
    auto piece = std::make_shared<EquipmentData>();
    piece->equipmentId = 10001;
    auto slots = std::make_shared<ResonanceSlotEquipmentData>();
    slots->slot2 = piece;
    // Index 1 is slot2. As with the id sets, a null record gives null before the index is looked
    // at.
    EXPECT_EQ(ResonanceSlotEquipmentDataExtensions::GetSlot(slots.get(), 1), piece);
    EXPECT_THROW(ResonanceSlotEquipmentDataExtensions::GetSlot(slots.get(), 3), std::out_of_range);
    EXPECT_EQ(ResonanceSlotEquipmentDataExtensions::GetSlot(nullptr, 3), nullptr);

    std::vector<std::shared_ptr<EquipmentData>> pieces;
    for (const auto& slot : ResonanceSlotEquipmentDataExtensions::EnumerateSlots(slots.get()))
        pieces.push_back(slot);
    EXPECT_EQ(pieces, (std::vector<std::shared_ptr<EquipmentData>>{nullptr, piece, nullptr}));
    EXPECT_EQ(std::ranges::distance(ResonanceSlotEquipmentDataExtensions::EnumerateSlots(nullptr)), 3);
    EXPECT_EQ(
        std::ranges::distance(ResonanceSlotEquipmentDataExtensions::EnumerateSlotsWithIndex(slots.get())), 3);
    EXPECT_TRUE(std::ranges::empty(ResonanceSlotEquipmentDataExtensions::EnumerateSlotsWithIndex(nullptr)));

    EquipmentResonanceDetailData detail;
    detail.earrings = slots;
    // 4 is the number of Earring; 7 lies past the last category and gives null, as a null record
    // does.
    EXPECT_EQ(EquipmentResonanceDetailDataExtension::GetSlotByCategory(&detail, 4), slots);
    EXPECT_EQ(EquipmentResonanceDetailDataExtension::GetSlotByCategory(&detail, 7), nullptr);
    EXPECT_EQ(EquipmentResonanceDetailDataExtension::GetSlotByCategory(nullptr, 4), nullptr);
}

}  // namespace
