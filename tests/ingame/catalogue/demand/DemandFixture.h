#pragma once
// The sample master data (with a patch of rows per test) loaded through the real builder and
// content server, an in-game manager and party slots made from character and weapon ids.
#include <exception>
#include <string>
#include <vector>

#include "core/singletons/Installed.h"
#include "engine/object/GameObject.h"
#include "ingame/catalogue/EquipmentBuffObjects.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "masterdata/MasterDataLoadSupport.h"
#include "masterdata/tables/QuestAreaTables.h"
#include "multiplayer/slot/SampleDeck.h"

namespace demandtest {

using Kind = IngameManagerDefs::LoadedObjects;
using Skill = SkillDefs::Kind;
using Table = IngameManagerBase::CapacityTable;

// The folder of the skill objects' templates.
inline const std::string kSkillBase(IngameManagerBase::SkillObjectBasePath);

class DemandManager : public IngameManagerBase {};

// Buffs per character id, as the stat engine would give them.
struct FixedDeckBuffs : IDeckBuffSource {
    std::map<int, std::vector<BuffInfo>> byCharacter;
    std::vector<BuffInfo> GetBuffInfoListByDeck(const InitialPlayerParamNetworkObject& deck) const override {
        const auto found = byCharacter.find(deck.CharacterId);
        return found == byCharacter.end() ? std::vector<BuffInfo>() : found->second;
    }
};

// The rows every demand test adds to the sample: the firework (in place of the sample's), the force field
// (evolving in another class, its assist evolution in a third; in place of the sample's), the sub-zero bow
// (its assist evolution in the class of its evolution) and their evolutions, and the blaze (in place of the
// sample's).
inline const char* kSkillRows = R"(
DELETE FROM master_skills WHERE id IN (3, 17, 22, 23, 42, 43);
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id, evolution, assist_evolove_skill_id) VALUES
    (42, 1, 'g1', 1, 'Firework', '', 5, 43, 8, 0),
    (43, 1, 'g1', 5, 'Evolved Firework', '', 1, 0, 0, 0),
    (17, 1, 'g1', 1, 'Force Field', '', 5, 23, 8, 3),
    (23, 1, 'g1', 5, 'D Field', '', 1, 0, 0, 0),
    (3, 1, 'g1', 1, 'Blaze', '', 5, 22, 8, 0),
    (22, 1, 'g1', 5, 'Hell Fire', '', 1, 0, 0, 0),
    (119, 1, 'g1', 3, 'Sub-zero Bow', '', 5, 120, 6, 165),
    (120, 1, 'g1', 4, 'Evolved Sub-zero Bow', '', 1, 0, 0, 0),
    (165, 1, 'g1', 8, 'Resonating Sub-zero Bow', '', 1, 0, 0, 0);
)";

class DemandTest : public masterdatatest::MasterDataStartup {
  protected:
    void SetUp() override {
        MasterDataStartup::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(PublishSample(std::string(kSkillRows) + Patch()));
        const std::exception_ptr error = Load();
        ASSERT_EQ(error, nullptr) << Message(error);
        manager = engine::GameObject::Create("IngameManager")->AddComponent<DemandManager>();
        manager->decks.assign(4, InitialPlayerParamNetworkObject{});
    }

    // SQL run after the sample rows and the skill rows above.
    virtual std::string Patch() const { return ""; }

    // A filled slot of the character with the weapon.
    static InitialPlayerParamNetworkObject Slot(int playerId, int characterId, int weaponId) {
        return ReadyPlayerSlot(playerId, characterId, weaponId);
    }
    void SampleDeck() { manager->decks = ::SampleDeck(); }

    static int CapacityOf(const Table& table, Kind kind) {
        for (const auto& [k, capacity] : table)
            if (k == kind) return capacity;
        return 0;
    }
    static std::vector<Kind> KindsOf(const Table& table) {
        std::vector<Kind> kinds;
        for (const auto& entry : table)
            kinds.push_back(entry.first);
        return kinds;
    }

    DemandManager* manager = nullptr;
};

}  // namespace demandtest
