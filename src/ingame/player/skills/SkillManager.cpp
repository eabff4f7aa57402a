/*
 * Holds the indexed skill and buff tables of a battle and runs the players' skill-up processers.
 * Start puts the manager into a waiting state, and Update polls until the master data and common
 * resources are ready, then builds the index once and turns stable. Lookups depend on that index:
 * some throw for a missing row, while others return null or a default. The manager also builds and
 * keeps level parameters, totals damage by skill and hands out attack ids.
 */
#include "ingame/player/skills/SkillManager.h"

#include <utility>

#include "core/singletons/Installed.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/levelup/PlayerSkillUpProcesser.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/InGameConstantTables.h"
#include "masterdata/tables/SkillTables.h"
#include "stats/StatErrors.h"

using namespace KorvoMasterData;

namespace {

// Returns a pointer into the map, or null when the key is absent, and never inserts. For maps that
// store row pointers the result is a pointer to a pointer, hence the double dereference in the
// lookups below.
template <class Map, class Key>
auto Find(const Map& map, const Key& key) -> decltype(&map.find(key)->second) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// Converts a constant in seconds to 60 Hz frames, so 10 becomes 600.
float CommonFrames(const MasterDataManager& master, MasterInGameCommon::CommonParameter kind) {
    return master.GetMasterInGameCommon(kind).ReadRate() * 60.0f;
}

}  // namespace

void SkillManager::TotalDamageCalculator::AccumulateSkillDamage(Skill::Kind kind, int damage) {
    // Negative damage must be dropped before the cast, since as an unsigned 64-bit value -1 would
    // become an enormous total.
    if (damage < 0) return;
    damageDictionary[kind] += static_cast<std::uint64_t>(damage);
}

// Reads through Find instead of operator[], so asking about a skill that dealt no damage adds no
// entry.
std::uint64_t SkillManager::TotalDamageCalculator::GetSkillDamageTotal(Skill::Kind kind) const {
    const std::uint64_t* total = Find(damageDictionary, kind);
    return total != nullptr ? *total : 0;
}

std::uint64_t SkillManager::TotalDamageCalculator::CalcTotalDamage() const {
    std::uint64_t sum = 0;
    for (const auto& [kind, total] : damageDictionary)
        sum += total;
    return sum;
}

SkillManager::SkillManager() {
    // This offset is added to the skill's position before the multiplication in
    // GetSkillSortingOrderOffset, so it counts in sorting steps, not in final order units.
    skillKindOffsetMap.emplace(Skill::Kind::TapSkillHealingFollowBarrier, 1000);
}

SkillManager::~SkillManager() = default;

void SkillManager::Awake() {
    // An object that fails the instance check must not fill the holder, or it would take the place
    // of the accepted one.
    if (!CheckInstance()) return;
    ManagerHolder::Fill(this);
}

void SkillManager::Start() {
    status = Status::WaitMasterData;
}

void SkillManager::Update() {
    // A recorded refusal stops the polling for good, so bad data is logged once instead of on each
    // frame.
    if (status != Status::WaitMasterData || !setupRefusal.empty()) return;
    const MasterDataManager* master = MasterDataManager::Instance();
    const ISkillCommonResources* resources = Installed<ISkillCommonResources>::Get();
    // Not being ready is no error: the status stays as it is and the next Update tries again.
    if (master == nullptr || !master->IsStable() || resources == nullptr ||
        !resources->IsLoadedCommonResources())
        return;
    try {
        // Only SkillMasterDataException is turned into a refusal here. Other exception types leave
        // Update, and the status remains WaitMasterData.
        SetupMasterData();
    } catch (const SkillMasterDataException& e) {
        setupRefusal = e.what();
        engine::Debug::LogError(std::string("[SkillManager] The skill master data is refused: ") + e.what());
        return;
    }
    // Set last, so that the stable status implies a completely filled index and constants.
    status = Status::Stable;
}

void SkillManager::OnDestroy() {
    // Processers are shared pointers and may outlive the list, so they are stopped explicitly
    // before being released.
    StopSkillProcessers();
    skillUpProcesserList.clear();
}

// Rebuilds the list from the current players and may be called again, because old processers are
// stopped first. Player references that no longer resolve are skipped, and without a player
// manager the list stays empty.
void SkillManager::InitializeSkillUpProcessers() {
    StopSkillProcessers();
    skillUpProcesserList.clear();
    if (const PlayerManager* players = PlayerManager::Instance())
        for (const auto& [id, ref] : players->Players())
            if (Player* player = ref.Get()) {
                auto processer = std::make_shared<PlayerSkillUpProcesser>();
                processer->Setup(*player);
                skillUpProcesserList.push_back(std::move(processer));
            }
    // New processers start with the flag down here, so EnableStartUpSkillUp has to be called after
    // this method to reach them.
    EnableStartUpSkillUpFlag = false;
}

void SkillManager::StopSkillProcessers() {
    for (const std::shared_ptr<PlayerSkillUpProcesser>& processer : skillUpProcesserList)
        processer->Stop();
}

void SkillManager::ContinueSkillProcessers() {
    for (const std::shared_ptr<PlayerSkillUpProcesser>& processer : skillUpProcesserList)
        processer->Continue();
}

void SkillManager::ResetSkillProcessers() {
    for (const std::shared_ptr<PlayerSkillUpProcesser>& processer : skillUpProcesserList)
        processer->Reset();
}

// One player's running roulette is enough for true.
bool SkillManager::NowSkillRouletteProcessing() const {
    for (const std::shared_ptr<PlayerSkillUpProcesser>& processer : skillUpProcesserList)
        if (processer->NowSkillRouletteProcessing()) return true;
    return false;
}

// Stores the flag and copies it to the processers that exist now; ones created later do not
// receive it.
void SkillManager::EnableStartUpSkillUp(bool flag) {
    EnableStartUpSkillUpFlag = flag;
    for (const std::shared_ptr<PlayerSkillUpProcesser>& processer : skillUpProcesserList)
        processer->EnableStartSkillUp = flag;
}

// Reads and builds everything into locals first and assigns members only at the end. An exception
// on the way therefore leaves the previous index and constants untouched.
void SkillManager::SetupMasterData() {
    const MasterDataManager* master = MasterDataManager::Instance();
    if (master == nullptr || !master->IsStable()) throw SkillMasterDataException("master data: not loaded");
    // The index stores pointers to table rows, not copies, so those rows must stay alive as long
    // as the index is used.
    SkillMasterIndex built = SkillMasterIndex::Build(
        {master->GetSkills(), master->GetSkillEffects(), master->GetMasterInGameBuffs(),
         master->GetMasterInGameBuffEffectSets(), master->GetMasterInGameBuffEffectDetails()});
    using Common = MasterInGameCommon::CommonParameter;
    const float initialAndMax = CommonFrames(*master, Common::SkillSelectInitialAndMaxSecond);
    const float repeatExtra = CommonFrames(*master, Common::SkillSelectRepeatExtraSecond);
    const float variableNpc = CommonFrames(*master, Common::SkillSelectTimerSecForVariableNpc);
    const float attackChance =
        master->GetMasterInGameCommon(Common::SkillRouletteAttackSkillChance).ReadRate();

    // From here on the new data replaces the old. References to lists inside the previous index
    // become invalid, and the damage totals are initialized again.
    index = std::move(built);
    currentPlayerTotalDamageCalculator.Initialize();
    SkillSelectInitialAndMaxTime = initialAndMax;
    SkillSelectRepeatExtraTime = repeatExtra;
    SkillSelectTimerFrameForVariableNpc = variableNpc;
    SkillRouletteAttackSkillChance = attackChance;
}

// For kinds that must have a row. Use IsExistSkillData first when absence is a normal case.
const MasterSkill& SkillManager::GetSkillData(Skill::Kind kind) const {
    const MasterSkill* const* row = Find(index.masterDataSkillDictionary, kind);
    if (row == nullptr) throw MasterRowMissingException("master_skills", "kind " + NameOf(kind));
    return **row;
}

bool SkillManager::IsExistSkillData(Skill::Kind kind) const {
    return index.masterDataSkillDictionary.contains(kind);
}

// An unknown kind counts as having a single level instead of causing an exception.
int SkillManager::GetSkillMaxLevel(Skill::Kind kind) const {
    const MasterSkill* const* row = Find(index.masterDataSkillDictionary, kind);
    return row != nullptr ? (*row)->max_level : 1;
}

// Looks up the kind and then the level within it. Null covers both an unknown kind and a level
// without a row, so callers must check.
const MasterSkillEffect* SkillManager::GetSkillEffectData(Skill::Kind kind, int level) const {
    const auto* levels = Find(index.masterDataSkillEffectDictionary, kind);
    if (levels == nullptr) return nullptr;
    const MasterSkillEffect* const* row = Find(*levels, level);
    return row != nullptr ? *row : nullptr;
}

const MasterSkillEffect& SkillManager::GetSkillEffectMaster(int skillEffectId) const {
    const MasterSkillEffect* const* row = Find(index.skillEffectMastersById, skillEffectId);
    if (row == nullptr)
        throw MasterRowMissingException("master_skill_effects", "id " + std::to_string(skillEffectId));
    return **row;
}

// Kind and level are joined into one key, so this is a single lookup. The caller's default stands
// in for a missing combination.
float SkillManager::GetSupportSkillEffectRate(Skill::Kind kind, int level, float defaultValue) const {
    const MasterSkillEffect* const* row =
        Find(index.supportSkillEffactMasters, SkillMasterIndex::KindLevel(kind, level));
    return row != nullptr ? (*row)->SupportEffectRate() : defaultValue;
}

const std::vector<Skill::Kind>& SkillManager::GetEvolveAttackSkillListBySupportSkill(
    Skill::Kind supportSkill) const {
    // The method returns a reference, so the empty result needs an object that outlives the call.
    static const std::vector<Skill::Kind> emptySkillKindList;
    const std::vector<Skill::Kind>* kinds = Find(index.evolveNeededSkillListDictionary, supportSkill);
    return kinds != nullptr ? *kinds : emptySkillKindList;
}

Skill::Kind SkillManager::GetRequiredSupportSkill(Skill::Kind skillKind) const {
    const MasterSkill* const* row = Find(index.masterDataSkillDictionary, skillKind);
    return row != nullptr ? (*row)->NeededEvolutionSkillKind() : Skill::Kind::None;
}

const MasterInGameBuff& SkillManager::GetInGameBuff(InGameBuffDefs::Kind kind) const {
    const MasterInGameBuff* const* row = Find(index.inGameBuffDictionary, kind);
    if (row == nullptr)
        throw MasterRowMissingException("master_in_game_buffs",
                                        "id " + std::to_string(static_cast<int>(kind)));
    return **row;
}

// A buff without effect sets is treated as broken data and throws, unlike the evolution list
// above, which may be empty.
const std::vector<const MasterInGameBuffEffectSet*>& SkillManager::GetInGameBuffEffectList(
    int inGameBuffId) const {
    const auto* sets = Find(index.inGameBuffEffectSetListDictionary, inGameBuffId);
    if (sets == nullptr)
        throw MasterRowMissingException("master_in_game_buff_effect_sets",
                                        "in_game_buff_id " + std::to_string(inGameBuffId));
    return *sets;
}

const MasterInGameBuffEffectDetail& SkillManager::GetInGameBuffKind(
    InGameBuffEffectDetailDefs::Kind kind) const {
    const MasterInGameBuffEffectDetail* const* row = Find(index.inGameBuffEffectDetailDictionary, kind);
    if (row == nullptr)
        throw MasterRowMissingException("master_in_game_buff_effect_details",
                                        "id " + std::to_string(static_cast<int>(kind)));
    return **row;
}

// Returns null while no icon holder is installed.
std::shared_ptr<const engine::Sprite> SkillManager::GetIconSkillTexture(Skill::Kind skillKind) const {
    const ISkillIconHolder* icons = Installed<ISkillIconHolder>::Get();
    return icons != nullptr ? icons->GetSkillIcon(skillKind) : nullptr;
}

int SkillManager::GetSkillSortingOrderOffset(Skill::Kind kind) const {
    const int* position = Find(index.skillSortingOrderOffSetMap, kind);
    const int* extra = Find(skillKindOffsetMap, kind);
    // A position of 3 without an extra offset gives 3 steps, and an unlisted kind gives -1. With
    // the extra 1000, a position of 3 gives 1003. The sum is then multiplied by the step size.
    return ((position != nullptr ? *position : -1) + (extra != nullptr ? *extra : 0)) *
           SortingOrderOffsetSize;
}

// A missing row returns null before the owner is looked at; with a row present, a null owner makes
// the LevelParams constructor throw.
std::unique_ptr<Skill::LevelParams> SkillManager::GetSkillLevelParams(const ISkillOwner* player,
                                                                      Skill::Kind kind, int level) const {
    const MasterSkillEffect* master = GetSkillEffectData(kind, level);
    if (master == nullptr) return nullptr;
    return GetLevelParams(player, *master, kind, level);
}

// Returns the same object for the same owner, kind and level, which saves rebuilding it. The
// manager owns it, so callers must not delete it. Buff changes still show, because the getters
// compute on each read.
const Skill::LevelParams* SkillManager::KeptSkillLevelParams(const ISkillOwner* player, Skill::Kind kind,
                                                             int level) {
    std::unique_ptr<Skill::LevelParams>& params = keptParams_[{player, kind, level}];
    // A null result is not final: the empty entry is looked up again on the next call.
    if (!params) params = GetSkillLevelParams(player, kind, level);
    return params.get();
}

// Sub-effects inherit the main row's owner, kind and level. Only one layer is built, so sub-rows
// of a sub-effect are not expanded.
std::unique_ptr<Skill::LevelParams> SkillManager::GetLevelParams(const ISkillOwner* player,
                                                                 const MasterSkillEffect& master,
                                                                 Skill::Kind kind, int level) {
    auto params = std::make_unique<Skill::LevelParams>(player, &master, kind, level);
    std::vector<Skill::LevelParams> subEffects;
    subEffects.reserve(master.SubMastersById().size());
    for (const auto& [id, row] : master.SubMastersById())
        subEffects.emplace_back(player, row, kind, level);
    if (!subEffects.empty()) params->SetSubEffectParams(std::move(subEffects));
    return params;
}

std::uint8_t SkillManager::GetAttackUid() {
    // The second increment skips 0 when the counter wraps, so 0 is never handed out. Ids repeat
    // after a full cycle and are unique only among recent attacks.
    if (++attackUId == 0) ++attackUId;
    return attackUId;
}

int SkillManager::GetAttackInstanceUID(int playerId) {
    if (++baseAttackIntanceUID == 0) ++baseAttackIntanceUID;
    // The counter sits above bit 16 and the player id below it: player 2 with counter 3 gives
    // 196610. The player id must fit in 16 bits, or it would overlap the counter. Unsigned casts
    // keep the shift well defined.
    return static_cast<int>(static_cast<std::uint32_t>(playerId) |
                            (static_cast<std::uint32_t>(baseAttackIntanceUID) << 16));
}
