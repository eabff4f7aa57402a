#include "devtools/SkillArena.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utility/EnumExtensions.h"
#include "devtools/LevelUpArena.h"
#include "devtools/PlayerMapScene.h"
#include "devtools/TapSkillArena.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/services/Installed.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/text/Utf8.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/pools/AttackSkillPools.h"
#include "ingame/catalogue/pools/ObjectPools.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/DropItemObjecctManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/skills/framework/AttackSkillObject.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/kinds/MitigationShield/PlayerSkillProcessMitigationShield.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/EquipmentTables.h"
#include "masterdata/tables/SkillTables.h"
#include "multiplayer/slot/SampleDeck.h"
#include "stats/BuffDefinitions.h"

using namespace engine;

namespace {

constexpr const char* kSkillArenaTag = "[SkillArena] ";
// The skills the character runs; a kind joins an arena with one line. The weapon's skill is the
// one of the arena's weapon, owned at its level; the learnable list holds the others only, as the
// tutorial does.
constexpr int kArenaWeaponId = 10003;
// The sample deck's first character.
constexpr int kArenaCharacterId = 1;
constexpr ArenaSkill kArenaWeaponSkill{SkillDefs::Kind::FireWand, 1, true};
constexpr std::array kArenaSkills = {
    kArenaWeaponSkill,
    ArenaSkill{SkillDefs::Kind::Rock, 5, false},
};
// A character owns five attack skills, the weapon's one of them.
constexpr int kMaxChosenSkills = PlayerSkills::maxAttackSkills - 1;

bool IsShieldKind(SkillDefs::Kind kind) {
    return kind == SkillDefs::Kind::MitigationShield || kind == SkillDefs::Kind::EvolvedMitigationShield;
}

// The magnetic devices drop where their owner stands, who stands still in the arena.
bool IsDroppedAtOwnerKind(SkillDefs::Kind kind) {
    return kind == SkillDefs::Kind::MagneticDevice || kind == SkillDefs::Kind::EvolvedMagneticDevice;
}

bool IsHealKind(SkillDefs::Kind kind) {
    return kind == SkillDefs::Kind::FocusHeal || kind == SkillDefs::Kind::EvolvedFocusHeal;
}

// The whips' lashes and the breaths' jets reach 3 from the owner's centre, short of the ring.
bool IsCloseRangeKind(SkillDefs::Kind kind) {
    using Kind = SkillDefs::Kind;
    return kind == Kind::Whip || kind == Kind::WindWhip || kind == Kind::WaterBreath ||
           kind == Kind::EvolvedWaterBreath || kind == Kind::AssistEvolvedWaterBreath;
}

// The skills of --dev-arena-skills; empty: the arena's own.
std::vector<ArenaSkill>& ChosenArenaSkills() {
    static std::vector<ArenaSkill> skills;
    return skills;
}
// The weapon of --dev-arena-weapon; none: the arena's own.
std::optional<int>& ChosenArenaWeapon() {
    static std::optional<int> weapon;
    return weapon;
}
// The buff skills of --dev-arena-buffs.
std::vector<int>& ChosenArenaBuffs() {
    static std::vector<int> buffs;
    return buffs;
}
// The sample weapon's spear and the Thunder every sample character is offered.
constexpr int kSpearArenaWeaponId = 10000;
constexpr std::array kSpearArenaSkills = {
    ArenaSkill{SkillDefs::Kind::ExSpear, 5, true},
    ArenaSkill{SkillDefs::Kind::Thunder, 5, false},
};
using ArenaSkills = std::span<const ArenaSkill>;
// How an arena runs: the skills set at the start (none for the level-up arena, whose character
// keeps its own lists and takes its skills at its level-ups), the ring, the first slot's weapon and
// the frame at which the area clears.
struct ArenaSetup {
    ArenaSkills skills;
    float ringRadius;
    int weaponId;
    int clearFrame;
    bool levelUp;
    // The buff skills the character owns; whether the weapon's skill comes from the weapon's row
    // (a weapon of its own) instead of the skills' weapon entry.
    std::span<const int> buffs = {};
    bool weaponOfItsOwn = false;
};
constexpr int kEnemyRow = 101;
constexpr int kRingSize = 8;
constexpr float kRingRadius = 3.5f;
// The spear's balls circle at 2: its ring stands within their reach.
constexpr float kSpearRingRadius = 2.4f;
// The ring of the whips and breaths, within their reach.
constexpr float kCloseRingRadius = 2.5f;
constexpr int kSpawnerId = 1;
// A heal needs a hurt team-mate: player 2 beside the owner, back at this share of its HP whenever
// it is full.
constexpr float kPartnerHpRate = 0.6f;
const Vector3 kPartnerOffset(1.5f, 0.0f, 0.0f);
// The frame at which the area clears (the picture of a 1800-frame run is taken 65 frames later,
// while the next rocks stand), and the fixed steps after it before the pools are counted.
constexpr int kClearFrame = 1735;
constexpr int kClearSteps = 3;
// The level-up arena runs its taken skill until shortly before its 2400 frames end.
constexpr int kLevelUpClearFrame = 2300;
constexpr int kLevelUpWeaponId = 10000;
using Loaded = IngameManagerDefs::LoadedObjects;

class SkillArenaIngameManager final : public IngameManagerBase {};

struct LoadedSkillResources final : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

class SkillArenaFlow final : public Behaviour {
  public:
    void SetSetup(const ArenaSetup& setup) { setup_ = setup; }

  protected:
    void Start() override { RunAsync().Forget(); }
    void FixedUpdate() override;

  private:
    Task<void> RunAsync();
    void Respawn(int slot);
    void Finish();
    void ClearRing();
    void CheckPools();
    static void HurtPartner(Player& partner);

    std::vector<ObjectRef<EnemyObject>> ring_;
    ObjectRef<Player> player_;
    ObjectRef<Player> partner_;
    ObjectRef<MapObject> map_;
    Vector3 center_;
    std::uint16_t lastEnemyId_ = 0;
    LoadedSkillResources resources_;
    Installed<IMitigationShieldGenerator>::Installation shieldGenerator_;
    // The tap-skill arena's side; null in the other arenas.
    TapSkillArenaWatch* TapArena() const { return gameObject()->GetComponent<TapSkillArenaWatch>(); }
    const char* Tag() const { return TapArena() ? "[TapSkillArena] " : kSkillArenaTag; }

    bool started_ = false;
    int clearStep_ = -1;
    ArenaSetup setup_{kArenaSkills, kRingRadius, kArenaWeaponId, kClearFrame, false};
    std::vector<LoadingTarget::Pair> pools_;
    // The skills with a weapon of its own, its skill in place of the weapon entry.
    std::vector<ArenaSkill> weaponSkills_;
};

// The attack kinds the arena may run: its skills, or for the level-up arena the weapon's skill and
// the character's learnable attack skills.
std::vector<SkillDefs::Kind> ArenaKinds(const ArenaSetup& setup) {
    std::vector<SkillDefs::Kind> kinds;
    for (const ArenaSkill& skill : setup.skills)
        kinds.push_back(skill.kind);
    const MasterDataManager* master = MasterDataManager::Instance();
    // A heal's partner runs the weapon skill of the sample deck's second slot.
    if (std::any_of(setup.skills.begin(), setup.skills.end(),
                    [](const ArenaSkill& skill) { return IsHealKind(skill.kind); }))
        if (const KorvoMasterData::MasterEquipment* weapon =
                master->GetEquipmentByWeaponID(SampleDeck().at(1).WeaponId))
            kinds.push_back(static_cast<SkillDefs::Kind>(weapon->in_game_skill_kind));
    if (!setup.levelUp) return kinds;
    if (const KorvoMasterData::MasterEquipment* weapon = master->GetEquipmentByWeaponID(setup.weaponId))
        kinds.push_back(static_cast<SkillDefs::Kind>(weapon->in_game_skill_kind));
    if (const KorvoMasterData::MasterCharacter* character = master->GetCharacter(kArenaCharacterId))
        kinds.insert(kinds.end(), character->InGamePossibleAttackSkills.begin(),
                     character->InGamePossibleAttackSkills.end());
    return kinds;
}

// The pools of the arena's kinds, as their classes reserve them.
std::vector<LoadingTarget::Pair> ArenaPools(std::span<const SkillDefs::Kind> kinds) {
    std::vector<LoadingTarget::Pair> pools;
    for (const SkillDefs::Kind kind : kinds)
        if (const SkillProcessTable::Entry* entry = SkillProcessTable::Default().Find(kind))
            for (const LoadingTarget::Pair& pair : entry->ReservedAttack()) {
                bool known = false;
                for (const LoadingTarget::Pair& seen : pools)
                    known = known || seen.kind == pair.kind;
                if (!known) pools.push_back(pair);
            }
    return pools;
}

// The weapon entry of the skills made the weapon's own skill, at the level another entry names it
// with (that entry goes) or at 1.
std::vector<ArenaSkill> WithWeaponSkill(ArenaSkills skills, SkillDefs::Kind weaponKind) {
    std::vector<ArenaSkill> result;
    int level = 1;
    for (const ArenaSkill& skill : skills)
        if (!skill.weapon && skill.kind == weaponKind) level = skill.level;
    for (const ArenaSkill& skill : skills) {
        if (skill.weapon)
            result.push_back({weaponKind, level, true});
        else if (skill.kind != weaponKind)
            result.push_back(skill);
    }
    return result;
}

bool IsResonanceKind(const SkillManager& skills, const ArenaSkill& skill) {
    const KorvoMasterData::MasterSkillEffect* row = skills.GetSkillEffectData(skill.kind, skill.level);
    return row && row->SkillType() == SkillDefs::Type::ResonanceCartridge;
}

// The learnable list limited to the arena's attack skills, as the tutorial does, each at its level;
// the resonance kinds in the resonance list.
void OwnArenaSkills(PlayerSkills& owned, const SkillManager& manager, ArenaSkills skills) {
    std::vector<SkillDefs::Kind> learnable;
    for (const ArenaSkill& skill : skills)
        if (!skill.weapon && !IsResonanceKind(manager, skill)) learnable.push_back(skill.kind);
    owned.SetPossibleLearnAttackSkills(learnable);
    for (const ArenaSkill& skill : skills) {
        if (IsResonanceKind(manager, skill))
            owned.ActivateResonanceSkill(skill.kind);
        else
            owned.SetAttackSkillLevel(skill.kind, skill.level);
    }
}

// The buff skills as the character's own, on a fresh record.
void OwnArenaBuffs(Player& player, PlayerPartyBuffParams& party, std::span<const int> buffIds) {
    std::vector<BuffInfo> own;
    for (const int id : buffIds)
        own.emplace_back(static_cast<int>(BuffKind::CharacterLevelBuff), id, 1, 0, 0, 0);
    player.buffParams = std::make_unique<PlayerBuffParams>();
    player.buffParams->Setup(player.PlayerId, false, own, {}, {}, *player.CharacterMaster, {}, &party);
}

void SkillArenaFlow::Respawn(int slot) {
    EnemyManager* manager = EnemyManager::Instance();
    MapObject* map = map_.Get();
    if (!manager || !map) return;
    if (EnemyObject* dead = ring_[static_cast<std::size_t>(slot)].Get()) {
        map->GetEnemyDictionary().GetOrAdd(kSpawnerId).Remove(dead->GetEnemyId());
        Destroy(dead->gameObject());
    }
    const auto* registry = Installed<const ComponentRegistry>::Get();
    GameObject* made = manager->GetLoadedEnemyObject(manager->GetEnemyData(kEnemyRow).EnemyKind())
                           ->Instantiate(*registry, nullptr);
    const float angle = Mathf::PI * 2.0f * static_cast<float>(slot) / static_cast<float>(kRingSize);
    // The slot past the ring stands on the player.
    const float radius = slot < kRingSize ? setup_.ringRadius : 0.0f;
    made->transform()->SetPosition(center_ +
                                   Vector3(std::cos(angle) * radius, std::sin(angle) * radius, 0.0f));
    made->SetActive(true);
    auto* enemy = made->GetComponent<EnemyObject>();
    enemy->Reset();
    EnemyObject::SetupParam param;
    param.masterdataEnemyId = kEnemyRow;
    param.mapObj = map;
    param.spawnerId = kSpawnerId;
    param.newEnemyId = ++lastEnemyId_;
    if (!enemy->Setup(param)) return;
    map->GetEnemyDictionary().GetOrAdd(kSpawnerId).Set(param.newEnemyId, enemy);
    ring_[static_cast<std::size_t>(slot)] = ObjectRef<EnemyObject>(enemy);
}

Task<void> SkillArenaFlow::RunAsync() {
    const CancellationToken token = GetCancellationTokenOnDestroy();
    try {
        Installed<ISkillCommonResources>::Set(resources_);
        TapSkillArenaWatch* tapArena = TapArena();
        PlayerSkillProcesser::InstallAsHostFactory();
        shieldGenerator_.Install(PlayerSkillProcessMitigationShield::ShieldGenerator());
        LoadSampleMasterData();
        if (setup_.weaponOfItsOwn) {
            const KorvoMasterData::MasterEquipment* weapon =
                MasterDataManager::Instance()->GetEquipmentByWeaponID(setup_.weaponId);
            if (!weapon || weapon->in_game_skill_kind == 0)
                throw std::runtime_error("equipment " + std::to_string(setup_.weaponId) + " is no weapon");
            weaponSkills_ =
                WithWeaponSkill(setup_.skills, static_cast<SkillDefs::Kind>(weapon->in_game_skill_kind));
            setup_.skills = weaponSkills_;
        }
        auto* catalogue = gameObject()->GetComponent<SkillArenaIngameManager>();
        std::vector<Loaded> pieces = {
            Loaded::EffectPoisonFog, Loaded::CharacterShadow, Loaded::WeaponHandFollower,
            Loaded::EffecPlayerWarp, Loaded::DamageNumbers, Loaded::DamageNumberSprite,
            Loaded::DamageCriticalMarkSprite, Loaded::EnemyAppearSign, Loaded::EnemyAttackAreaCircle,
            Loaded::AttackingSignRect, Loaded::EnemyDisappearEffect_GeneralPurpose,
            // The hurt box, which the monsters and the friendly fire touch.
            Loaded::PlayerDamageCollision};
        if (setup_.levelUp) pieces.push_back(Loaded::SkillSelectorV2401);
        pools_ = ArenaPools(ArenaKinds(setup_));
        for (const LoadingTarget::Pair& pair : pools_)
            pieces.push_back(pair.kind);
        if (tapArena) {
            const std::vector<LoadingTarget::Pair> tapPools = tapArena->Pools();
            pools_.insert(pools_.end(), tapPools.begin(), tapPools.end());
            const std::vector<Loaded> tapPieces = tapArena->Pieces();
            pieces.insert(pieces.end(), tapPieces.begin(), tapPieces.end());
        }
        co_await LoadPlayerPiecesAsync(*catalogue, pieces);
        EnemyManager* enemies = EnemyManager::Instance();
        SkillManager* skills = SkillManager::Instance();
        co_await WaitUntil([enemies, skills] { return enemies->IsStable() && skills->IsStable(); },
                           PlayerLoopTiming::Update, token);
        for (const ArenaSkill& skill : setup_.skills)
            if (!skills->GetSkillEffectData(skill.kind, skill.level))
                throw std::runtime_error(NameOf(skill.kind) + " has no effect row at level " +
                                         std::to_string(skill.level));
        const std::vector<EnemyDefs::Kind> kinds = {enemies->GetEnemyData(kEnemyRow).EnemyKind()};
        co_await enemies->LoadEnemyKindsAsync(kinds);
        enemies->CollectEnemyObjectInfomations();
        SkillProcessTable::Default().CheckAtStart();
        SkillProcessTable::Default().CheckMasterRows(*skills);
        if (tapArena) tapArena->CheckRows(*skills);
        catalogue->CreatePoolSet(8);
        for (const LoadingTarget::Pair& pair : pools_)
            catalogue->Pool()->RegisterAttackPool(pair.kind, pair.count);
        // The tap-skill arena's caster and a heal kind's owner have a partner beside them.
        const bool heals = std::any_of(setup_.skills.begin(), setup_.skills.end(),
                                       [](const ArenaSkill& skill) { return IsHealKind(skill.kind); });
        const bool started = co_await StartSampleDeckOnMapAsync(tapArena || heals ? 2 : 1, token,
                                                                kPlayerWalkQuest, false, setup_.weaponId);
        if (!started) co_return;
        PlayerManager* players = PlayerManager::Instance();
        players->SetPlayerSate(false, Player::StateEventId::Control);
        Player* player = players->CurrentPlayer();
        player_ = ObjectRef<Player>(player);
        map_ = ObjectRef<MapObject>(MapManager::Instance()->GetMapObject(kPlayerMapId));
        center_ = player->GetCenterPosition();
        if (Player* partner = heals ? players->GetPlayerById(2) : nullptr) {
            partner->transform()->SetPosition(partner->transform()->position() + center_ + kPartnerOffset -
                                              partner->GetCenterPosition());
            HurtPartner(*partner);
            partner_ = ObjectRef<Player>(partner);
        }
        if (!setup_.buffs.empty()) OwnArenaBuffs(*player, players->PartyBuffParams(), setup_.buffs);
        if (!setup_.levelUp) OwnArenaSkills(*player->playerSkills, *skills, setup_.skills);
        // A shield needs hits to take, a dropped device monsters at its feet: with one among the
        // skills a monster stands on the player too.
        const bool onOwner =
            std::any_of(setup_.skills.begin(), setup_.skills.end(), [](const ArenaSkill& skill) {
                return IsShieldKind(skill.kind) || IsDroppedAtOwnerKind(skill.kind);
            });
        ring_.resize(kRingSize + (onOwner ? 1 : 0));
        if (std::any_of(setup_.skills.begin(), setup_.skills.end(),
                        [](const ArenaSkill& skill) { return IsCloseRangeKind(skill.kind); }))
            setup_.ringRadius = std::min(setup_.ringRadius, kCloseRingRadius);
        for (int slot = 0; slot < static_cast<int>(ring_.size()); ++slot)
            Respawn(slot);
        if (tapArena) tapArena->Prepare(*catalogue, *player);
        enemies->StartIngame();
        DrawPlayerStandIns();
        if (auto* game = GameManager::Instance())
            game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
        started_ = true;
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string(Tag()) + error.what());
    }
}

void SkillArenaFlow::Finish() {
    const Player* player = player_.Get();
    const PlayerSkillProcesser* host =
        player ? player->gameObject()->GetComponent<PlayerSkillProcesser>() : nullptr;
    if (!host) return;
    // The level-up arena tallies the attack skills its character took.
    std::vector<SkillDefs::Kind> tallied;
    for (const ArenaSkill& skill : setup_.skills)
        tallied.push_back(skill.kind);
    if (setup_.levelUp && player->playerSkills) tallied = player->playerSkills->OrderedAttackSkillKinds();
    for (const SkillDefs::Kind kind : tallied) {
        const PlayerSkillProcesser::Tally& tally = host->GetTally(kind);
        // A shield takes hits instead of dealing them, a heal heals instead.
        const std::string effect = IsShieldKind(kind) ? ", absorbed " + std::to_string(tally.absorbed)
                                   : IsHealKind(kind) ? ", heals " + std::to_string(tally.heals)
                                                      : ", hits " + std::to_string(tally.hits);
        Debug::Log(std::string(kSkillArenaTag) + NameOf(kind) + " " + std::to_string(static_cast<int>(kind)) +
                   ": lent " + std::to_string(tally.lent) + effect);
    }
}

void SkillArenaFlow::FixedUpdate() {
    if (!started_) return;
    GameManager* game = GameManager::Instance();
    if (clearStep_ < 0 && Time::frameCount() >= setup_.clearFrame) {
        Finish();
        ClearRing();
        if (game) game->battleContext.currentStateEventId = QuestStateEventId::AreaClear;
        clearStep_ = 0;
        return;
    }
    if (clearStep_ >= 0 && clearStep_ < kClearSteps) {
        if (++clearStep_ < kClearSteps) return;
        CheckPools();
        // The battle runs on for the picture: the fresh processes raise their first rocks at once,
        // the tap-skill arena's caster casts again.
        if (TapSkillArenaWatch* tapArena = TapArena()) tapArena->FillStock();
        if (game) game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
    }
    for (int slot = 0; slot < static_cast<int>(ring_.size()); ++slot) {
        const EnemyObject* enemy = ring_[static_cast<std::size_t>(slot)].Get();
        if (!enemy || enemy->isDead) Respawn(slot);
    }
    if (Player* partner = partner_.Get(); partner && partner->statuses.CurrentHp() >= partner->statuses.MaxHp)
        HurtPartner(*partner);
}

void SkillArenaFlow::HurtPartner(Player& partner) {
    partner.statuses.SetCurrentHp(
        static_cast<int>(static_cast<float>(partner.statuses.MaxHp) * kPartnerHpRate));
}

// The ring is the scene's own (no enemy pool): it leaves before the area clears.
void SkillArenaFlow::ClearRing() {
    MapObject* map = map_.Get();
    for (ObjectRef<EnemyObject>& ref : ring_)
        if (EnemyObject* enemy = ref.Get()) {
            if (map) map->GetEnemyDictionary().GetOrAdd(kSpawnerId).Remove(enemy->GetEnemyId());
            Destroy(enemy->gameObject());
            ref = {};
        }
}

void SkillArenaFlow::CheckPools() {
    ObjectPools* pool = gameObject()->GetComponent<SkillArenaIngameManager>()->Pool();
    int lent = 0;
    for (const LoadingTarget::Pair& pair : pools_)
        lent += pair.count - pool->attackSkillPools().CountInactive(pair.kind);
    if (lent == 0)
        Debug::Log(std::string(Tag()) + "Pools balanced");
    else
        Debug::LogError(std::string(Tag()) + "Pools unbalanced: " + std::to_string(lent) + " objects lent");
}

}  // namespace

namespace {

GameObject* BuildArena(const ArenaSetup& setup) {
    GameObject* stick = nullptr;
    GameObject* flow = BuildPlayerMapScene(stick);
    GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    GameObject::Create("SkillManager")->AddComponent<SkillManager>();
    GameObject::Create("DropItemObjecctManager")->AddComponent<DropItemObjecctManager>();
    flow->AddComponent<SkillArenaIngameManager>();
    flow->AddComponent<SkillArenaFlow>()->SetSetup(setup);
    return flow;
}

}  // namespace

std::string ParseArenaSkills(std::string_view option, std::vector<ArenaSkill>& skills) {
    skills = {kArenaWeaponSkill};
    if (option.empty()) return "needs Kind:level entries separated by commas";
    for (std::size_t begin = 0; begin <= option.size();) {
        const std::size_t end = std::min(option.find(',', begin), option.size());
        const std::string_view entry = option.substr(begin, end - begin);
        begin = end + 1;
        const std::size_t colon = entry.find(':');
        const std::string quoted = "'" + text::Printable(entry) + "'";
        if (colon == std::string_view::npos || colon == 0)
            return "needs Kind:level entries separated by commas, not " + quoted;
        const std::string_view name = entry.substr(0, colon);
        const std::string_view levelText = entry.substr(colon + 1);
        int level = 0;
        const auto [rest, fault] =
            std::from_chars(levelText.data(), levelText.data() + levelText.size(), level);
        if (fault != std::errc() || rest != levelText.data() + levelText.size() || level < 1)
            return "the level of " + quoted + " is not a whole number of 1 or more";
        const auto& members = EnumMembers<SkillDefs::Kind>::List();
        const auto member =
            std::find_if(members.begin(), members.end(), [name](const auto& m) { return m.name == name; });
        if (member == members.end() || member->value == SkillDefs::Kind::None ||
            member->value == SkillDefs::Kind::Nothing)
            return "unknown skill kind '" + text::Printable(name) +
                   "' (the member names of content/masterdata/kinds.enums)";
        const auto named = std::find_if(skills.begin(), skills.end(), [member](const ArenaSkill& skill) {
            return skill.kind == member->value;
        });
        if (named != skills.end() && !named->weapon) return "'" + std::string(name) + "' is named twice";
        if (named != skills.end())
            named->level = level;
        else
            skills.push_back({member->value, level, false});
    }
    if (static_cast<int>(skills.size()) - 1 > kMaxChosenSkills)
        return "names more than " + std::to_string(kMaxChosenSkills) + " kinds beside the weapon's " +
               NameOf(kArenaWeaponSkill.kind);
    return {};
}

void SetSkillArenaSkills(std::vector<ArenaSkill> skills) {
    ChosenArenaSkills() = std::move(skills);
}

void SetSkillArenaWeapon(int equipmentId) {
    ChosenArenaWeapon() = equipmentId;
}

std::string ParseArenaBuffs(std::string_view option, std::vector<int>& buffIds) {
    buffIds.clear();
    if (option.empty()) return "needs buff skill ids separated by commas";
    for (std::size_t begin = 0; begin <= option.size();) {
        const std::size_t end = std::min(option.find(',', begin), option.size());
        const std::string_view entry = option.substr(begin, end - begin);
        begin = end + 1;
        int id = 0;
        const auto [rest, fault] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
        if (entry.empty() || fault != std::errc() || rest != entry.data() + entry.size() || id < 1)
            return "'" + text::Printable(entry) + "' is not a buff skill id (a whole number of 1 or more)";
        if (std::find(buffIds.begin(), buffIds.end(), id) != buffIds.end())
            return "'" + std::to_string(id) + "' is named twice";
        buffIds.push_back(id);
    }
    return {};
}

void SetSkillArenaBuffs(std::vector<int> buffIds) {
    ChosenArenaBuffs() = std::move(buffIds);
}

void BuildSkillArena(Scene&) {
    const std::vector<ArenaSkill>& chosen = ChosenArenaSkills();
    const ArenaSkills skills = chosen.empty() ? ArenaSkills(kArenaSkills) : ArenaSkills(chosen);
    const std::optional<int>& weapon = ChosenArenaWeapon();
    BuildArena({skills, kRingRadius, weapon.value_or(kArenaWeaponId), kClearFrame, false, ChosenArenaBuffs(),
                weapon.has_value()});
}

void BuildSpearArena(Scene&) {
    BuildArena({kSpearArenaSkills, kSpearRingRadius, kSpearArenaWeaponId, kClearFrame, false});
}

void BuildLevelUpArena(Scene&) {
    BuildArena({{}, kRingRadius, kLevelUpWeaponId, kLevelUpClearFrame, true})
        ->AddComponent<LevelUpArenaWatch>();
}

void BuildTapSkillArena(Scene&) {
    BuildArena({{}, kRingRadius, kArenaWeaponId, TapSkillArenaWatch::ClearFrame, false})
        ->AddComponent<TapSkillArenaWatch>();
}
