/*
 * Releases balloons from one endless coroutine, started in Start and ended by its token or by a
 * cycle that gets no parameters. Each cycle works out the spawn line and the pattern weights once,
 * then draws a pattern for each balloon. The drawn index selects both the sub-effect row and the
 * balloon's pattern unit, so the two lists have to be in the same order. TableEntry declares the
 * parameter positions that this loop and the balloon read.
 */
#include "ingame/skills/kinds/Balloon/PlayerSkillProcessBalloon.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/Coordinate.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/player/Player.h"
#include "ingame/skills/kinds/Balloon/AttackSkillBalloon.h"

using Loaded = IngameManagerDefs::LoadedObjects;

SkillProcessTable::Entry PlayerSkillProcessBalloon::TableEntry() {
    using Reader = SkillProcessTable::Reader;
    // Positions come from the same enums the reading code uses, so the table and the readers move
    // together when an enum changes.
    const auto at = [](auto index) { return static_cast<int>(index); };
    const SkillProcessTable::VersatilePosition weight = {at(AttackSkillBalloon::VersatileIndex::LotWeight),
                                                         "LotWeight", Reader::Rate};
    const SkillProcessTable::VersatilePosition bounciness = {
        at(AttackSkillBalloon::VersatileIndex::Bounciness), "Bounciness", Reader::Rate};
    // Every row carries a pattern at 0; every pattern its weight (and, evolved, its bounciness).
    const std::vector<SkillProcessTable::SubEffectPosition> patterns = {
        {0, "Pattern", {weight}}, {SkillProcessTable::EverySubEffect, "Pattern", {weight}}};
    // Only the evolved form declares bounciness, as AttackSkillBalloon::Play reads it for that
    // form alone.
    const std::vector<SkillProcessTable::SubEffectPosition> evolvedPatterns = {
        {0, "Pattern", {weight, bounciness}},
        {SkillProcessTable::EverySubEffect, "Pattern", {weight, bounciness}}};
    return {"PlayerSkillProcessBalloon",
            {{SkillDefs::Kind::Balloon, patterns}, {SkillDefs::Kind::EvolvedBalloon, evolvedPatterns}},
            &SkillProcessTable::New<PlayerSkillProcessBalloon>,
            {{at(VersatileIndex::OffsetX), "OffsetX", Reader::Rate},
             {at(VersatileIndex::OffsetY), "OffsetY", Reader::Rate}}};
}

void PlayerSkillProcessBalloon::Start() {
    PlayerSkillProcessBase::Start();
    GenerateBalloonLoopAsync(CancelByDestroySelfOrPlayer()).Forget();
}

std::optional<std::vector<engine::Vector3>> PlayerSkillProcessBalloon::SpawnLine(int n) {
    const MapManager* maps = MapManager::Instance();
    const MapObject* map = maps ? maps->GetCurrentMapObject() : nullptr;
    const MapAnalyzer* walkable = map ? map->GetMapAnalyzer() : nullptr;
    const std::optional<engine::Vector3> bottom =
        IngameUtility::Coordinate::GetWorldPositionByScreenBottomCenter();
    if (!walkable || !bottom) return std::nullopt;
    const engine::Bounds bounds = walkable->GetWalkableBoundsInScreen();
    // Centre minus extents is the lower corner: with centre x 3 and extents x 5 the line starts at
    // x -2 and gets the full width of 10. Its height comes from the screen's bottom edge and not
    // from the cells.
    const engine::Vector3 min = bounds.center - bounds.extents;
    return IngameUtility::Coordinate::GetRandomPositionOnLine(engine::Vector3(min.x, bottom->y, min.z), n,
                                                              bounds.size().x);
}

engine::Vector3 PlayerSkillProcessBalloon::FirstPosition(const Skill::LevelParams& params) const {
    const Player* player = MyPlayer();
    if (!player) return engine::Vector3();
    const auto* versatile = params.VersatileParams();
    const float offsetX = versatile ? versatile->RateOrZero(static_cast<int>(VersatileIndex::OffsetX)) : 0.0f;
    const float offsetY = versatile ? versatile->RateOrZero(static_cast<int>(VersatileIndex::OffsetY)) : 0.0f;
    const bool right = player->GetHorizontalDirection() == Player::HorizontalDirection::Right;
    // Only x is mirrored: an OffsetX of 0.5 becomes -0.5 when the player faces left, while OffsetY
    // stays upwards.
    return player->transform()->localPosition() + engine::Vector3(right ? offsetX : -offsetX, offsetY, 0.0f);
}

engine::Task<void> PlayerSkillProcessBalloon::GenerateBalloonLoopAsync(engine::CancellationToken cancel) {
    static const AttackSkillObject::OnDisappeared noDisappeared = [](AttackSkillObject&) {};
    std::vector<float> weights;
    for (;;) {
        // Gives up control at least once per cycle, so a row with no balloons and no cool time
        // cannot keep the loop spinning.
        co_await engine::Yield(cancel);
        const Skill::LevelParams* params = co_await BeginCycleAsync(cancel);
        if (!params) co_return;
        const int count = params->SkillNum();
        const std::optional<std::vector<engine::Vector3>> line = SpawnLine(count);
        const std::vector<Skill::LevelParams>* subEffects = params->SubEffectParams();
        weights.clear();
        // A sub-effect without versatile parameters still gets an entry, of weight 0; leaving it
        // out would shift the later indices away from their sub-effects.
        if (subEffects)
            for (const Skill::LevelParams& sub : *subEffects)
                weights.push_back(sub.VersatileParams() ? sub.VersatileParams()->RateOrZero(static_cast<int>(
                                                              AttackSkillBalloon::VersatileIndex::LotWeight))
                                                        : 0.0f);
        const Loaded kind =
            IsNormalEvolved() ? Loaded::AttackSkillEvolvedBalloon : Loaded::AttackSkillBalloon;
        for (int i = 0; i < count; ++i) {
            // Drawn anew for each balloon, so patterns can repeat within a cycle. Without a result
            // this balloon is skipped, but its RepeatTime still passes.
            const std::optional<int> pattern = IngameUtility::LotteryByWeights(weights);
            if (pattern && subEffects) {
                const Skill::LevelParams& sub = (*subEffects)[static_cast<std::size_t>(*pattern)];
                // The line is requested with count points, so i stays within it; its point 0 goes
                // unused because the first balloon starts at the player. Without a line all of
                // them start there. A ScaleRate of 1.5 puts the others 3 units below the line.
                const engine::Vector3 position =
                    i == 0 || !line ? FirstPosition(*params)
                                    : (*line)[static_cast<std::size_t>(i)] -
                                          engine::Vector3(0.0f, 2.0f * sub.ScaleRate(), 0.0f);
                if (auto* balloon = LendAttackObject<AttackSkillBalloon>(kind, position)) {
                    balloon->Setup(playerId, &sub, AttackPower(), ShieldDamageRate(), *pattern,
                                   noDisappeared);
                    CountHits(*balloon);
                }
            }
            // Also follows the last balloon, so CoolTime comes on top: 3 balloons with RepeatTime
            // 10 and CoolTime 60 take 90 frames.
            co_await DelayFrameByActionDeltaTime(params->RepeatTime(), cancel);
        }
        co_await DelayFrameByActionDeltaTime(params->CoolTime(), cancel);
    }
}
