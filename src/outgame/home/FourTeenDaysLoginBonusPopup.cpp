/*
 * Fills the popup from its login bonus row and supplies the opening and closing tasks, both tied
 * to the popup's destruction by its token. The idle timeline begins only once the opening has
 * ended.
 */
#include "outgame/home/FourTeenDaysLoginBonusPopup.h"

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "masterdata/tables/LoginBonusTables.h"
#include "outgame/home/TimelinePlayback.h"

void FourTeenDaysLoginBonusPopup::SetupInternal(const KorvoMasterData::MasterLoginBonus& row) {
    LoadImage(headerImage, row.header_image);
    LoadImage(characterImage, row.chara_image);
    LoadImage(treasureImage, row.treasure_image);
    LoadImage(leftDecorationImage, row.header_left_decoration_image);
    LoadImage(rightDecorationImage, row.header_right_decoration_image);
}

engine::Task<void> FourTeenDaysLoginBonusPopup::CreateInAnimationTask() {
    // The frame is put at full size before the opening timeline starts, as no scale animation runs
    // here.
    if (engine::GameObject* frame = flame.Get()) frame->transform()->SetLocalScale(engine::Vector3::one);
    co_await PlayTimelineToEnd(openTimelinePlayer, GetCancellationTokenOnDestroy());
    if (engine::PlayableDirector* idle = idleTimelinePlayer.Get()) {
        // Idle is rewound and started without being awaited, so the opening task completes while
        // it plays.
        idle->SetTime(0.0);
        idle->Play();
    }
}

engine::Task<void> FourTeenDaysLoginBonusPopup::CreateOutAnimationTask() {
    co_await PlayTimelineToEnd(closeTimelinePlayer, GetCancellationTokenOnDestroy());
}
