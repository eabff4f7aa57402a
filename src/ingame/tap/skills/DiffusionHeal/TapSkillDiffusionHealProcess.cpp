/*
 * Heals the caster and sends out a fan of heal bullets, all within StartProcess. CreateExtraParam
 * supplies the heal rate, offset and spread, FanAngles turns the spread into one direction per
 * bullet, and LaunchHealBullet lends and sets up each one. The bullets are separate objects, so
 * the process keeps no hold on them and disappears straight away.
 */
#include "ingame/tap/skills/DiffusionHeal/TapSkillDiffusionHealProcess.h"

#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"
#include "ingame/skills/kinds/HealBullet/PlayerHealBullet.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

}  // namespace

TapSkillDiffusionHealProcess::ExtraParam TapSkillDiffusionHealProcess::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam extra;
    if (const auto* versatile = levelParams.VersatileParams()) {
        extra.HealRate = versatile->RateOrZero(static_cast<int>(VersatileIndex::HealRate));
        extra.ShotOffset = versatile->RateOrZero(static_cast<int>(VersatileIndex::ShotOffset));
        // ShotRange is read as an integer, and the table entry's Reader::Int for the same slot has
        // to agree with that.
        extra.ShotRange = versatile->IntOrZero(static_cast<int>(VersatileIndex::ShotRange));
    }
    return extra;
}

// With an aim of 90, three bullets and a range of 60, the first angle is 60 and the step 30,
// giving 60, 90 and 120. The sign calls this too, so a change here moves the drawn lines and the
// bullets together.
std::vector<float> TapSkillDiffusionHealProcess::FanAngles(float aim, int n, int range) {
    std::vector<float> angles;
    if (n < 1) return angles;
    // Dividing as float keeps the half degree of an odd range: 45 gives 22.5 to either side.
    const float first = aim - static_cast<float>(range) / 2.0f;
    // A single bullet has no gap to its neighbour, and n - 1 would be a division by zero.
    const float step = n > 1 ? static_cast<float>(range) / static_cast<float>(n - 1) : 0.0f;
    for (int i = 0; i < n; ++i)
        angles.push_back(first + step * static_cast<float>(i));
    return angles;
}

TapSkillTable::Entry TapSkillDiffusionHealProcess::TableEntry() {
    using Reader = TapSkillTable::Reader;
    return {"TapSkillDiffusionHealProcess",
            SkillDefs::Kind::TapSkillDiffusionHeal,
            &TapSkillTable::New<TapSkillDiffusionHealProcess>,
            Loaded::TapSkillDiffusionHealSign,
            TapSkillTable::SetupForm::HealAim,
            TapSkillTable::RecordForm::CentreAndAngle,
            {{static_cast<int>(VersatileIndex::HealRate), "HealRate", Reader::Rate},
             {static_cast<int>(VersatileIndex::ShotOffset), "ShotOffset", Reader::Rate},
             {static_cast<int>(VersatileIndex::ShotRange), "ShotRange", Reader::Int}},
            {}};
}

void TapSkillDiffusionHealProcess::StartProcess() {
    Player* caster = MyPlayer();
    if (levelParams && caster) {
        const ExtraParam extra = CreateExtraParam(*levelParams);
        // The caster's own heal depends on its maximum HP and is given whether or not a bullet can
        // be lent afterwards.
        caster->HealHp(caster->CalcHealHpFromMaxHp(Player::HealType::TapSkill, caster->statuses.MaxHp,
                                                   extra.HealRate, fixedDamageValue, true),
                       0);
        PlaySound(SoundKind::TapSkill_ShotHealBullet);
        // The first failed lend ends the loop. Bullets already launched fly on, and those missing
        // are the ones at the higher angles.
        for (const float bulletAngle : FanAngles(angle, levelParams->SkillNum(), extra.ShotRange))
            if (!LaunchHealBullet(
                    transform()->position() + MathMisc::AngleToDirection(bulletAngle) * extra.ShotOffset,
                    bulletAngle))
                break;
    }
    // Reached without a row or a caster as well, so the process never lingers. It comes last
    // because the launch positions are taken from this object's transform.
    Disappear();
}

bool TapSkillDiffusionHealProcess::LaunchHealBullet(engine::Vector3 startPosition, float bulletAngle) {
    auto* bullet = LendAttackObject<PlayerHealBullet>(Loaded::TapSkillDiffusionHealBullet, startPosition);
    if (!bullet) return false;
    bullet->Setup(playerId, playerAttackPower, static_cast<float>(fixedDamageValue), startPosition,
                  bulletAngle, levelParams, true);
    return true;
}
