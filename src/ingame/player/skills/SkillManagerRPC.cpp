// The skill manager's remote-call pool: the casts that the other devices replay, and the replay of
// the casts that arrive from them.
#include <string>
#include <utility>

#include "core/singletons/Installed.h"
#include "engine/log/Debug.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"

// Does nothing without a player manager, just as outside network play, so single-player casts
// never pile up in the pool.
void SkillManager::RegisterSkillForRPCPool(int playerId, Skill::Kind kind, int startTimeStamp,
                                           engine::Vector3 position, float direction, std::uint8_t versatile,
                                           int versatileInt) {
    const PlayerManager* players = PlayerManager::Instance();
    if (!players || !players->IsNetworkPlay()) return;
    skillRPCPool.push_back(RPCSkillNetworkObject::Of(playerId, static_cast<int>(kind), startTimeStamp,
                                                     position, direction, versatile, versatileInt));
}

std::vector<RPCSkillNetworkObject> SkillManager::PullOutSkillRPCPool() {
    // The exchange moves the pending casts out and leaves a new empty vector behind, so each cast
    // is handed over once and registering can go on at once.
    return std::exchange(skillRPCPool, {});
}

void SkillManager::ReflectRPCSkill(std::span<const RPCSkillNetworkObject> skillArray) {
    for (const RPCSkillNetworkObject& skill : skillArray) {
        switch (static_cast<Skill::Kind>(skill.SkillKind)) {
            case Skill::Kind::Thunder:
            case Skill::Kind::ThunderStorm:
                ReflectRPCSkillThunder(skill);
                break;
            default:
                // The replays of the other skill families come with them.
                break;
        }
    }
}

void SkillManager::ReflectRPCSkillThunder(const RPCSkillNetworkObject& skill) {
    const PlayerManager* players = PlayerManager::Instance();
    const Player* player = players ? players->GetPlayerById(skill.PlayerId) : nullptr;
    if (!player) return;
    const Skill::Kind kind = static_cast<Skill::Kind>(skill.SkillKind);
    // The level comes from this device's own player object, not from the record; 0 means there is
    // no level to build parameters from.
    const int level = player->GetSkillLevel(kind);
    if (level == 0) return;
    // The kept parameters are used because the lent attack object goes on pointing at them after
    // this method returns; a result of GetSkillLevelParams would be destroyed here. Two Thunder
    // strikes of one player at level 3 share one object.
    const Skill::LevelParams* params = KeptSkillLevelParams(player, kind, level);
    ISkillAttackReplay* replay = Installed<ISkillAttackReplay>::Get();
    if (!params || !replay) return;
    using Loaded = IngameManagerDefs::LoadedObjects;
    // Anything but Thunder becomes a ThunderStorm object, so callers must pass only these two
    // kinds, as the switch in ReflectRPCSkill does.
    const Loaded loaded = params->SkillKind() == Skill::Kind::Thunder ? Loaded::AttackSkillThunder
                                                                      : Loaded::AttackSkillThunderStorm;
    // Only strikes for which an object was really lent count towards the total that ReportReplays
    // logs.
    if (replay->LendReplayedAttack(loaded, skill.Position, skill.PlayerId, *params))
        ++replayedThunderStrikes_;
}

void SkillManager::ReportReplays() const {
    const PlayerManager* players = PlayerManager::Instance();
    if (!players || !players->IsNetworkPlay()) return;
    engine::Debug::Log("[SkillManager] Thunder strikes replayed: " + std::to_string(replayedThunderStrikes_));
}
