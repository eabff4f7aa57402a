#pragma once
// The shotgun's process (Shotgun, EvolvedGatlinggun). Each cycle fires a main stream and
// AddtionalShotNum additional streams in parallel (above 2 it counts as 2: there are two parameter
// sets), then waits CoolTime. A stream (an additional one after its delay) fires SkillNum bursts
// RepeatTime apart, each waiting until an attack is possible; a burst is ShotNum bullets
// ShotInterval frames apart, each turned from the stream's angle by a random spread of up to 20
// degrees x ScatterRatio (the engine's generator). A normal bullet waits for a target and aims at
// it from the owner's centre; an evolved one flies in the owner's last move direction, enemy or
// not. A stream's offset is taken in the frame of the aim: x along it, y toward its right. Waits of
// 0 or less are skipped. Sounds, for this device's player only: the normal shot once a burst of
// the main stream, the evolved shot once a cycle.
#include <array>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "masterdata/MasterDataParamReaders.h"

class PlayerSkillProcessShotgun final : public PlayerSkillProcessBase {
  public:
    // Positions in the effect row's versatile parameters.
    enum class VersatileIndex : int {
        ShotNum = 0,
        ShotInterval = 1,
        ShotOffset = 2,
        ScatterRatio = 3,
        AddtionalShotNum = 4,
        AddtionalShotAngle1 = 5,
        AddtionalShotDelay1 = 6,
        AddtionalShotOffset1 = 7,
        AddtionalShotAngle2 = 8,
        AddtionalShotDelay2 = 9,
        AddtionalShotOffset2 = 10,
    };
    static constexpr int MaxAddtionalShotNum = 2;
    // Half the spread of a burst at ScatterRatio 1, degrees.
    static constexpr float ScatterDegree = 20.0f;

    struct AddtionalShotParam {
        float AddtionalAngle = 0.0f;
        float ShotDelayFrame = 0.0f;
        engine::Vector2 ShotOffset;
    };
    struct ExtraParam {
        int ShotNum = 0;
        float ShotInterval = 0.0f;
        engine::Vector2 ShotOffset;
        float ScatterRatio = 0.0f;
        // 0 to MaxAddtionalShotNum.
        int AddtionalShotNum = 0;
        std::array<AddtionalShotParam, MaxAddtionalShotNum> addtionalShotParams;
    };

    // The record of the row (times in frames; a missing position reads 0 or no offset).
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    static AddtionalShotParam CreateAddtionalShotParam(
        const MasterDataParamReaders::ColonParamsParser& parser, VersatileIndex addtionalShotAngle,
        VersatileIndex addtionalShotDelay, VersatileIndex addtionalShotOffset);
    // VersatileOffset of the text; no offset for a malformed one (the master load refuses those).
    static engine::Vector2 ParseShotOffset(const std::string& text);
    // base + the offset in the frame of the aim: (x, -y) turned by aimAngle degrees.
    static engine::Vector3 OffsetInAim(engine::Vector3 base, engine::Vector2 offset, float aimAngle);
    static SkillProcessTable::Entry TableEntry();

  protected:
    void Start() override;

  private:
    engine::Task<void> ShotLoopAsync(engine::CancellationToken cancel);
    engine::Task<void> AddtionalShotAsync(ExtraParam extraParam, AddtionalShotParam addtional,
                                          engine::CancellationToken cancel);
    engine::Task<void> NormalShotAsync(bool isMainShot, engine::Vector2 shotOffset, float addtionalAngle,
                                       int shotNum, float scatterRatio, float shotInterval,
                                       engine::CancellationToken cancel);
    engine::Task<void> BurstShotAsync(engine::Vector2 shotOffset, float addtionalAngle, int shotNum,
                                      float scatterRatio, float shotInterval,
                                      engine::CancellationToken cancel);
    engine::Task<void> ShotSingleAsync(engine::Vector2 shotOffset, float shotAngle,
                                       engine::CancellationToken cancel);
};
