/*
 * Connects a skill process to its host, which supplies parameters, attack values and permission to
 * attack. Setup takes the first parameter row; an attack cycle then waits for permission,
 * refreshes the row to the owned level and lends objects that are tallied at the host. The host is
 * looked up at each use, and without one the methods return a neutral value, do nothing or keep
 * waiting. The static helpers need no process: they collect target positions, queue a cast for
 * peers and replay a peer's cast.
 */
#include "ingame/skills/framework/PlayerSkillProcessBase.h"

#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/InGamePlayerSoundAccessHelper.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/field/IBreakableObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/skills/framework/AttackObjectTable.h"
#include "ingame/skills/framework/AttackSkillObject.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

// Constructor and destructor are defined here because the header only declares
// InGamePlayerSoundAccessHelper, and the unique_ptr needs the full type to delete it.
PlayerSkillProcessBase::PlayerSkillProcessBase() = default;
PlayerSkillProcessBase::~PlayerSkillProcessBase() = default;

// The sound helper is made only when both parameters and managers are present, so it can be null
// afterwards. It receives isTapSkill here, so a subclass sets that flag before this call. A later
// level refresh swaps levelParams but does not rebuild the helper.
void PlayerSkillProcessBase::Setup(Player& player, Skill::Kind kind, int level) {
    SkillProcessBase::Setup(player);
    playerId = player.PlayerId;
    playerSkills = player.playerSkills.get();
    if (PlayerSkillProcesser* host = SkillProcesser()) levelParams = host->GetLevelParams(kind, level);
    soundAccessHelper.reset();
    if (levelParams && GetManagerHolder())
        soundAccessHelper = std::make_unique<InGamePlayerSoundAccessHelper>(&player, *GetManagerHolder(),
                                                                            *levelParams, isTapSkill);
}

void PlayerSkillProcessBase::OnUpdateSkillLevel(Skill::Kind, int) {
    UpdateSkillLevelParams();
}

void PlayerSkillProcessBase::Start() {
    SkillProcessBase::Start();
}

float PlayerSkillProcessBase::AttackPower() const {
    const PlayerSkillProcesser* host = SkillProcesser();
    return host ? host->GetPlayerAttackPower() : 0.0f;
}

float PlayerSkillProcessBase::ShieldDamageRate() const {
    const PlayerSkillProcesser* host = SkillProcesser();
    return host ? host->GetPlayerShieldDamageRate() : 1.0f;
}

// Tests the index before the list is dereferenced. The result points into the list of the
// parameters, not to a copy, so it must not outlive them.
const Skill::LevelParams* PlayerSkillProcessBase::SubEffect(const Skill::LevelParams& params, int index) {
    if (!params.CanUseSubEffectIndex(index)) return nullptr;
    return &(*params.SubEffectParams())[static_cast<std::size_t>(index)];
}

float PlayerSkillProcessBase::VersatileRateOrZero(const Skill::LevelParams& params, int index) {
    const auto* versatile = params.VersatileParams();
    return versatile ? versatile->RateOrZero(index) : 0.0f;
}

int PlayerSkillProcessBase::VersatileIntOrZero(const Skill::LevelParams& params, int index) {
    const auto* versatile = params.VersatileParams();
    return versatile ? versatile->IntOrZero(index) : 0;
}

engine::PredicateWait PlayerSkillProcessBase::WaitUntilPossibleSkillAttackAsync(
    engine::CancellationToken cancel, engine::PlayerLoopTiming timing) {
    return engine::WaitUntil(
        [this] {
            // The predicate captures this, so the wait must be cancelled before the process is
            // destroyed. A missing host makes the test false and the wait goes on; it does not end
            // it.
            const PlayerSkillProcesser* host = SkillProcesser();
            return host && host->IsPossibleSkillAttack() && !IsPause();
        },
        timing, std::move(cancel));
}

engine::Task<const Skill::LevelParams*> PlayerSkillProcessBase::BeginCycleAsync(
    engine::CancellationToken cancel) {
    co_await WaitUntilPossibleSkillAttackAsync(cancel);
    // The refresh comes after the wait because the level can change while waiting; done before it,
    // the cycle could attack with an outdated row.
    UpdateSkillLevelParams();
    co_return levelParams;
}

// Returns false without a game manager, as IsGaming does, so the two are not opposites: both can
// be false at once.
bool PlayerSkillProcessBase::IsAreaCleared() const {
    const ManagerHolder* holder = GetManagerHolder();
    const GameManager* game = holder ? holder->GameManager() : nullptr;
    if (!game) return false;
    const QuestStateEventId state = game->battleContext.currentStateEventId.Value();
    return state == QuestStateEventId::AreaClear || state == QuestStateEventId::QuestClear;
}

bool PlayerSkillProcessBase::IsGaming() const {
    // Uses a holder built on the spot, not the process's own as IsAreaCleared does, so the answer
    // does not depend on GetManagerHolder.
    const ManagerHolder managers;
    const GameManager* game = managers.GameManager();
    return game && game->battleContext.currentStateEventId.Value() == QuestStateEventId::Gaming;
}

void PlayerSkillProcessBase::PlaySound(SoundKind kind) {
    if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
        sounds->RequestPlayInGamePlayerSound(kind);
}

// The kind comes from the held parameters and only the level from the player's skills, where
// resonance skills have a lookup of their own. A level below 1 counts as not owned.
std::pair<Skill::Kind, int> PlayerSkillProcessBase::GetKindAndLevel() const {
    if (!levelParams || !playerSkills) return {Skill::Kind::None, 0};
    const Skill::Kind kind = levelParams->SkillKind();
    const int level = levelParams->IsResonance() ? playerSkills->GetResonanceSkillLevel(kind)
                                                 : playerSkills->GetAttackSkillLevel(kind);
    if (level < 1) return {Skill::Kind::None, 0};
    return {kind, level};
}

void PlayerSkillProcessBase::UpdateSkillLevelParams() {
    const auto [kind, level] = GetKindAndLevel();
    // A kind other than None proves that levelParams is set, so it can be dereferenced here.
    // Holding level 2 while owning 3 goes on to fetch the row of 3; equal levels stop here.
    if (kind == Skill::Kind::None || levelParams->Level() == level) return;
    PlayerSkillProcesser* host = SkillProcesser();
    if (!host) return;
    // When the host has no row for the level the old one stays, so a set levelParams never turns
    // null here.
    if (const Skill::LevelParams* params = host->GetLevelParams(kind, level)) levelParams = params;
}

// This and the following accessors answer from the held row, so after a level-up they show the old
// state until the next refresh. Without parameters they give None, 0 or false.
Skill::Kind PlayerSkillProcessBase::MatchSkillKind() const {
    return levelParams ? levelParams->SkillKind() : Skill::Kind::None;
}
int PlayerSkillProcessBase::Level() const {
    return levelParams ? levelParams->Level() : 0;
}
bool PlayerSkillProcessBase::IsEvolvedAny() const {
    return levelParams && levelParams->IsEvolvedAny();
}
bool PlayerSkillProcessBase::IsNormalEvolved() const {
    return levelParams && levelParams->IsNormalEvolved();
}
bool PlayerSkillProcessBase::IsAssistEvolved() const {
    return levelParams && levelParams->IsAssistEvolved();
}
bool PlayerSkillProcessBase::IsResonance() const {
    return levelParams && levelParams->IsResonance();
}
bool PlayerSkillProcessBase::IsNormalEvolvedOrResonance() const {
    return levelParams && levelParams->IsNormalEvolvedOrResonance();
}

bool PlayerSkillProcessBase::GetTargetPositionsInRange(const ManagerHolder& managerHolder,
                                                       engine::Vector3 centerPosition, float limitRadius,
                                                       std::vector<engine::Vector3>& targetPositionList) {
    targetPositionList.clear();
    if (const BreakableObjectManager* breakables = managerHolder.Get<BreakableObjectManager>();
        breakables && breakables->GetBreakableObjectCount() > 0)
        for (const IBreakableObject* object : breakables->GetObjectInRange(centerPosition, limitRadius))
            targetPositionList.push_back(object->GetWorldPosition());
    // Each source is optional: without its manager, or without a current map, it adds nothing and
    // the other still fills the list.
    if (const MapManager* maps = managerHolder.Get<MapManager>())
        if (const MapObject* map = maps->GetCurrentMapObject())
            map->AppendAliveEnemyCenters(centerPosition, limitRadius, nullptr, targetPositionList);
    return !targetPositionList.empty();
}

void PlayerSkillProcessBase::RegisterSkillForRPCPool(const ManagerHolder& managerHolder, int playerId,
                                                     Skill::Kind skillKind, engine::Vector3 position,
                                                     float angle, std::uint8_t versatile, int versatileInt) {
    SkillManager* skills = managerHolder.Get<SkillManager>();
    if (!skills) return;
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    // Without a network manager the stamp is 0 and the cast is still handed to the skill manager.
    skills->RegisterSkillForRPCPool(playerId, skillKind, photon ? photon->GetPhotonServerTimeStamp() : 0,
                                    position, angle, versatile, versatileInt);
}

namespace {

// A peer's cast replayed here: the kind's object from its pool, set up by its table entry.
class AttackObjectReplay final : public ISkillAttackReplay {
  public:
    bool LendReplayedAttack(IngameManagerDefs::LoadedObjects kind, engine::Vector3 position, int playerId,
                            const Skill::LevelParams& params) override {
        const AttackObjectTable::Entry* entry = AttackObjectTable::Default().Find(kind);
        IngameManagerBase* catalogue = IngameManagerBase::Instance();
        // Everything is tested before lending, so a refused replay does not take an object from
        // the pool and leave it without a set-up.
        if (!entry || !entry->setupFromRow || !catalogue || !catalogue->Pool() || !catalogue->IsLoaded(kind))
            return false;
        AttackSkillObject* object = catalogue->LendOrInstantiate<AttackSkillObject>(
            kind, position, engine::Quaternion(0, 0, 0, 0), nullptr);
        if (!object) return false;
        // Unlike LendAttackObject, this path calls neither CountLent nor CountHits: no process
        // stands behind a peer's cast.
        entry->setupFromRow(*object, playerId, 0.0f, 0.0f, params);
        return true;
    }
};

}  // namespace

ISkillAttackReplay& PlayerSkillProcessBase::AttackReplay() {
    // Made at the first call and kept to the program's end; it has no fields, so successive
    // battles can share it.
    static AttackObjectReplay replay;
    return replay;
}

void PlayerSkillProcessBase::CountLent() {
    if (PlayerSkillProcesser* host = SkillProcesser()) host->CountLent(MatchSkillKind());
}

// The kind is read at this call. The order matters because a set-up may assign onDamage outright,
// as AttackSkillStraightFlier::BeginFlight does when slowing inside bosses; run afterwards, it
// would replace the counting.
void PlayerSkillProcessBase::CountHits(AttackSkillObject& object) {
    if (PlayerSkillProcesser* host = SkillProcesser())
        PlayerSkillProcesser::CountHitsOf(*host, MatchSkillKind(), object);
}

// Swallows cancellation only; other exceptions still reach the caller. A normal return therefore
// does not tell whether the object disappeared or the wait was cancelled, and a caller that must
// stop on cancellation has to check its own token.
engine::Task<void> PlayerSkillProcessBase::AwaitDisappeared(engine::Task<void> task) {
    try {
        co_await std::move(task);
    } catch (const engine::OperationCanceledException&) {
    }
}
