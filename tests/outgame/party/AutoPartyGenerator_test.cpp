// The automatic party over rows of its own (ids from 9500): characters whose power grows with their
// level, pieces whose power grows with theirs, and assists for the open slots.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "backend/cache/PlayerDataManager.h"
#include "masterdata/MasterDataLoadSupport.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/party/AutoPartyGenerator.h"

namespace {

using KorvoFunctionApp::CharacterData;
using KorvoFunctionApp::EquipmentData;
using KorvoFunctionApp::ResDeckData;
using Priority = AutoPartyGenerator::PriorityWeaponParameter;

// Characters (class, element): 9501 Tank Fire, 9502 Attacker Water, 9503 Support Wood, 9504 Attacker
// Fire, 9505 Tank Water, 9506 Support Fire. Pieces (type, class, element): 9601 weapon Attacker Fire,
// 9602 weapon Attacker Water, 9603 weapon Common, 9604 weapon Tank, 9605 armour Common, 9606 boots
// Common as a synthesis material, 9607 necklace Tank. Every piece gains 10 per level past 1.
const std::string kRows = R"SQL(
INSERT INTO master_characters (id, enable, class_type, element, hp, attack, level_status_type) VALUES
    (9501, 1, 1, 1, 0, 0, 9501), (9502, 1, 3, 2, 0, 0, 9501), (9503, 1, 2, 3, 0, 0, 9501),
    (9504, 1, 3, 1, 0, 0, 9501), (9505, 1, 1, 2, 0, 0, 9501), (9506, 1, 2, 1, 0, 0, 9501);
INSERT INTO master_character_level_statuses (id, enable, type, level, total_hp, total_attack) VALUES
    (9501, 1, 9501, 1, 1000, 100), (9502, 1, 9501, 2, 2000, 200), (9503, 1, 9501, 3, 3000, 300),
    (9504, 1, 9501, 4, 4000, 400), (9505, 1, 9501, 5, 5000, 500), (9506, 1, 9501, 6, 6000, 600);
INSERT INTO master_equipments (id, enable, equipment_type, class_type, element, is_synthetic_material) VALUES
    (9601, 1, 1, 3, 1, 0), (9602, 1, 1, 3, 2, 0), (9603, 1, 1, 99, 0, 0), (9604, 1, 1, 1, 0, 0),
    (9605, 1, 2, 99, 0, 0), (9606, 1, 6, 99, 0, 1), (9607, 1, 3, 1, 0, 0);
INSERT INTO master_equipment_level_statuses (id, enable, equipment_type, class_type, rarity, awakened, init_hp,
    init_attack, hp, attack) VALUES
    (9501, 1, 1, 3, 1, 0, 0, 0, 10, 10), (9502, 1, 1, 99, 1, 0, 0, 0, 10, 10), (9503, 1, 1, 1, 1, 0, 0, 0, 10, 10),
    (9504, 1, 2, 99, 1, 0, 0, 0, 10, 10), (9505, 1, 6, 99, 1, 0, 0, 0, 10, 10), (9506, 1, 3, 1, 1, 0, 0, 0, 10, 10);
INSERT INTO master_assist_characters (id, enable, rarity, level_status_type, nft_buff_skill_value1,
    nft_buff_skill_value2) VALUES (9701, 1, 1, 0, '', ''), (9702, 1, 3, 0, '', ''), (9703, 1, 2, 0, '', '');
)SQL";

// A character is open unless the caller says otherwise; the generator passes over closed ones.
// Level alone sets the power here, since kRows gives all six characters the same status type.
CharacterData Character(int uniqueId, int characterId, int level, bool open = true) {
    CharacterData character;
    character.uniqueId = uniqueId;
    character.characterId = characterId;
    character.level = level;
    character.isOpen = open;
    return character;
}

// The rarity is fixed at 1 because the level status rows in kRows exist for that rarity only; the
// level is then the one thing that makes a piece stronger.
EquipmentData Piece(const std::string& id, int equipmentId, int level) {
    EquipmentData piece;
    piece.itemInstanceId = id;
    piece.equipmentId = equipmentId;
    piece.status = std::make_shared<KorvoFunctionApp::EquipmentCustomData>();
    piece.status->level = level;
    piece.status->rarity = 1;
    return piece;
}

class AutoPartyGeneratorTest : public masterdatatest::MasterDataStartup {
  protected:
    void SetUp() override {
        MasterDataStartup::SetUp();
        if (HasFatalFailure()) return;
        // The rows must be published before Load, which reads them into the tables that Generator
        // hands on. A failure in either step stops the test here instead of letting it run on
        // missing tables.
        ASSERT_NO_FATAL_FAILURE(PublishSample(kRows));
        const std::exception_ptr error = Load();
        ASSERT_EQ(error, nullptr) << Message(error);
    }
    void TearDown() override {
        // The player data is a process-wide instance, so the assists and opened features a test
        // sets would otherwise reach the next test.
        PlayerDataManager::Destroy();
        MasterDataStartup::TearDown();
    }

    // Dereferences the character and equipment tables of the loaded master data, so it may be
    // called only after SetUp has succeeded.
    AutoPartyGenerator Generator(std::vector<CharacterData> characters,
                                 std::vector<EquipmentData> pieces) const {
        return AutoPartyGenerator(std::move(characters), std::move(pieces), *manager->GetCharacters(),
                                  *manager->GetEquipment());
    }

    // The members' master ids in slot order, 0 for a free slot.
    static std::vector<int> Members(const ResDeckData& deck) {
        // A free slot is still an entry of deckChara, with a null characterData, so the result has
        // one number per slot and shows gaps as 0.
        std::vector<int> ids;
        for (const auto& member : *deck.deckChara)
            ids.push_back(member.characterData ? member.characterData->characterId : 0);
        return ids;
    }

    // Uniques 1-6 are characters 9501-9506 at levels 3, 2, 1, 4, 5, 6 (9506 the strongest).
    std::vector<CharacterData> roster{Character(1, 9501, 3), Character(2, 9502, 2), Character(3, 9503, 1),
                                      Character(4, 9504, 4), Character(5, 9505, 5), Character(6, 9506, 6)};
};

TEST_F(AutoPartyGeneratorTest, MembersByPreferredClassThenElementThenLeastUsedClass) {
    // Levels give the strength order 9506, 9505, 9504, 9501, 9502, 9503. With no preference the
    // first three cover Support, Tank and Attacker; with every class used once, the strongest left
    // is 9501. For Attacker and Water, 9502 leads although 9504 is stronger, Water 9505 follows,
    // Support 9506 fills the missing class and 9504 beats 9501 for the last slot. For Tank and
    // Fire, 9506 comes before 9504 because it is the stronger Fire member.
    const struct {
        ClassType classType;
        ElementDefs::Type element;
        std::vector<int> members;
    } cases[] = {
        // No preference: the strongest, then the strongest of the classes not yet used.
        {ClassType{0}, ElementDefs::Type::None, {9506, 9505, 9504, 9501}},
        // The class outranks the element: no Tank of Wood, so the strongest Tank; then the one Wood
        // member, the missing Attacker and, each class once, the strongest left.
        {ClassType::Tank, ElementDefs::Type::Wood, {9505, 9503, 9504, 9506}},
        {ClassType::Attacker, ElementDefs::Type::Water, {9502, 9505, 9506, 9504}},
        // Fire members while any is left: Tank 9501, then Attacker 9504 and Support 9506.
        {ClassType::Tank, ElementDefs::Type::Fire, {9501, 9506, 9504, 9505}},
    };
    for (const auto& c : cases) {
        const auto deck =
            Generator(roster, {}).Generate(2, "Forest", c.classType, c.element, Priority::Attack);
        ASSERT_TRUE(deck);
        EXPECT_EQ(Members(*deck), c.members)
            << static_cast<int>(c.classType) << " " << static_cast<int>(c.element);
        EXPECT_EQ(deck->deckNumber, 2);
        EXPECT_EQ(deck->deckName, "Forest");
        // Generate leaves the assist list absent; it is ApplyAssistCharacter that fills it.
        EXPECT_FALSE(deck->deckAssistChara);
        // Positions count from 1 while the vector counts from 0.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ((*deck->deckChara)[static_cast<std::size_t>(k)].position, k + 1);
    }
}

TEST_F(AutoPartyGeneratorTest, OneCharacterAloneAndNoOpenCharacter) {
    // 9501 would fit Tank and Fire exactly but is closed, and 9999 has no master row despite its
    // level 9. That leaves 9502, which takes the first slot although it matches neither
    // preference.
    const auto alone =
        Generator({Character(1, 9502, 1), Character(2, 9501, 6, false), Character(3, 9999, 9)}, {})
            .Generate(1, std::nullopt, ClassType::Tank, ElementDefs::Type::Fire, Priority::Element);
    ASSERT_TRUE(alone);
    EXPECT_EQ(Members(*alone), (std::vector<int>{9502, 0, 0, 0}));
    // Free slots carry an equipment and a resonance record as well, so code that walks the deck
    // can dereference both without asking whether a character is there.
    for (const auto& member : *alone->deckChara) {
        EXPECT_TRUE(member.charaEquip);
        EXPECT_TRUE(member.resonance);
    }
    // With no usable character the result is empty, not a deck of four free slots, so callers must
    // test it before dereferencing.
    EXPECT_FALSE(Generator({Character(1, 9501, 6, false), Character(2, 9999, 1)}, {})
                     .Generate(1, std::nullopt, ClassType{0}, ElementDefs::Type::None, Priority::Attack));
}

TEST_F(AutoPartyGeneratorTest, StrongestFittingPiecePerSlotWeaponsFirstAndNoneTwice) {
    // Main 9502 (Attacker Water), then 9501 (Tank Fire), 9503 (Support Wood), 9504 (Attacker Fire).
    std::vector<CharacterData> four{Character(1, 9501, 3), Character(2, 9502, 4), Character(3, 9503, 2),
                                    Character(4, 9504, 1)};
    // At 10 per level past 1 the gains are fire 40, water 10, common 20, tank 0, armor1 0, armor2
    // 30, boots 80 and neck 10.
    const std::vector<EquipmentData> pieces{
        Piece("fire", 9601, 5),   Piece("water", 9602, 2),  Piece("common", 9603, 3), Piece("tank", 9604, 1),
        Piece("armor1", 9605, 1), Piece("armor2", 9605, 4), Piece("boots", 9606, 9),  Piece("neck", 9607, 2)};
    // Shows a slot without a weapon as an empty string, so the expected lists can name all four
    // members.
    const auto weaponsOf = [](const ResDeckData& deck) {
        std::vector<std::string> weapons;
        for (const auto& member : *deck.deckChara)
            weapons.push_back(member.charaEquip->weapon.value_or(""));
        return weapons;
    };
    const auto byElement =
        Generator(four, pieces)
            .Generate(1, "", ClassType::Attacker, ElementDefs::Type::Water, Priority::Element);
    ASSERT_TRUE(byElement);
    EXPECT_EQ(Members(*byElement), (std::vector<int>{9502, 9501, 9503, 9504}));
    // By element the main Attacker of Water takes "water" (10) over "fire" (40). The Tank takes
    // "common" (20) over "tank" (0). For the Support no weapon is left that fits its class, and
    // the second Attacker gets "fire".
    EXPECT_EQ(weaponsOf(*byElement), (std::vector<std::string>{"water", "common", "", "fire"}));
    const auto byAttack =
        Generator(four, pieces)
            .Generate(1, "", ClassType::Attacker, ElementDefs::Type::Water, Priority::Attack);
    ASSERT_TRUE(byAttack);
    // By attack the main member takes "fire" (40) whatever its element, so "water" is what remains
    // for the other Attacker. The two members between them choose as before.
    EXPECT_EQ(weaponsOf(*byAttack), (std::vector<std::string>{"fire", "common", "", "water"}));

    // Protections after all weapons: the stronger armour to the main member, the Tank's necklace
    // to the Tank only; the synthesis material is never worn.
    const auto& members = *byAttack->deckChara;
    EXPECT_EQ(members[0].charaEquip->armor, "armor2");
    EXPECT_EQ(members[1].charaEquip->armor, "armor1");
    // Two armours serve the first two members; the third goes without, since a piece is given out
    // once.
    EXPECT_FALSE(members[2].charaEquip->armor);
    EXPECT_EQ(members[1].charaEquip->necklace, "neck");
    EXPECT_FALSE(members[0].charaEquip->necklace);
    // At level 9 the boots are the strongest piece of the list and fit every class, so only the
    // material flag of their row keeps them off all four members.
    for (const auto& member : members)
        EXPECT_FALSE(member.charaEquip->boots);
}

TEST_F(AutoPartyGeneratorTest, AssistsForTheOpenSlotsStrongestFirst) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    const auto assist = [](int uniqueId, int assistId, int level, int awakened, bool open = true) {
        KorvoFunctionApp::AssistCharacterData data;
        data.uniqueId = uniqueId;
        data.assistCharacterId = assistId;
        data.level = level;
        data.awakened = awakened;
        data.isOpen = open;
        return data;
    };
    player.AssistCharacterListData = std::make_shared<KorvoFunctionApp::AssistCharacterListData>();
    // All open assists have level 5, so rarity decides: 12 (rarity 3), 13 (rarity 2), then 11 and
    // 14, both rarity 1, where awakening 3 puts 14 ahead. With three slots 11 is left over. Assist
    // 15 has the highest level but is closed.
    player.AssistCharacterListData->assistCharacters = std::vector<KorvoFunctionApp::AssistCharacterData>{
        assist(11, 9701, 5, 0), assist(12, 9702, 5, 0), assist(13, 9703, 5, 2), assist(14, 9701, 5, 3),
        assist(15, 9702, 9, 0, false)};
    ResDeckData deck =
        *Generator(roster, {}).Generate(1, "", ClassType{0}, ElementDefs::Type::None, Priority::Attack);

    // Slot 3's feature open without 1 and 2: three slots; level, then rarity, then awakening.
    player.SetOpenedFeatures(std::vector<std::int32_t>{17});
    AutoPartyGenerator::ApplyAssistCharacter(deck);
    ASSERT_TRUE(deck.deckAssistChara);
    std::vector<std::pair<int, int>> placed;
    for (const auto& entry : *deck.deckAssistChara)
        placed.emplace_back(entry.position, entry.assistCharaData->uniqueId);
    EXPECT_EQ(placed, (std::vector<std::pair<int, int>>{{1, 12}, {2, 13}, {3, 14}}));

    // No open slot: an empty list; no open assist: the deck as it was.
    player.SetOpenedFeatures(std::vector<std::int32_t>{});
    // The deck still holds the three assists placed above; the call replaces them with an empty
    // list and does not keep the old ones.
    AutoPartyGenerator::ApplyAssistCharacter(deck);
    EXPECT_TRUE(deck.deckAssistChara && deck.deckAssistChara->empty());
    player.AssistCharacterListData->assistCharacters =
        std::vector<KorvoFunctionApp::AssistCharacterData>{assist(15, 9702, 9, 0, false)};
    // The list is cleared first so that the last check can tell a deck left alone (still absent)
    // from one given an empty list.
    deck.deckAssistChara.reset();
    AutoPartyGenerator::ApplyAssistCharacter(deck);
    EXPECT_FALSE(deck.deckAssistChara);
}

TEST_F(AutoPartyGeneratorTest, IsEditedBothWays) {
    const ResDeckData base = *Generator(roster, {Piece("common", 9603, 3)})
                                  .Generate(1, "A", ClassType{0}, ElementDefs::Type::None, Priority::Attack);
    EXPECT_FALSE(AutoPartyGenerator::IsEdited(base, base));
    // Copying a deck copies the pointers of its members, so an edit through them would change base
    // too and hide the difference. The equipment and character records are therefore cloned. The
    // resonance record stays shared, which is fine as long as a case only resets the pointer and
    // does not write through it.
    const auto copy = [&base] {
        ResDeckData deck = base;
        for (auto& member : *deck.deckChara) {
            member.charaEquip = std::make_shared<KorvoFunctionApp::CharaEquip>(*member.charaEquip);
            if (member.characterData)
                member.characterData = std::make_shared<CharacterData>(*member.characterData);
        }
        return deck;
    };
    // The edit is a plain function pointer, so the lambdas in the table cannot capture; whatever
    // they change must come in through the deck.
    struct Edit {
        const char* what;
        void (*apply)(ResDeckData&);
        bool edited;
    };
    // An absent piece id equals an empty one, but an absent assist list differs from an empty one.
    // Position and resonance take no part in the comparison, so a change to either alone is not an
    // edit.
    const Edit edits[] = {
        {"name", [](ResDeckData& d) { d.deckName = "B"; }, true},
        {"absent name", [](ResDeckData& d) { d.deckName.reset(); }, true},
        {"member count", [](ResDeckData& d) { d.deckChara->pop_back(); }, true},
        {"piece", [](ResDeckData& d) { (*d.deckChara)[1].charaEquip->arm = "x"; }, true},
        {"empty id", [](ResDeckData& d) { (*d.deckChara)[1].charaEquip->arm = ""; }, false},
        {"character", [](ResDeckData& d) { (*d.deckChara)[2].characterData->characterId = 1; }, true},
        {"record gone", [](ResDeckData& d) { (*d.deckChara)[3].characterData.reset(); }, true},
        {"position", [](ResDeckData& d) { (*d.deckChara)[0].position = 9; }, false},
        {"resonance", [](ResDeckData& d) { (*d.deckChara)[0].resonance.reset(); }, false},
        {"assist list", [](ResDeckData& d) { d.deckAssistChara.emplace(); }, true},
    };
    // Every case starts from a fresh copy, so edits do not add up. Both argument orders are tried
    // because a record missing on one side must be noticed from either side.
    for (const Edit& edit : edits) {
        ResDeckData edited = copy();
        edit.apply(edited);
        EXPECT_EQ(AutoPartyGenerator::IsEdited(base, edited), edit.edited) << edit.what;
        EXPECT_EQ(AutoPartyGenerator::IsEdited(edited, base), edit.edited) << edit.what;
    }
    ResDeckData withAssists = copy(), otherAssists = copy();
    withAssists.deckAssistChara = std::vector<KorvoFunctionApp::ResDeckAssistCharacterData>{
        {1, std::make_shared<KorvoFunctionApp::AssistCharacterData>()}};
    (*withAssists.deckAssistChara)[0].assistCharaData->assistCharacterId = 9701;
    otherAssists.deckAssistChara = withAssists.deckAssistChara;
    EXPECT_FALSE(AutoPartyGenerator::IsEdited(withAssists, otherAssists));
    // The position is the same and only the assist record is missing, so the difference has to
    // come from comparing the record with null.
    otherAssists.deckAssistChara = std::vector<KorvoFunctionApp::ResDeckAssistCharacterData>{{1, nullptr}};
    EXPECT_TRUE(AutoPartyGenerator::IsEdited(withAssists, otherAssists));
}

}  // namespace
