/*
 * Fills the assist slots of a deck and animates its HP and attack bonus texts.
 * SetupCacheHpAttackValue sets the base values that Setup then counts from and compares with, so
 * it belongs before the Setup whose change is to be shown. Both pair icons with list entries by
 * index and stop at the shorter.
 */
#include "outgame/characters/AssistSlotParts.h"

#include <optional>
#include <string>
#include <utility>

#include "core/extensions/GlyphtextExtension.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "stats/SharedCharacterUtility.h"
#include "stats/SharedUtility.h"

void AssistSlotParts::SetupCacheHpAttackValue(const std::vector<std::shared_ptr<AssistIconData>>& list) {
    hpCache = 0;
    atkCache = 0;
    for (std::size_t i = 0; i < icons.size() && i < list.size(); ++i) {
        if (!list[i] || !list[i]->assistCharacterData) continue;
        const auto own = SharedCharacterUtility::GetAssistCharacterParameters(*list[i]->assistCharacterData);
        hpCache += own.Hp;
        atkCache += own.Attack;
    }
    hpCurrent = hpCache;
    atkCurrent = atkCache;
    if (engine::Text* hp = hpText.Get()) hp->SetText("+" + std::to_string(hpCurrent));
    if (engine::Text* attack = attackText.Get()) attack->SetText("+" + std::to_string(atkCurrent));
}

void AssistSlotParts::Setup(const std::vector<std::shared_ptr<AssistIconData>>& list) {
    // Setup hides the whole-area button and SetClickAnyWhereOnPartsAction shows it again, so that
    // call has to follow Setup.
    if (KorvoButton* all = allButton.Get()) all->gameObject()->SetActive(false);
    if (engine::GameObject* badge = alertImage.Get()) badge->SetActive(false);
    std::vector<AssistCharacterInfo> infos;
    for (std::size_t i = 0; i < icons.size() && i < list.size(); ++i) {
        if (list[i] && list[i]->assistCharacterData)
            infos.push_back(SharedUtility::GetAssistCharacterInfoByData(*list[i]->assistCharacterData));
        if (AssistIcon* icon = icons[i].Get()) icon->Setup(list[i]);
    }
    const AssistTotals totals = SharedCharacterUtility::CalcTotalAssistCharacterHpAndAttack();
    const std::optional<std::vector<AssistCharacterInfo>> deckInfos(std::move(infos));
    const int hp = SharedCharacterUtility::CalcAssistCharacterTargetBonusValue(CalcTarget::Hp, 0, false,
                                                                               deckInfos, totals.Hp);
    const int attack = SharedCharacterUtility::CalcAssistCharacterTargetBonusValue(
        CalcTarget::AttackPower, 0, false, deckInfos, totals.Attack);
    // Counts still running from an earlier Setup are cancelled before new ones write to the same
    // labels. CountUp takes its token from cts, so the new source must exist first.
    if (cts) cts->Cancel();
    cts = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({GetCancellationTokenOnDestroy()}));
    CountUp(hpText.Get(), hpCurrent, hpCache, hp);
    CountUp(attackText.Get(), atkCurrent, atkCache, attack);
}

void AssistSlotParts::CountUp(engine::Text* label, int& current, int cache, int value) {
    if (value == current) return;
    // The cache decides the look, current only the start. With cache and current 100, value 150
    // counts up in red with a plus sign; a following 100 equals the cache and counts back plain. A
    // value below the cache is blue, and a negative cache is plain throughout.
    const bool plain = cache < 0 || cache == value;
    const std::optional<engine::Color> colour =
        plain ? std::nullopt
              : std::optional<engine::Color>(value > cache ? engine::Color(1, 0, 0, 1)
                                                           : engine::Color(0, 0, 1, 1));
    GlyphtextExtension::CountUpTextAsync(label, current, value, 0.0f, kCountUpSeconds, false, cts->Token(),
                                         plain ? std::string() : std::string("+"), colour, plain)
        .Forget();
    // Set at once, not when the count ends: a Setup in the middle of 100 to 150 starts its own
    // count from 150.
    current = value;
}

void AssistSlotParts::SetClickAnyWhereOnPartsAction(std::function<void()> action) {
    KorvoButton* all = allButton.Get();
    if (!all) return;
    all->CustomOnClickCallBack = std::move(action);
    all->gameObject()->SetActive(true);
}
