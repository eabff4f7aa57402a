/*
 * Runs the thunder's attack loop, which Start launches. Each strike waits for permission to
 * attack, then for a target from CalcSkillTargetPosition, and is then lent and set up by
 * GenerateStrike, whose returned position anchors the small strikes of the assist-evolved form.
 * Those run as separate tasks beside the loop, sharing its cancellation token and the row list it
 * fills once.
 */
#include "ingame/skills/kinds/Thunder/PlayerSkillProcessThunder.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/InGamePlayerSoundAccessHelper.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/field/IBreakableObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/PlayerSkillProcesser.h"
#include "ingame/skills/kinds/Thunder/AttackSkillThunder.h"

using Reader = SkillProcessTable::Reader;
using LoadedObjects = IngameManagerDefs::LoadedObjects;
using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;

namespace {

// The candidates must not be empty, which both callers check first. The index is in range as long
// as Range leaves out its upper bound.
engine::Vector3 PickOne(const std::vector<engine::Vector3>& candidates) {
    return candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

PlayerSkillProcessThunder::AssistSkillEvolvedThunderExtraParam
PlayerSkillProcessThunder::CreateAssistSkillEvolvedThunderExtraParam(const Skill::LevelParams& levelParams) {
    AssistSkillEvolvedThunderExtraParam param;
    const auto* versatile = levelParams.VersatileParams();
    // Without versatile parameters the offsets and the delay stay 0, so the small strike falls on
    // the big one's position with no delay of its own.
    if (!versatile) return param;
    const auto rate = [versatile](AssistSkillEvolvedThunderVersatileIndex index) {
        return versatile->RateOrZero(static_cast<int>(index));
    };
    param.xAxisOffset = rate(AssistSkillEvolvedThunderVersatileIndex::xAxisOffset);
    param.yAxisOffset = rate(AssistSkillEvolvedThunderVersatileIndex::yAxisOffset);
    param.AppearStartDelaySecond = rate(AssistSkillEvolvedThunderVersatileIndex::AppearStartDelaySecond);
    return param;
}

SkillProcessTable::Entry PlayerSkillProcessThunder::TableEntry() {
    using Mini = AssistSkillEvolvedThunderVersatileIndex;
    const auto at = [](auto index) { return static_cast<int>(index); };
    // One description covers every sub-effect row, since each row stands for one small strike and
    // has the same three columns.
    const SkillProcessTable::SubEffectPosition miniStrikes = {
        SkillProcessTable::EverySubEffect,
        "MiniThunder",
        {{at(Mini::xAxisOffset), "xAxisOffset", Reader::Rate},
         {at(Mini::yAxisOffset), "yAxisOffset", Reader::Rate},
         {at(Mini::AppearStartDelaySecond), "AppearStartDelaySecond", Reader::Rate}},
        false};
    return {"PlayerSkillProcessThunder",
            {{SkillDefs::Kind::Thunder, {}},
             {SkillDefs::Kind::ThunderStorm, {}},
             {SkillDefs::Kind::AssistEvolvedThunder, {miniStrikes}}},
            [](engine::GameObject& object) -> PlayerSkillProcessBase* {
                return object.AddComponent<PlayerSkillProcessThunder>();
            },
            {{at(VersatileIndex::xDistance), "xDistance", Reader::Rate},
             {at(VersatileIndex::yDistance), "yDistance", Reader::Rate}}};
}

void PlayerSkillProcessThunder::Start() {
    PlayerSkillProcessBase::Start();
    GenerateThunderLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

std::pair<bool, engine::Vector3> PlayerSkillProcessThunder::CalcSkillTargetPosition(
    const MapObject* currentMapObject, float xDistance, float yDistance) const {
    const Player* player = MyPlayer();
    if (!player) return {false, engine::Vector3::zero};
    const engine::Vector3 center = player->GetCenterPosition();
    if (const BreakableObjectManager* breakables = BreakableObjectManager::Instance();
        breakables && breakables->GetBreakableObjectCount() > 0) {
        std::vector<engine::Vector3> inBox;
        // The search takes a circle, so its radius is the box's half diagonal, which reaches the
        // corners; the test below then cuts the result to the box. With distances 3 and 4 the
        // radius is 5, and an object 4.5 straight above the centre is found but dropped. The
        // comparison is strict, so an object exactly on the edge is out.
        for (const IBreakableObject* object :
             breakables->GetObjectInRange(center, std::hypot(xDistance, yDistance))) {
            const engine::Vector3 position = object->GetWorldPosition();
            if (std::abs(position.x - center.x) < xDistance && std::abs(position.y - center.y) < yDistance)
                inBox.push_back(position);
        }
        // Breakable objects that all lie outside the box do not end the search; it goes on to the
        // enemies.
        if (!inBox.empty()) return {true, PickOne(inBox)};
    }
    if (!currentMapObject) return {false, engine::Vector3::zero};
    const std::vector<engine::Vector3> enemies =
        currentMapObject->GetOnScreenEnemyPositions(center, xDistance, yDistance, true);
    if (enemies.empty()) return {false, engine::Vector3::zero};
    return {true, PickOne(enemies)};
}

// Returns the position around which small strikes are placed: the mega strike's own position after
// its set-up, or the given target when no object could be lent. Without a host the strike has
// attack power 0 and shield rate 1.
engine::Vector3 PlayerSkillProcessThunder::GenerateStrike(engine::Vector3 target) {
    const PlayerSkillProcesser* host = SkillProcesser();
    const float power = host ? host->GetPlayerAttackPower() : 0.0f;
    const float shield = host ? host->GetPlayerShieldDamageRate() : 1.0f;
    if (IsAssistEvolved()) {
        auto* mega = LendAttackObject<AttackAssistSkillEvolvedThunder>(
            LoadedObjects::AttackAssistSkillEvolvedThunderMegaThunder, target);
        if (!mega) return target;
        mega->Setup(playerId, levelParams, power, shield);
        CountHits(*mega);
        if (InGamePlayerSoundAccessHelper* sound = SoundAccessHelper())
            sound->RequestPlayInGamePlayerSound(Sound::SubSkill_AssistEvolvedThunder_AppearMegaThunder);
        return mega->transform()->position();
    }
    auto* strike = LendAttackObject<AttackSkillThunder>(
        IsNormalEvolved() ? LoadedObjects::AttackSkillThunderStorm : LoadedObjects::AttackSkillThunder,
        target);
    if (!strike) return target;
    strike->Setup(playerId, levelParams, power, shield);
    CountHits(*strike);
    return target;
}

engine::Task<void> PlayerSkillProcessThunder::GenerateThunderLoopAsync(engine::CancellationToken cancel) {
    isLoopRunning = true;
    for (;;) {
        const Player* player = MyPlayer();
        // Checked once per cycle, before any waiting; a player who is missing or not local ends
        // the loop.
        if (!player || !player->IsLocalPlayer()) break;
        co_await engine::WaitUntil(
            [this] {
                const PlayerSkillProcesser* host = SkillProcesser();
                return host && host->IsPossibleSkillAttack();
            },
            engine::PlayerLoopTiming::Update, cancel);
        // The row is refreshed only after the wait, so a level gained while attacks were barred
        // counts for this cycle. The strikes below then keep the same row until the cycle ends.
        UpdateSkillLevelParams();
        const Skill::LevelParams* params = levelParams;
        if (!params) break;
        // The flag keeps later cycles from adding the same rows again, which would double the
        // small strikes in the second cycle. The list holds pointers and not copies, so the rows
        // must stay alive as long as this process and its tasks use them.
        if (IsAssistEvolved() && !miniThunderRowsFilled) {
            miniThunderRowsFilled = true;
            if (const auto* subEffects = params->SubEffectParams())
                for (const Skill::LevelParams& row : *subEffects)
                    assistSkillMiniThunderLevelParmsList.push_back(&row);
        }
        const int count = params->SkillNum();
        const auto* versatile = params->VersatileParams();
        const auto box = [versatile](VersatileIndex index) {
            // A missing parameter gives a half size of 0, and a box with such a side can hold no
            // breakable object because of the strict comparison.
            return versatile ? versatile->RateOrZero(static_cast<int>(index)) : 0.0f;
        };
        const float xDistance = box(VersatileIndex::xDistance);
        const float yDistance = box(VersatileIndex::yDistance);
        for (int i = 0; i < count; ++i) {
            // Permission is asked again for each strike, as it can be lost during the target wait
            // or the RepeatTime wait of the strike before.
            co_await engine::WaitUntil(
                [this] {
                    const PlayerSkillProcesser* host = SkillProcesser();
                    return host && host->IsPossibleSkillAttack();
                },
                engine::PlayerLoopTiming::Update, cancel);
            // This is only a starting value: the wait below overwrites it on each check and ends
            // only when a target is found.
            std::pair<bool, engine::Vector3> target{
                false, MyPlayer() ? MyPlayer()->GetCenterPosition() : engine::Vector3::zero};
            // Capturing by reference works because these locals live in the coroutine's frame
            // while it is suspended. The map is fetched on each check, so a change of map during
            // the wait is picked up.
            co_await engine::WaitUntil(
                [&] {
                    const MapManager* maps = MapManager::Instance();
                    target = CalcSkillTargetPosition(maps ? maps->GetCurrentMapObject() : nullptr, xDistance,
                                                     yDistance);
                    return target.first;
                },
                engine::PlayerLoopTiming::Update, cancel);
            const engine::Vector3 struck = GenerateStrike(target.second);
            // Started without being awaited, so the small strikes do not hold up the next big one
            // and can overlap with it.
            if (IsAssistEvolved())
                GenerateAssistSkillMiniThunderAsync(MiniThunderStartDelaySecond, struck, cancel).Forget();
            // The registered position is the chosen target, not the one that GenerateStrike
            // returned.
            if (const ManagerHolder* holder = GetManagerHolder())
                RegisterSkillForRPCPool(*holder, playerId, MatchSkillKind(), target.second, 0.0f, 0, 0);
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        // The cool time comes on top of the last strike's RepeatTime: with SkillNum 3, RepeatTime
        // 20 and CoolTime 100, and no other waiting, strikes fall at 0, 20 and 40 and the next
        // cycle begins at 160.
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
    isLoopRunning = false;
}

engine::Task<void> PlayerSkillProcessThunder::GenerateAssistSkillMiniThunderAsync(
    float attarkStartDelaySecond, engine::Vector3 megaThunderPosition, engine::CancellationToken cancel) {
    co_await DelaySecondByActionDeltaTime(attarkStartDelaySecond, cancel);
    for (const Skill::LevelParams* row : assistSkillMiniThunderLevelParmsList) {
        const AssistSkillEvolvedThunderExtraParam extra = CreateAssistSkillEvolvedThunderExtraParam(*row);
        // Each row gets its own task, so the delays run side by side and do not add up: after the
        // shared 0.25 s, rows with delays 0.1 and 0.3 strike at 0.35 s and 0.55 s. A big strike at
        // (10, 5) with offsets -2 and 1 puts the small one at (8, 6).
        DelayGenerateAssistSkillMiniThunderAsync(
            extra.AppearStartDelaySecond,
            megaThunderPosition + engine::Vector3(extra.xAxisOffset, extra.yAxisOffset, 0.0f), row, cancel)
            .Forget();
    }
}

// The position is taken by value because the caller's temporary is gone by the time the delay
// ends. The row is only pointed to and must outlive the delay.
engine::Task<void> PlayerSkillProcessThunder::DelayGenerateAssistSkillMiniThunderAsync(
    float appearStartDelaySecond, engine::Vector3 centerPosition,
    const Skill::LevelParams* miniThunderLevelParams, engine::CancellationToken cancel) {
    co_await DelaySecondByActionDeltaTime(appearStartDelaySecond, cancel);
    if (InGamePlayerSoundAccessHelper* sound = SoundAccessHelper())
        sound->RequestPlayInGamePlayerSound(Sound::SubSkill_AssistEvolvedThunder_AppearMiniThunder);
    GenerateGenerateAssistSkillMiniThunder(*miniThunderLevelParams, centerPosition);
}

void PlayerSkillProcessThunder::GenerateGenerateAssistSkillMiniThunder(
    const Skill::LevelParams& miniThunderLevelParams, engine::Vector3 centerPosition) {
    auto* mini = LendAttackObject<AttackAssistSkillEvolvedThunder>(
        LoadedObjects::AttackAssistSkillEvolvedThunderMiniThunder, centerPosition);
    if (!mini) return;
    const PlayerSkillProcesser* host = SkillProcesser();
    // The small strike uses its own sub-effect row, but the host's attack power and shield rate at
    // this moment, which may differ from those of the big strike.
    mini->Setup(playerId, &miniThunderLevelParams, host ? host->GetPlayerAttackPower() : 0.0f,
                host ? host->GetPlayerShieldDamageRate() : 1.0f);
    CountHits(*mini);
}
