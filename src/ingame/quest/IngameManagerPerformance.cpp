// The battle's frame-rate watch: the per-second sample and the lasting lowering of the image quality.
#include <stdexcept>

#include "core/configuration/ProjectDefinition.h"
#include "core/save/LocalSaveManager.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/task/Waits.h"
#include "ingame/quest/IngameManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/InGameConstantTables.h"
#include "outgame/common/CommonPopup.h"
#include "outgame/ui/popups/PopupManager.h"

using CommonParameter = KorvoMasterData::MasterInGameCommon::CommonParameter;

namespace {

// The first value of a constant row read by `read`; none when the row is missing or has no value.
template <class Read>
std::optional<float> ReadCommon(CommonParameter kind, Read read) {
    // Gives no value while the master data is absent or not yet stable, or when it lacks the row.
    // A reader's out_of_range ends the same way, so the caller keeps its default; other exceptions
    // pass through.
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master || !master->IsStable() || !master->HasMasterInGameCommon(kind)) return std::nullopt;
    try {
        return read(master->GetMasterInGameCommon(kind));
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

void IngameManager::LoadImageQualitySettings() {
    const LocalSaveManager* save = LocalSaveManager::Instance();
    // Without a save manager this takes 1 and leaves the forced flag false. A stored number
    // outside 0 to 2 falls back to Standard, so a bad save never reaches the cast.
    const int quality = save ? save->GetInt(KorvoLocalSaveKey::ImageQuality, 1) : 1;
    imageQualityType =
        quality >= 0 && quality <= 2 ? static_cast<ImageQualityType>(quality) : ImageQualityType::Standard;
    isImageQualityForcedChange = save && save->GetBool(KorvoLocalSaveKey::IsImageQualityForcedChange, false);
}

engine::Task<void> IngameManager::PerformanceCheckLoopAsync() {
    // Has no exit of its own. The first sample comes after one interval, not at the start.
    for (;;) {
        co_await engine::Delay(CpuPerformanceCheckInterval, true, engine::PlayerLoopTiming::Update);
        CheckPerformanceCPU();
    }
}

void IngameManager::CheckPerformanceCPU() {
    // Judges just the frame in which it is called, not an average over the interval: 0.021 s sets
    // the flag and 0.019 s at the next sample clears it.
    isLowFps = engine::Time::unscaledDeltaTime() > LowFrameTimeThreshold;
    if (GameManager* game = GameManager::Instance()) game->battleContext.isLowFps = isLowFps;
}

void IngameManager::ReadImageQualityThresholds() {
    // A missing, unreadable or non-positive value keeps the default (a 0 would make one slow
    // frame lower the quality for good).
    const std::optional<float> fps =
        ReadCommon(CommonParameter::LowImageQualityThresholdFps,
                   [](const auto& row) { return static_cast<float>(row.ReadWhole()); });
    // The row holds a frame rate while the check compares frame times, hence the reciprocal: 25
    // becomes 0.04 s.
    if (fps && *fps > 0.0f) lowImgQualityLowFrameTimeThreshold = 1.0f / *fps;
    const std::optional<float> limit = ReadCommon(CommonParameter::LowImageQualityLowFpsTotalTimeLimit,
                                                  [](const auto& row) { return row.ReadRate(); });
    if (limit && *limit > 0.0f) lowImgQualityLowFrameTotalTimeLimit = *limit;
}

bool IngameManager::LowFpsResolutionChecked(float deltaTime) {
    // A quality that is Low already counts nothing and leaves isLowImgQualityLowFps false, so the
    // popup stays away unless this quest did the lowering.
    if (imageQualityType == ImageQualityType::Low) return true;
    if (!isLowImgQualityLowFps) {
        // Slow frames add their whole duration and need not be consecutive; fast ones neither add
        // nor reset. With the defaults, 48 frames of 0.0625 s reach exactly 3.0 s, which is not
        // yet over the limit, and the 49th lowers the quality.
        if (deltaTime > lowImgQualityLowFrameTimeThreshold) {
            lowImgQualityLowFrameTotalTime += deltaTime;
            if (lowImgQualityLowFrameTotalTime > lowImgQualityLowFrameTotalTimeLimit)
                isLowImgQualityLowFps = true;
        }
        if (!isLowImgQualityLowFps) return false;
    }
    imageQualityType = ImageQualityType::Low;
    LocalSaveManager* save = LocalSaveManager::Instance();
    if (save) save->SetInt(KorvoLocalSaveKey::ImageQuality, static_cast<int>(ImageQualityType::Low), true);
    if (GameManager* game = GameManager::Instance()) game->SetupResolution();
    // Only the saved flag changes here. Later calls in this quest stop at the Low test above; once
    // LoadImageQualitySettings reads the flag back as true, Update no longer runs the check.
    if (save) save->SetBool(KorvoLocalSaveKey::IsImageQualityForcedChange, true, true);
    engine::Debug::Log("[IngameManager] The image quality is lowered for good after " +
                       std::to_string(lowImgQualityLowFrameTotalTime) + " s of slow frames");
    return true;
}

engine::Task<void> IngameManager::CreateLowFPSResoltionPopupAsync(engine::CancellationToken cancellation) {
    if (!isLowImgQualityLowFps) co_return;
    PopupManager* popups = PopupManager::Instance();
    if (!popups) co_return;
    auto param = std::make_shared<CommonPopupParam>();
    param->OverrideCloseButtonActiveState = false;
    PopupControllerBase* opened =
        co_await popups->OpenPopupAsync(PopupDefinition::PopupCategory::CommonPopupS, param, cancellation);
    // Null when nothing was opened or the popup is of another class; either way there is nothing
    // to wait for.
    auto* popup = dynamic_cast<CommonPopup*>(opened);
    if (!popup) co_return;
    const std::string_view table = ProjectDefinition::OutGameLocalizeTableName;
    // Without the table the title and description are left untouched, but the popup still gets its
    // button and is awaited.
    if (engine::LocalizationSettings::GetTable(table)) {
        popup->TitleText(engine::LocalizationSettings::GetLocalizedString(table, "KEY_POPUP_LOWFRAME_TITLE"));
        popup->DescriptionText(
            engine::LocalizationSettings::GetLocalizedString(table, "KEY_POPUP_LOWFRAME_MSG"));
    }
    popup->ButonText(std::string("OK"));
    co_await popup->WaitUntilClosePopup(cancellation);
}
