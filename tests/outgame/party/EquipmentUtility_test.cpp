// The equipment lists (filter keys, the three sorts with worn pieces first, the owned list and the
// pieces that can be graded up, over rows of their own from 9800) and the worn-slot operations:
// storing a piece by its type, and whether two members wear different pieces or resonance slots.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/cache/PlayerDataManager.h"
#include "masterdata/MasterDataLoadSupport.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/EquipmentTables.h"
#include "outgame/party/EquipmentUtility.h"

namespace {

using KorvoFunctionApp::CharaEquip;
using KorvoFunctionApp::EquipmentData;
using KorvoFunctionApp::EquipmentResonanceData;
using KorvoFunctionApp::ResonanceSlotData;
using KorvoMasterData::MasterEquipment;
using Sort = EquipmentUtility::EquipmentSort;

// Sets only the columns that filtering, sorting and the synthesis conditions are tested on. Types
// run 1 weapon, 2 armour, 3 necklace, 4 earrings, 5 arm, 6 shoes; classes are 1 Tank, 2 Support, 3
// Attacker and 99 for pieces of no single class.
MasterEquipment EquipmentRow(int id, int type, int classType, int isEx = 0) {
    MasterEquipment row;
    row.id = id;
    row.equipment_type = type;
    row.class_type = classType;
    row.is_ex = isEx;
    return row;
}

// The instance id names the one piece, the equipment id its master row: two copies of a weapon
// share the second and differ in the first.
EquipmentData OwnedPiece(const std::string& id, int equipmentId, int rarity, int level, int awakened = 0) {
    EquipmentData piece;
    piece.itemInstanceId = id;
    piece.equipmentId = equipmentId;
    piece.status = std::make_shared<KorvoFunctionApp::EquipmentCustomData>();
    piece.status->rarity = rarity;
    piece.status->level = level;
    piece.status->awakened = awakened;
    return piece;
}

// Reduces a list to its instance ids, so that one comparison checks both which pieces are there
// and their order.
std::vector<std::string> PieceIds(const std::vector<EquipmentIconInfo>& list) {
    std::vector<std::string> ids;
    for (const EquipmentIconInfo& info : list)
        ids.push_back(info.CurrentEquipmentData.itemInstanceId.value_or(""));
    return ids;
}

class EquipmentListTest : public testing::Test {
  protected:
    void TearDown() override { PlayerDataManager::Destroy(); }

    // Character 1 of deck 1 wears the given piece.
    static void Wear(const std::string& id) {
        // Replaces the whole cached deck list, so only the last piece given to Wear counts as
        // worn.
        KorvoFunctionApp::ResDeckCharacterData member;
        member.characterData = std::make_shared<KorvoFunctionApp::CharacterData>();
        member.characterData->characterId = 1;
        member.charaEquip = std::make_shared<CharaEquip>();
        member.charaEquip->boots = id;
        KorvoFunctionApp::ResDeckData deck;
        deck.deckNumber = 1;
        deck.deckChara = std::vector<KorvoFunctionApp::ResDeckCharacterData>{member};
        PlayerDataManager::Instance()->DeckList = std::vector<KorvoFunctionApp::ResDeckData>{deck};
    }

    // The icon infos in the tests hold pointers to these rows, so the rows are members of the
    // fixture and outlive every list built in a test.
    const MasterEquipment attacker = EquipmentRow(1, 1, 3), tank = EquipmentRow(2, 1, 1),
                          support = EquipmentRow(3, 1, 2), shoes = EquipmentRow(4, 6, 99),
                          tankShoes = EquipmentRow(5, 6, 1), armor = EquipmentRow(6, 2, 99),
                          exArmor = EquipmentRow(7, 2, 99, 1), arm = EquipmentRow(8, 5, 99),
                          earrings = EquipmentRow(9, 4, 99), necklace = EquipmentRow(10, 3, 99);
};

TEST_F(EquipmentListTest, FilteringKeepsTheKeysTypeAndClass) {
    // The two plain shoes stand apart in the list, so the "Shoes" case also shows that the kept
    // pieces stay in their original order.
    const std::vector<EquipmentIconInfo> list = {
        {&attacker, OwnedPiece("a", 1, 1, 1), nullptr},   {&tank, OwnedPiece("t", 2, 1, 1), nullptr},
        {&support, OwnedPiece("s", 3, 1, 1), nullptr},    {&shoes, OwnedPiece("sh", 4, 1, 1), nullptr},
        {&tankShoes, OwnedPiece("ts", 5, 1, 1), nullptr}, {&armor, OwnedPiece("ar", 6, 1, 1), nullptr},
        {&arm, OwnedPiece("am", 8, 1, 1), nullptr},       {&earrings, OwnedPiece("e", 9, 1, 1), nullptr},
        {&necklace, OwnedPiece("n", 10, 1, 1), nullptr},  {&shoes, OwnedPiece("sh2", 4, 1, 1), nullptr}};
    const struct {
        const char* key;
        std::vector<std::string> kept;
    } cases[] = {
        {"All", {"a", "t", "s", "sh", "ts", "ar", "am", "e", "n", "sh2"}},
        {"AttackerWeapon", {"a"}},
        {"TankWeapon", {"t"}},
        {"SupportWeapon", {"s"}},
        {"Shoes", {"sh", "sh2"}},  // the tank's shoes are not class 99
        {"Armor", {"ar"}},
        {"Arm", {"am"}},
        {"Earrings", {"e"}},
        {"Necklace", {"n"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PieceIds(EquipmentUtility::Filtering(list, c.key)), c.kept) << c.key;
    // Keys are case-sensitive, and an unknown one throws. The second call shows that the key is
    // looked up even when the list is empty and there is nothing to filter.
    EXPECT_THROW(EquipmentUtility::Filtering(list, "all"), std::out_of_range);
    EXPECT_THROW(EquipmentUtility::Filtering({}, "Boots"), std::out_of_range);
}

TEST_F(EquipmentListTest, EachSortPutsWornPiecesFirstThenItsKeys) {
    // The sorts find worn pieces through the cached decks, so this must come before them. The worn
    // piece has the lowest rarity and level and the last type, so only being worn can bring it to
    // the front.
    Wear("worn");
    const std::vector<EquipmentIconInfo> list = {{&attacker, OwnedPiece("low", 1, 2, 50), nullptr},
                                                 {&armor, OwnedPiece("armor", 6, 5, 10), nullptr},
                                                 {&exArmor, OwnedPiece("ex", 7, 5, 10), nullptr},
                                                 {&shoes, OwnedPiece("worn", 4, 1, 1), nullptr},
                                                 {&attacker, OwnedPiece("awake", 1, 2, 50, 2), nullptr},
                                                 {&tank, OwnedPiece("tank", 2, 5, 10), nullptr},
                                                 {&attacker, OwnedPiece("twin", 1, 2, 50), nullptr}};
    // By rarity, the three pieces of rarity 5 come after the worn one: "ex" by its flag, then
    // "tank" (type 1) before "armor" (type 2). By type, the flag ranks below the type, so "ex"
    // falls behind all weapons, and "tank" passes "low" by class 1 against 3 before rarity is
    // asked. "low" and "twin" tie on every key and keep their order. Max leaves the list as it is,
    // without even moving the worn piece.
    const struct {
        Sort sort;
        std::vector<std::string> order;
    } cases[] = {
        // Rarity desc, EX first, type asc, class asc, awakened desc, id desc; equal pieces keep order.
        {Sort::Rarity, {"worn", "ex", "tank", "armor", "awake", "low", "twin"}},
        // Type asc, EX first, awakened desc, class asc, rarity desc, id desc.
        {Sort::EquipmentType, {"worn", "awake", "tank", "low", "twin", "ex", "armor"}},
        // Level desc (the worn level-1 piece still first), EX first, type asc, class asc, ...
        {Sort::Level, {"worn", "awake", "low", "twin", "ex", "tank", "armor"}},
        {Sort::Max, {"low", "armor", "ex", "worn", "awake", "tank", "twin"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PieceIds(EquipmentUtility::SortIconInfo(c.sort, list)), c.order)
            << static_cast<int>(c.sort);
}

TEST_F(EquipmentListTest, SynthesisConditionsByTheRowsFirstMaterialType) {
    // The second material type is always EquipMatch, so a case that expects another rule fails if
    // anything but the first type is read.
    const auto synthesis = [](SynthesisType type) {
        KorvoMasterData::MasterEquipmentSynthesis row;
        row.material_type1 = static_cast<int>(type);
        row.material_type2 = static_cast<int>(SynthesisType::EquipMatch);
        return row;
    };
    // Both rows share type and class with the target's row; one differs from it only in id, the
    // other also in the EX flag.
    const MasterEquipment otherAttacker = EquipmentRow(11, 1, 3), exAttacker = EquipmentRow(12, 1, 3, 1);
    const EquipmentIconInfo target{&attacker, OwnedPiece("target", 1, 3, 1), nullptr};
    // The target has rarity 3 and is not awakened. The first case is the target itself, refused by
    // its instance id although its row and rarity match. The level plays no part: the accepted
    // copy has level 9 against the target's 1. One rarity below means exactly 2 here, so rarity 3
    // is refused under that rule.
    const struct {
        SynthesisType type;
        EquipmentIconInfo material;
        bool accepted;
        const char* why;
    } cases[] = {
        {SynthesisType::EquipMatch, target, false, "a piece is never its own material"},
        {SynthesisType::EquipMatch,
         {&attacker, OwnedPiece("copy", 1, 3, 9), nullptr},
         true,
         "same id and rarity"},
        {SynthesisType::EquipMatch, {&attacker, OwnedPiece("copy", 1, 3, 9, 1), nullptr}, false, "awakened"},
        {SynthesisType::EquipMatch, {&attacker, OwnedPiece("copy", 1, 2, 9), nullptr}, false, "other rarity"},
        {SynthesisType::EquipMatch, {&otherAttacker, OwnedPiece("o", 11, 3, 1), nullptr}, false, "other id"},
        {SynthesisType::ClassMatch,
         {&otherAttacker, OwnedPiece("o", 11, 3, 1), nullptr},
         true,
         "same class and type"},
        {SynthesisType::ClassMatch, {&tank, OwnedPiece("t", 2, 3, 1), nullptr}, false, "other class"},
        {SynthesisType::ExFlagUnderRarity,
         {&otherAttacker, OwnedPiece("o", 11, 2, 1), nullptr},
         true,
         "one rarity below"},
        {SynthesisType::ExFlagUnderRarity,
         {&otherAttacker, OwnedPiece("o", 11, 3, 1), nullptr},
         false,
         "same rarity"},
        {SynthesisType::ExFlagUnderRarity,
         {&exAttacker, OwnedPiece("x", 12, 2, 1), nullptr},
         false,
         "other EX flag"},
        {SynthesisType::UnderRarity, {&attacker, OwnedPiece("copy", 1, 3, 9), nullptr}, false, "admits none"},
        {SynthesisType::None, {&attacker, OwnedPiece("copy", 1, 3, 9), nullptr}, false, "no material"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EquipmentUtility::GetSynthesisConditions(c.material, target, synthesis(c.type)), c.accepted)
            << c.why;
}

// Rows 9801 (weapon, attacker) and 9802 (armour); synthesis rows: rarity 3 needs two equal
// copies, rarity 4 one copy, and an awakened rarity-3 piece may be graded up by one copy.
const std::string kSynthesisRows = R"SQL(
INSERT INTO master_equipments (id, enable, equipment_type, class_type, element, is_synthetic_material) VALUES
    (9801, 1, 1, 3, 1, 0), (9802, 1, 2, 99, 0, 0);
INSERT INTO master_equipment_syntheses (id, enable, rarity, awakened, material_type1, material_type2,
    material_type3) VALUES (9801, 1, 3, 0, 2, 2, 0), (9802, 1, 4, 0, 2, 0, 0), (9803, 1, 3, 1, 2, 0, 0);
)SQL";

class EquipmentOwnedListTest : public masterdatatest::MasterDataStartup {
  protected:
    void SetUp() override {
        MasterDataStartup::SetUp();
        if (HasFatalFailure()) return;
        // The synthesis rows have to be in the published data before Load reads it; without them
        // no piece would have a row to be graded up by.
        ASSERT_NO_FATAL_FAILURE(PublishSample(kSynthesisRows));
        const std::exception_ptr error = Load();
        ASSERT_EQ(error, nullptr) << Message(error);
    }
    void TearDown() override {
        // Drops the cached pieces and decks, so that the next test again starts from a cache
        // without an equipment list.
        PlayerDataManager::Destroy();
        MasterDataStartup::TearDown();
    }
    // Replaces the owned list rather than adding to it, so one test can go through several
    // collections in turn.
    static void Own(std::vector<EquipmentData> pieces) {
        PlayerDataManager::Instance()->GetEquipmentListData = std::move(pieces);
    }
};

TEST_F(EquipmentOwnedListTest, TheOwnedListTakesEachPiecesRowInCacheOrder) {
    // No list has been cached at this point; the function answers with an empty result instead of
    // failing.
    EXPECT_TRUE(EquipmentUtility::GetEquipmentIconInfoList().empty());
    // Equipment 9899 has no master row, so "lost" is left out. The other two come back in the
    // order they were cached, 9802 before 9801, not by id.
    Own({OwnedPiece("b", 9802, 1, 1), OwnedPiece("lost", 9899, 1, 1), OwnedPiece("a", 9801, 1, 1)});
    const std::vector<EquipmentIconInfo> list = EquipmentUtility::GetEquipmentIconInfoList();
    EXPECT_EQ(PieceIds(list), (std::vector<std::string>{"b", "a"}));
    ASSERT_EQ(list.size(), 2u);
    ASSERT_NE(list[0].TargetMasterEquipment, nullptr);
    EXPECT_EQ(list[0].TargetMasterEquipment->id, 9802);
    EXPECT_EQ(list[1].TargetMasterEquipment->equipment_type, 1);
    // The resonance detail is left null by this function, so users of the list must check it
    // before reading through it.
    EXPECT_EQ(list[0].CurrentEquipmentResonanceDetailData, nullptr);
}

TEST_F(EquipmentOwnedListTest, SynthesisablePiecesNeedTheRowsMaterialCount) {
    using Key = EquipmentUtility::SyntheticKey;
    // A key is built from the equipment id, rarity and awakening first, so equal pieces fall
    // together. A piece never counts as its own material: with two copies each sees one of the two
    // it needs, with three each sees two, and the three equal keys become one. In the awakened
    // case "w" and "b" can each use the plain "a", while "a" itself needs two plain copies and has
    // none.
    const struct {
        std::vector<EquipmentData> owned;
        std::vector<Key> keys;
        const char* why;
    } cases[] = {
        {{OwnedPiece("a", 9801, 3, 1), OwnedPiece("b", 9801, 3, 1)},
         {},
         "two copies: each has one material of two"},
        {{OwnedPiece("a", 9801, 3, 1), OwnedPiece("b", 9801, 3, 5), OwnedPiece("c", 9801, 3, 1)},
         {Key{9801, 3, 0, 0}},
         "three copies give one key"},
        {{OwnedPiece("a", 9801, 4, 1), OwnedPiece("b", 9802, 4, 1), OwnedPiece("c", 9801, 4, 1)},
         {Key{9801, 4, 0, 0}},
         "one copy for a one-material row; the lone armour has none"},
        {{OwnedPiece("w", 9801, 3, 1, 1), OwnedPiece("a", 9801, 3, 1), OwnedPiece("b", 9801, 3, 1, 1)},
         {Key{9801, 3, 1, 0}},
         "an awakened piece is graded up by a plain copy, never by an awakened one"},
        {{OwnedPiece("a", 9801, 5, 1), OwnedPiece("b", 9801, 5, 1)}, {}, "no row of the rarity"},
    };
    for (const auto& c : cases) {
        // The pieces are put in the cache because GetSyntheticEquipList takes no arguments and
        // reads the owned list from there.
        Own(c.owned);
        EXPECT_EQ(EquipmentUtility::GetSyntheticEquipList(), c.keys) << c.why;
    }
}

TEST(EquipmentUtilityTest, SetCharaEquipInstanceIdStoresInTheSlotOfTheType) {
    // Pointers to members let one loop check each type against its own slot.
    const struct {
        EquipmentType type;
        std::optional<std::string> CharaEquip::*slot;
    } cases[] = {
        {EquipmentType::Weapon, &CharaEquip::weapon},     {EquipmentType::Armor, &CharaEquip::armor},
        {EquipmentType::Necklace, &CharaEquip::necklace}, {EquipmentType::Earrings, &CharaEquip::earrings},
        {EquipmentType::Arm, &CharaEquip::arm},           {EquipmentType::Shoes, &CharaEquip::boots}};
    for (const auto& c : cases) {
        // A new record for every type, so a value left by an earlier round cannot stand in for a
        // missing one.
        CharaEquip equip;
        EquipmentUtility::SetCharaEquipInstanceId(equip, c.type, "piece");
        EXPECT_EQ(equip.*c.slot, "piece") << static_cast<int>(c.type);
        EXPECT_FALSE(EquipmentUtility::IsDifferentFrom(&equip, &equip));
        // Null counts as a record with nothing worn, so one filled slot must make a difference.
        // Over the six rounds this shows that the comparison looks at every slot.
        EXPECT_TRUE(EquipmentUtility::IsDifferentFrom(&equip, nullptr)) << static_cast<int>(c.type);
    }
    // These types have no worn slot. The call must leave the record empty, which the comparison
    // with null then confirms.
    for (EquipmentType ignored : {EquipmentType::Treasure, EquipmentType::Collection, EquipmentType{0}}) {
        CharaEquip equip;
        EquipmentUtility::SetCharaEquipInstanceId(equip, ignored, "piece");
        EXPECT_FALSE(EquipmentUtility::IsDifferentFrom(&equip, nullptr)) << static_cast<int>(ignored);
    }
}

TEST(EquipmentUtilityTest, IsDifferentFromCountsNullAsEmpty) {
    CharaEquip nullWeapon, emptyWeapon, worn;
    emptyWeapon.weapon = "";
    worn.weapon = "w";
    // An absent id and an empty id both mean that nothing is worn, so they are equal, and so is a
    // null record in the next check.
    EXPECT_FALSE(EquipmentUtility::IsDifferentFrom(&nullWeapon, &emptyWeapon));
    EXPECT_FALSE(EquipmentUtility::IsDifferentFrom(nullptr, &emptyWeapon));
    // The cast selects the overload for worn pieces; two bare nullptr arguments would fit the
    // resonance overload equally well and not compile.
    EXPECT_FALSE(EquipmentUtility::IsDifferentFrom(static_cast<const CharaEquip*>(nullptr), nullptr));
    EXPECT_TRUE(EquipmentUtility::IsDifferentFrom(&emptyWeapon, &worn));
    // The weapons are equal in this pair, so the comparison must go on past the first slot to find
    // the boots.
    CharaEquip otherBoots = worn;
    otherBoots.boots = "b";
    EXPECT_TRUE(EquipmentUtility::IsDifferentFrom(&worn, &otherBoots));
}

// Null records, null slot sets and null slot ids each equal only their own kind.
TEST(EquipmentUtilityTest, IsDifferentFromComparesResonanceSlotBySlot) {
    // The ids fill the record in the order of its fields, and each call makes a new slot set, so
    // two sets with equal ids are still different objects.
    const auto slots = [](std::optional<std::string> one, std::optional<std::string> two,
                          std::optional<std::string> three) {
        return std::make_shared<ResonanceSlotData>(ResonanceSlotData{one, two, three});
    };
    EquipmentResonanceData none;
    EquipmentResonanceData emptyWeapon;
    // This set exists but holds no id, whereas "none" has no set at all; the comparison keeps the
    // two apart.
    emptyWeapon.weapon = slots(std::nullopt, std::nullopt, std::nullopt);
    EquipmentResonanceData blankWeapon;
    blankWeapon.weapon = slots("", std::nullopt, std::nullopt);
    EquipmentResonanceData held;
    held.weapon = slots("a", "b", std::nullopt);
    EquipmentResonanceData sameHeld;
    // Equal ids in a separate object: the pair held and sameHeld is equal only if the ids are
    // compared and not the pointers.
    sameHeld.weapon = slots("a", "b", std::nullopt);
    // The copy shares the weapon set of sameHeld, so the next line puts a new set in its place
    // instead of writing through the pointer, which would change sameHeld as well.
    EquipmentResonanceData otherThird = sameHeld;
    otherThird.weapon = slots("a", "b", "c");
    // The weapon set is shared with held and therefore equal; the empty arm set is the only
    // difference.
    EquipmentResonanceData heldAndArm = held;
    heldAndArm.arm = slots(std::nullopt, std::nullopt, std::nullopt);
    // This comparison is stricter than the one for worn pieces: there null, absent and empty are
    // the same, here each step from null record to record, from no set to an empty set, and from
    // no id to an empty id counts as a change. The typed pointer fields also settle the overload
    // for the null cases.
    const struct {
        const EquipmentResonanceData* one;
        const EquipmentResonanceData* two;
        bool different;
        const char* why;
    } cases[] = {
        {nullptr, nullptr, false, "two null records"},
        {nullptr, &none, true, "null record against a record"},
        {&none, nullptr, true, "record against a null record"},
        {&none, &none, false, "the same record"},
        {&none, &emptyWeapon, true, "null slot set against three empty slots"},
        {&emptyWeapon, &blankWeapon, true, "null slot id against an empty one"},
        {&held, &sameHeld, false, "equal slot sets in two records"},
        {&held, &otherThird, true, "a third slot filled"},
        {&held, &heldAndArm, true, "another category's slot set"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EquipmentUtility::IsDifferentFrom(c.one, c.two), c.different) << c.why;
}

}  // namespace
