// Death and the four ways back: buff revive and infinite revive 120 frames after death, the
// automatic revive (three times faster with a supporter near), continue; the revive support flag
// and the rescue notice.
#include <algorithm>

#include "audio/AudioManager.h"
#include "core/singletons/Installed.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/InGameTextLookup.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerDamageHud.h"
#include "ingame/player/PlayerInvincibleController.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/PlayerReviveManager.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/player/buffs/PlayerBuffParams.h"

namespace {

constexpr float kBuffReviveFrames = 120.0f;
// At the 60 frames per second used for the countdown below, the first wait is 10 seconds and each
// further step adds 20.
constexpr int kFirstReviveFrames = 600;
constexpr int kFurtherReviveFrames = 1200;
constexpr float kSupportedReviveSpeed = 3.0f;

}  // namespace

// Revives counted beyond the entries in buffReviveInfoList lengthen the wait by 1200 frames each.
// With ReviveCount 3 and one entry, 2 * 1200 + 600 gives 3000 frames, or 50 seconds. The max holds
// the wait at 600 while fewer revives than entries have happened.
int Player::GetFrameNeededPlayerRive() const {
    const int automatic = std::max(0, statuses.ReviveCount - static_cast<int>(buffReviveInfoList.size()));
    return automatic * kFurtherReviveFrames + kFirstReviveFrames;
}

// The damage-ranking test comes first, so it rules out rescue even when the quest is also a multi
// quest. Without a manager, the answer is yes for everyone but the current player.
bool Player::CanReviveByOtherPlayer() const {
    const PlayerManager* manager = PlayerManager::Instance();
    if (manager && manager->IsDamageRankingQuest()) return false;
    return (manager && manager->IsMultiQuest()) || !IsCurrentPlayer();
}

// The order of the pushes matters: BuffReviveProgress picks the entry by ReviveCount, so the
// fixed-value revive is spent before the percentage one. Clearing first keeps a repeated call from
// doubling the entries.
void Player::InitializeBuffReviveList() {
    buffReviveInfoList.clear();
    if (!buffParams) return;
    using Mode = BuffSkillEffectMode;
    using Kind = BuffReviveInfo::EffectParameterKind;
    if (buffParams->IsEffective(Mode::OneTimeReviveDirectValue))
        buffReviveInfoList.push_back(
            {Kind::Value, 0.0f, buffParams->GetEffectValue(Mode::OneTimeReviveDirectValue)});
    if (buffParams->IsEffective(Mode::OneTimeRevive))
        buffReviveInfoList.push_back({Kind::Percent, buffParams->GetEffectRate(Mode::OneTimeRevive), 0});
}

void Player::Revive(ReviveReason reviveReason, float revoveryRate) {
    // The cast drops the fraction: a MaxHp of 999 at a rate of 0.5 heals 499.
    ReviveSpecifiedValue(reviveReason, static_cast<int>(static_cast<float>(statuses.MaxHp) * revoveryRate));
}

// Fixed NPC partners who are down go back through ReviveSpecifiedValue with Continue. That call
// comes here again only for the current player, which is what keeps the two methods from calling
// each other without end.
void Player::HealAllFixedNPC(const PlayerManager& playerManager) {
    for (const auto& [id, ref] : playerManager.Players()) {
        Player* partner = ref.Get();
        if (!partner || !partner->IsFixedNpc()) continue;
        if (!partner->IsDead())
            partner->HealHp(partner->statuses.MaxHp, 0);
        else
            partner->ReviveSpecifiedValue(ReviveReason::Continue, partner->statuses.MaxHp);
    }
}

// The common end of the buff, infinite, automatic and continue revives. It restores the HP first,
// then the timers, sound, colliders and buffs, and calls OnRevived last, so that listeners see a
// player who is already up.
void Player::ReviveSpecifiedValue(ReviveReason reviveReason, int healValue) {
    const PlayerManager* manager = PlayerManager::Instance();
    if (reviveReason == ReviveReason::Continue && manager && !manager->IsMultiQuest() && IsCurrentPlayer())
        HealAllFixedNPC(*manager);
    statuses.SetHp(healValue, Statuses::HpChangingReason::Revive);
    // Counted for every reason, so a continue or an infinite revive also moves the buff entry
    // index on and lengthens the next automatic wait.
    statuses.ReviveCount += 1;
    statuses.IsChanged = true;
    // An automatic revive takes the NPC invincibility length, the other reasons the normal one.
    // Without a controller the timer keeps its old value.
    if (invincibleController_)
        revieDamageTimer = reviveReason == ReviveReason::AutomaticRevive
                               ? invincibleController_->NPCReviveInvincibleFrame()
                               : invincibleController_->ReviveInvincibleFrame();
    // BuffReviveProgress adds to this timer without resetting it, so the next death needs it to
    // start from 0.
    extraLifeTimer = 0.0f;
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayInGameCommonSound(KorvoAudioDefinition::InGameCommonSound::Kind::Player_Resuscitation);
    reviveAnimationTimer = 30.0f;
    if (IsCurrentPlayer())
        if (IRescueNoticeUI* notice = Installed<IRescueNoticeUI>::Get()) notice->StopNotice();
    ActiveColliders(true);
    if (buffParams) buffParams->OnPlayerRevive();
    if (inGameBuffProcesser) inGameBuffProcesser->ClearInGameBuffOnRevive(static_cast<int>(reviveReason));
    OnRevived.Invoke(false);
}

// Counts action time while the HP is zero. The comparison is strict, so a timer at exactly 120
// waits for one more step. Infinite revive is checked first and gives full HP without reading the
// list.
void Player::BuffReviveProgress() {
    if (!IsCurrentActor() || !IsZeroHp() || !(EnableBuffRevive() || EnableInfinityRevive)) return;
    extraLifeTimer += GetActionDT();
    if (extraLifeTimer <= kBuffReviveFrames) return;
    if (EnableInfinityRevive) {
        ReviveSpecifiedValue(ReviveReason::InfinityRevive, statuses.MaxHp);
        return;
    }
    // The entry is chosen by the revives so far: the first revive reads entry 0, the second entry
    // 1. The lookup does no range check, so EnableBuffRevive() must hold only while such an entry
    // is left.
    const BuffReviveInfo& info = buffReviveInfoList[static_cast<std::size_t>(statuses.ReviveCount)];
    const int heal = info.ParamKind == BuffReviveInfo::EffectParameterKind::Value
                         ? info.HealHpValue
                         : static_cast<int>(info.HealHpRate * static_cast<float>(statuses.MaxHp));
    ReviveSpecifiedValue(ReviveReason::BuffRevive, heal);
}

// Runs only when neither a buff revive nor infinite revive applies, so the two timers never
// compete for one death. A supporter triples the step, which brings a 600-frame wait down to 200
// frames of action time.
void Player::AutomaticReviveProgress() {
    if (!IsCurrentActor() || statuses.CurrentHp() > 0 || EnableBuffRevive() || EnableInfinityRevive) return;
    const int needed = GetFrameNeededPlayerRive();
    const PlayerManager* manager = PlayerManager::Instance();
    const bool support = manager && manager->IsExistRiviveSupportPlayer(PlayerId);
    autoReviveTimer += GetActionDT() * (support ? kSupportedReviveSpeed : 1.0f);
    if (autoReviveTimer >= static_cast<float>(needed)) {
        ReviveSpecifiedValue(ReviveReason::AutomaticRevive, statuses.MaxHp);
        return;
    }
    // The seconds are cut to a whole number: 600 needed with the timer at 90 leaves 510 frames,
    // 8.5 seconds, stored as 8. Comparing before writing raises IsChanged only when the shown
    // second changes.
    const int remain = static_cast<int>((static_cast<float>(needed) - autoReviveTimer) / 60.0f);
    if (remain != statuses.ReviveRemainSecond) {
        statuses.ReviveRemainSecond = remain;
        statuses.IsChanged = true;
    }
}

void Player::ReviveSupportProgress() {
    if (!IsCurrentActor() || !reviveSupportingInfo_) return;
    reviveSupportingInfo_->Progress();
    if (reviveSupportingInfo_->CurrentSupportFlag != statuses.ReviveSupportFlag) {
        statuses.ReviveSupportFlag = reviveSupportingInfo_->CurrentSupportFlag;
        statuses.IsChanged = true;
    }
}

// Posts the waiting text only while the notice is empty, so another message is left to finish and
// this one follows it. ReviveSpecifiedValue stops the notice when the current player is revived.
void Player::NoticeProgress() {
    if (!IsUserControl() || !IsDead()) return;
    IRescueNoticeUI* notice = Installed<IRescueNoticeUI>::Get();
    if (!notice || notice->HasText()) return;
    notice->NoticeText(InGameTextLookup::Localize("KEY_WAIT_RESCUE"), 0);
}
