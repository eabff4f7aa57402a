/*
 * Spawns rocks on targets near the player in repeated volleys. Start launches one endless loop;
 * each pass waits until an attack is possible, refreshes the level parameters, decodes their
 * versatile values into an ExtraParam and then drops SkillNum rocks one after another. For each
 * rock the loop polls for a target, may scatter the position, plays the sound and hands over to
 * GenerateRock, which borrows the object and sets it up. Both kinds run the same code and differ
 * in the borrowed object and the sound.
 */
#include "ingame/skills/kinds/Rock/PlayerSkillProcessRock.h"

#include <cmath>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/Rock/AttackSkillRock.h"

using Reader = SkillProcessTable::Reader;

// Decodes the versatile values by position. Without a parser the struct's defaults are returned,
// and the OrZero readers turn a value they cannot supply into 0.
PlayerSkillProcessRock::ExtraParam PlayerSkillProcessRock::CreateExtraParam(
    const MasterDataParamReaders::ColonParamsParser* versatile) {
    ExtraParam param;
    if (!versatile) return param;
    const auto rate = [versatile](VersatileIndex index) {
        return versatile->RateOrZero(static_cast<int>(index));
    };
    param.AttackRange = rate(VersatileIndex::AttackRange);
    param.ScatterRange = rate(VersatileIndex::ScatterRange);
    // The stored value is in seconds at 60 frames each, so 1.5 becomes 90 frames, the unit
    // AttackSkillRock waits in.
    param.Until2ndAttackStartDelayFrame = rate(VersatileIndex::Until2ndAttackStartDelay) * 60.0f;
    param.SecondAttackDamageRate = rate(VersatileIndex::SecondAttackDamageRate);
    param.LandedDamageRate = rate(VersatileIndex::LandedDamageRate);
    param.SecondAttackDamageType = static_cast<DamageDefs::Enemy>(
        versatile->IntOrZero(static_cast<int>(VersatileIndex::SecondAttackDamageType)));
    return param;
}

SkillProcessTable::Entry PlayerSkillProcessRock::TableEntry() {
    const auto at = [](VersatileIndex index) { return static_cast<int>(index); };
    return {"PlayerSkillProcessRock",
            {{SkillDefs::Kind::Rock, {}}, {SkillDefs::Kind::EvolvedBigRock, {}}},
            [](engine::GameObject& object) -> PlayerSkillProcessBase* {
                return object.AddComponent<PlayerSkillProcessRock>();
            },
            {{at(VersatileIndex::AttackRange), "AttackRange", Reader::Rate},
             {at(VersatileIndex::ScatterRange), "ScatterRange", Reader::Rate},
             {at(VersatileIndex::Until2ndAttackStartDelay), "Until2ndAttackStartDelay", Reader::RateFrames},
             {at(VersatileIndex::SecondAttackDamageRate), "SecondAttackDamageRate", Reader::Rate},
             {at(VersatileIndex::LandedDamageRate), "LandedDamageRate", Reader::Rate},
             {at(VersatileIndex::SecondAttackDamageType), "SecondAttackDamageType", Reader::Int}}};
}

void PlayerSkillProcessRock::Start() {
    PlayerSkillProcessBase::Start();
    AttackLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

// Picks one random position within limitRadius of the player's centre, from breakable objects and
// on-screen enemies together. Every position has one entry and thus an equal chance: with 2
// breakables and 6 enemies the index runs from 0 to 7, and a breakable is hit one time in four.
// The bool is false when there is no player or no candidate, and the vector then means nothing.
std::pair<bool, engine::Vector3> PlayerSkillProcessRock::CalcSkillTargetPosition(
    const MapObject* currentMapObject, float limitRadius) const {
    const Player* player = MyPlayer();
    if (!player) return {false, engine::Vector3::zero};
    const engine::Vector3 center = player->GetCenterPosition();
    std::vector<engine::Vector3> candidates;
    if (const BreakableObjectManager* breakables = BreakableObjectManager::Instance();
        breakables && breakables->GetBreakableObjectCount() > 0)
        candidates = breakables->GetObjectPositionInRange(center, limitRadius);
    // Without a current map object only breakables can be targeted.
    if (currentMapObject)
        for (const engine::Vector3& position :
             currentMapObject->GetOnScreenEnemyPositions(center, limitRadius))
            candidates.push_back(position);
    if (candidates.empty()) return {false, engine::Vector3::zero};
    return {
        true,
        candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))]};
}

// Offsets the position by a random whole-degree angle and a random distance up to scatterRange. An
// angle of 90 and a distance of 2 move it by 2 along y. Because the distance itself is drawn
// evenly, rocks gather more densely near the centre than an even spread over the circle would.
engine::Vector3 PlayerSkillProcessRock::CalcScatterSpawnPosition(engine::Vector3 inputSpawnPosition,
                                                                 float scatterRange) {
    const float angle = static_cast<float>(engine::Random::Range(0, 360)) * engine::Mathf::Deg2Rad;
    const float distance = engine::Random::Range(0.0f, scatterRange);
    return inputSpawnPosition + engine::Vector3(std::cos(angle) * distance, std::sin(angle) * distance, 0.0f);
}

void PlayerSkillProcessRock::GenerateRock(engine::Vector3 spawnPosition,
                                          const Skill::LevelParams& attackParam,
                                          const ExtraParam& extraParam) {
    const auto kind = IsNormalEvolved() ? IngameManagerDefs::LoadedObjects::AttackSkillBigRock
                                        : IngameManagerDefs::LoadedObjects::AttackSkillRock;
    AttackSkillRock* rock = LendAttackObject<AttackSkillRock>(kind, spawnPosition);
    if (!rock) return;
    const PlayerSkillProcesser* host = SkillProcesser();
    // Without a processer the rock still appears, with attack power 0 and a neutral shield damage
    // rate of 1.
    rock->Setup(playerId, &attackParam, host ? host->GetPlayerAttackPower() : 0.0f,
                host ? host->GetPlayerShieldDamageRate() : 1.0f, extraParam);
    CountHits(*rock);
}

engine::Task<void> PlayerSkillProcessRock::AttackLoopAsync(engine::CancellationToken cancel) {
    using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
    while (true) {
        co_await WaitUntilPossibleSkillAttackAsync(cancel);
        // Refreshed once per volley, before the count and extra values are read, so a level change
        // takes effect with the next volley.
        UpdateSkillLevelParams();
        const Skill::LevelParams* params = levelParams;
        Player* player = MyPlayer();
        if (!params || !player) co_return;
        const int skillNum = params->SkillNum();
        const ExtraParam extra = CreateExtraParam(params->VersatileParams());
        const MapManager* maps = MapManager::Instance();
        // Held as a checked reference because the volley spans many frames; if the map object is
        // destroyed meanwhile, Get gives null and the search falls back to breakables.
        const engine::ObjectRef<MapObject> map(maps ? maps->GetCurrentMapObject() : nullptr);
        engine::Vector3 spawn = player->GetCenterPosition();
        for (int i = 0; i < skillNum; ++i) {
            std::pair<bool, engine::Vector3> target;
            // Tries again on each Update until a target is found, so a volley stalls rather than
            // dropping rocks on nothing. While paused the search is skipped. The condition also
            // stores the position it found in target, which is read right after the wait.
            co_await engine::WaitUntil(
                [&] {
                    if (IsPause()) return false;
                    target = CalcSkillTargetPosition(map.Get(), extra.AttackRange);
                    return target.first;
                },
                engine::PlayerLoopTiming::Update, cancel);
            spawn = target.second;
            // With a SkillNum of 3, the first rock lands exactly on its target and the other two
            // are scattered around targets drawn anew for each.
            if (i > 0) spawn = CalcScatterSpawnPosition(spawn, extra.ScatterRange);
            if (player->IsCurrentPlayer())
                if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
                    audio->PlayOneShotInGamePlayerSound(IsNormalEvolved() ? Sound::SubSkill_EvolvedRock_Appear
                                                                          : Sound::SubSkill_Rock_Appear);
            GenerateRock(spawn, *params, extra);
            // This delay also follows the last rock, so a RepeatTime of 10 and a CoolTime of 120
            // leave 130 frames before the next attack check.
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
