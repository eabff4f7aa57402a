/*
 * Fills the popup that lists chance lotteries and leads from a tap to the chosen one. Setup reads
 * the lotteries from the parameter, clones the template button for each and gives the clone a
 * deadline and a click callback; the callback runs OpenChanceLottery, which opens the next popup
 * and then closes this one. eventButtons holds the clones so that a later Setup can remove them
 * first.
 */
#include "outgame/home/HomeEventListLayer.h"

#include <string>

#include "core/singletons/Installed.h"
#include "core/time/TimeUtility.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectClone.h"
#include "outgame/core/OutGameTargets.h"
#include "outgame/home/HomeMenuTimeLimitButtons.h"

namespace {
constexpr const char* kLayerTag = "HomeEventListLayer";
}

void HomeEventListLayer::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    const auto* list = dynamic_cast<const HomeEventListLayerParam*>(param.get());
    if (!list) {
        engine::Debug::LogWarning("[HomeEventListLayer] Opened without its parameter: no lottery listed");
        return;
    }
    if (HomeMenuTimeLimitButton* parent = parentButton.Get()) parent->Setup(list->EventEndDateTime);
    // Clones of an earlier Setup go first, otherwise a second call would list lotteries twice.
    // References whose button is already gone give null and are skipped.
    for (const auto& button : eventButtons)
        if (HomeMenuTimeLimitButton* made = button.Get()) engine::Object::Destroy(made->gameObject());
    eventButtons.clear();
    const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    HomeMenuTimeLimitButton* original = originalButton.Get();
    if (!registry || !original) return;
    for (const KorvoMasterData::MasterChanceLottery& lottery : list->MasterChanceLotteries) {
        engine::GameObject* made =
            engine::ObjectClone::Instantiate(*registry, *original->gameObject(), buttonListTransform.Get());
        auto* button = made->GetComponent<HomeMenuTimeLimitButton>();
        if (!button) continue;
        const JstDateTime end = TimeUtility::GetJst(lottery.end_time);
        // Compared with the time stored in the parameter, not the current time. With an end of
        // 12:00, a stored 12:01 selects the exchange end, while exactly 12:00 still selects the
        // lottery's own end.
        button->Setup(end < list->NowDateTime ? TimeUtility::GetJst(lottery.exchange_end_time) : end);
        // The lottery is captured by copy because the loop reference points into the parameter's
        // vector, which need not live until the tap.
        button->CustomOnClickCallBack = [this, lottery] { OpenChanceLottery(lottery); };
        made->SetActive(true);
        eventButtons.emplace_back(button);
    }
}

void HomeEventListLayer::OpenChanceLottery(const KorvoMasterData::MasterChanceLottery& lottery) {
    OpenChanceLotteryPopup(lottery);
    Close();
}

void HomeEventListLayer::OpenChanceLotteryPopup(const KorvoMasterData::MasterChanceLottery& lottery) {
    engine::Debug::Log("[" + std::string(kLayerTag) + "] Open the chance lottery " +
                       std::to_string(lottery.id));
    OutGameTargets::OpenPopup(kLayerTag, PopupDefinition::PopupCategory::ChanceLotteryPopup,
                              std::make_shared<OutGamePopupParamBase>());
}

engine::Task<void> HomeEventListLayer::CreateInAnimationTask() {
    // Full scale is set at once, and both animation tasks finish without waiting for anything.
    if (engine::GameObject* frame = flame.Get()) frame->transform()->SetLocalScale(engine::Vector3::one);
    co_return;
}

engine::Task<void> HomeEventListLayer::CreateOutAnimationTask() {
    co_return;
}
