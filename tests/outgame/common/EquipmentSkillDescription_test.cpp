// The equipment skill description rows over the sample buff skills: the locked and unlocked looks
// with their icon sets, line breaks and tags; the builders' locks by rarity, their stop at a full
// array and the rows they leave alone; the resonance list of weapons only, at their rarity; and
// the owned pieces found by instance id.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SampleMaster.h"
#include "backend/cache/PlayerDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "masterdata/tables/EquipmentTables.h"
#include "outgame/common/equipment/OutGameEquipmentSkillDescription.h"

namespace {

using KorvoMasterData::MasterEquipment;
using KorvoMasterData::MasterEquipmentRarityBuffSkill;
using Description = OutGameEquipmentSkillDescription;
using SpriteSet = std::vector<std::shared_ptr<const engine::Sprite>>;

// Gives each test an empty scene, the sample tables and three sets of six blank sprites. Since
// every sprite is a separate object, comparing pointers is enough to tell which set a row drew
// from and which rarity's slot it used.
class EquipmentSkillDescriptionTest : public testing::Test {
  protected:
    void SetUp() override {
        // The builder adds nothing, so the only rows in the scene are those a test makes itself.
        engine::SceneManager::RegisterSceneBuilder("Test", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Test");
        master_ = popuptest::LoadSampleMaster();
        // Slots run from rarity 1 at index 0 to rarity 6 at index 5, which is why the tests expect
        // index 2 for rarity 3.
        for (SpriteSet* set : {&skill_, &locked_, &resonance_})
            for (int rarity = 1; rarity <= 6; ++rarity)
                set->push_back(std::make_shared<engine::Sprite>());
    }
    // The last test fills the owned equipment list in a shared instance; destroying it here keeps
    // those pieces out of whichever test runs next.
    void TearDown() override { PlayerDataManager::Destroy(); }

    // A row in the template's shape, inactive, with its parts.
    Description* MakeRow(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* row = object->AddComponent<Description>();
        // Each part is a child of the row's own object, so switching the row off hides all of them
        // while every part keeps its own active flag for the assertions to read.
        auto part = [object](const char* partName) {
            engine::GameObject* child = engine::GameObject::Create(partName, object->transform());
            child->AddComponent<engine::RectTransform>();
            return child;
        };
        row->unLockSkillParent = part("Unlocked");
        row->lockedSkillParent = part("Locked");
        row->skillIconImage = part("Icon")->AddComponent<engine::Image>();
        row->lockedSkillIconImage = part("LockedIcon")->AddComponent<engine::Image>();
        row->skillDescription = part("Text")->AddComponent<engine::Text>();
        row->lockedSkillDescription = part("LockedText")->AddComponent<engine::Text>();
        row->skillIcons = skill_;
        row->skillLockedIcons = locked_;
        row->resonanceIcons = resonance_;
        // Starting inactive is what gives "-" its meaning in Read: a row that reads as active must
        // have been switched on by the code under test.
        object->SetActive(false);
        return row;
    }
    Description::Rows MakeRows(int count) {
        Description::Rows rows;
        for (int i = 0; i < count; ++i)
            rows.push_back(MakeRow("Row" + std::to_string(i)));
        return rows;
    }
    // "text" / "locked: text" of each active row, "-" for an inactive one.
    static std::vector<std::string> Read(const Description::Rows& rows) {
        std::vector<std::string> lines;
        for (const auto& ref : rows) {
            const Description* row = ref.Get();
            if (!row->gameObject()->activeSelf()) {
                lines.push_back("-");
                continue;
            }
            // The locked parent alone decides which text is read. Setup may fill the unlocked text
            // of a locked row too, so looking at the texts would not tell the two looks apart.
            const bool locked = row->lockedSkillParent->activeSelf();
            lines.push_back(locked ? "locked: " + row->lockedSkillDescription->text()
                                   : row->skillDescription->text());
        }
        return lines;
    }
    // Builds the table row in memory, so tests can pair rarities and skills freely without needing
    // a match in the sample data. A skill id of 0 stands for an unset slot; the values stay filled
    // in even then, so it is the id that must suppress the line.
    static MasterEquipmentRarityBuffSkill Buffs(int rarity, int buff1, int buff2, int resonance1,
                                                int resonance2) {
        MasterEquipmentRarityBuffSkill row;
        row.equipment_id = 10000;
        row.rarity = rarity;
        row.buff_skill_id = buff1;
        row.buff_skill_value = 100;
        row.buff_skill_id2 = buff2;
        row.buff_skill2_value = 200;
        row.resonance_buff_skill_id = resonance1;
        row.resonance_buff_skill_value = 50;
        row.resonance_buff_skill_id2 = resonance2;
        row.resonance_buff_skill2_value = 60;
        return row;
    }
    // Returns a pointer into the loaded table, or null when no row has the id; callers assert on
    // it before use.
    const MasterEquipment* Equipment(int id) const {
        for (const MasterEquipment& row : *master_->GetEquipment())
            if (row.id == id) return &row;
        return nullptr;
    }

    MasterDataManager* master_ = nullptr;
    SpriteSet skill_, locked_, resonance_;
};

TEST_F(EquipmentSkillDescriptionTest, TheLookFollowsTheLockAndTheResonanceWithTheRaritysIcon) {
    Description* row = MakeRow("Row");
    const MasterEquipmentRarityBuffSkill buff = Buffs(3, 1001, 0, 0, 0);
    // The doubled backslash puts two characters, a backslash and an n, into the string, as the
    // expected text shows by holding a real line break in their place. The last two arguments are
    // the resonance flag and the lock flag.
    row->Setup("<color=red>Attack</color>\\nup", buff, false, false);
    EXPECT_EQ(row->skillDescription->text(), "<color=red>Attack</color>\nup");
    EXPECT_EQ(row->skillIconImage->sprite(), skill_[2]);
    EXPECT_TRUE(row->unLockSkillParent->activeSelf());
    EXPECT_FALSE(row->lockedSkillParent->activeSelf());

    // The same row is set up again without a reset, so this also proves that the second call
    // switches the unlocked parent off.
    row->Setup("<color=red>Attack</color>\\nup", buff, false, true);
    EXPECT_EQ(row->lockedSkillDescription->text(), "Attack\nup") << "the locked look drops the tags";
    EXPECT_EQ(row->lockedSkillIconImage->sprite(), locked_[2]);
    EXPECT_TRUE(row->lockedSkillParent->activeSelf());
    EXPECT_FALSE(row->unLockSkillParent->activeSelf());

    // With both flags set the locked parent is shown, yet the unlocked half is still filled, and
    // from the resonance set. The lock therefore picks the visible half but does not stop the
    // other one from being written.
    row->Setup("<b>Echo</b>", buff, true, true);
    EXPECT_EQ(row->skillDescription->text(), "<b>Echo</b>") << "a resonance row keeps its text and tags";
    EXPECT_EQ(row->skillIconImage->sprite(), resonance_[2]);
    EXPECT_TRUE(row->lockedSkillParent->activeSelf());
}

TEST_F(EquipmentSkillDescriptionTest, BuildersLockRowsAboveTheRarityAndStopAtAFullArray) {
    // Skill 1001 reads as "Attack power" and 1002 as "Max HP". The two rows use them in opposite
    // order, so a swapped row or slot shows up in the texts.
    const MasterEquipmentRarityBuffSkill low = Buffs(1, 1001, 1002, 1002, 0);
    const MasterEquipmentRarityBuffSkill high = Buffs(3, 1002, 1001, 0, 1001);
    // The list holds pointers to the two locals above, which must outlive every builder call that
    // uses it.
    const Description::RarityBuffs buffs{&low, &high};

    Description::Rows five = MakeRows(5);
    // At rarity 2 the rarity 1 row is open and the rarity 3 row is locked. Two skills from each
    // give four lines in rows 0 to 3, and the return value 4 is the next free index.
    EXPECT_EQ(Description::BuildEquipDescriptions(2, buffs, five, 0), 4);
    const std::vector<std::string> equip = Read(five);
    ASSERT_EQ(equip.size(), 5u);
    EXPECT_EQ(equip[4], "-") << "rows after the last used are left";
    // Finding the prefix at position 0 is a starts-with check; the rest of the line is left open,
    // so wording after the skill name can change without breaking the test.
    EXPECT_EQ(equip[0].rfind("Attack power", 0), 0u) << equip[0];
    EXPECT_EQ(equip[1].rfind("Max HP", 0), 0u) << equip[1];
    EXPECT_EQ(equip[2].rfind("locked: Max HP", 0), 0u) << equip[2];
    EXPECT_EQ(equip[3].rfind("locked: Attack power", 0), 0u) << equip[3];

    Description::Rows three = MakeRows(3);
    EXPECT_EQ(Description::BuildEquipDescriptions(3, buffs, three, 0), 3) << "the fourth line finds no row";
    EXPECT_EQ(Read(three)[2].rfind("Max HP", 0), 0u) << "at rarity 3 nothing is locked";

    Description::Rows resonance = MakeRows(4);
    // Row 0 is skipped by the start index. Low gives 1002 in row 1 and high gives 1001 in row 2,
    // so the result 3 is the index after the last used row, not the number of lines written.
    EXPECT_EQ(Description::BuildResonanceDescriptions(1, buffs, resonance, 1), 3)
        << "from index 1; an unset second skill and an unset first skill give no line";
    const std::vector<std::string> lines = Read(resonance);
    EXPECT_EQ(lines[0], "-");
    EXPECT_EQ(lines[1].rfind("Max HP", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("locked: Attack power", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3], "-");
    // The icon follows the rarity of the buff row, 3, and not the piece's rarity of 1 passed to
    // the builder; a locked resonance line takes it from the plain locked set.
    EXPECT_EQ(resonance[2]->lockedSkillIconImage->sprite(), locked_[2]);
}

TEST_F(EquipmentSkillDescriptionTest, TheResonanceListTakesWeaponsAtTheirRarityAndOwnedPiecesById) {
    const MasterEquipment* weapon = Equipment(10000);
    ASSERT_NE(weapon, nullptr);
    ASSERT_EQ(weapon->equipment_type, 1);
    const MasterEquipment* other = nullptr;
    // There is no break, so the last piece of another type wins; any of them would serve.
    for (const MasterEquipment& row : *master_->GetEquipment())
        if (row.equipment_type != 1) other = &row;
    ASSERT_NE(other, nullptr);

    Description::Rows rows = MakeRows(3);
    // The two pairs that yield nothing sit between the two that do, so a builder that left a gap
    // for a dropped pair would put the last icon in the wrong row.
    const std::vector<Description::EquipmentAtRarity> pairs{
        {weapon, 3}, {other, 1}, {weapon, 2}, {weapon, 1}};
    EXPECT_EQ(Description::BuildResonanceDescriptions(pairs, rows, 0), 2)
        << "rarity 2 of 10000 has no row, the other piece is no weapon";
    EXPECT_EQ(rows[0]->skillIconImage->sprite(), resonance_[2]);
    EXPECT_EQ(rows[1]->skillIconImage->sprite(), resonance_[0]);
    // Each listed pair is shown at the rarity it names, so its line is open.
    EXPECT_FALSE(rows[0]->lockedSkillParent->activeSelf());
    EXPECT_EQ(Read(rows)[2], "-");

    // The rarity sits in the piece's status object and not beside the equipment id, so a piece
    // needs both parts to be matched to a buff row.
    auto piece = [](const char* id, int equipmentId, int rarity) {
        KorvoFunctionApp::EquipmentData data;
        data.itemInstanceId = id;
        data.equipmentId = equipmentId;
        data.status = std::make_shared<KorvoFunctionApp::EquipmentCustomData>();
        data.status->rarity = rarity;
        return data;
    };
    // The list is stored in the order a, b, c but asked for as b, x, c, a. The results must follow
    // the order of the request, with b's rarity 3 icon ahead of a's rarity 1 icon.
    PlayerDataManager::Instance()->SetupEquipmentList(
        std::vector{piece("a", 10000, 1), piece("b", 10000, 3), piece("c", 999999, 1)});
    Description::Rows owned = MakeRows(3);
    EXPECT_EQ(Description::BuildResonanceDescriptionsWithIntanceIds({"b", "x", "c", "a"}, owned, 0), 2)
        << "an unknown id and a piece without master row are dropped";
    EXPECT_EQ(owned[0]->skillIconImage->sprite(), resonance_[2]) << "b first, at rarity 3";
    EXPECT_EQ(owned[1]->skillIconImage->sprite(), resonance_[0]);
}

}  // namespace
