/*
 * Runs the bulk download from start to end without a player's login and logs what the player would
 * see. Run() is one coroutine that prepares the configuration, waits for the title scene,
 * initialises the assets under the loading overlay, downloads, reports and quits. Update() runs
 * beside it every frame and only watches: it copies the popup's question and the gauge's changing
 * text to the log, and never steers the download.
 */
#include "devtools/DevBulkDownload.h"

#include <filesystem>
#include <optional>

#include "assets/AssetCrateManager.h"
#include "core/configuration/ApplicationConfigContext.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "core/configuration/AssetCrateConfigContext.h"
#include "core/configuration/ConfigContextInitializer.h"
#include "core/singletons/Installed.h"
#include "engine/assets/CatalogueHash.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"
#include "outgame/common/BulkDownloadPopup.h"
#include "outgame/ui/loading/LoadingGauge.h"
#include "outgame/ui/popups/PopupManager.h"
#include "startup/flow/LoadingSceneManager.h"
#include "startup/flow/SceneLoader.h"

namespace {

const char* StatusName(BulkDouwnloadStatus status) {
    switch (status) {
        case BulkDouwnloadStatus::Success:
            return "Success";
        case BulkDouwnloadStatus::Failed:
            return "Failed";
        case BulkDouwnloadStatus::Canceled:
            return "Canceled";
    }
    return "?";
}

// Files of the content cache named by their hash.
int CachedFileCount(const std::string& folder) {
    // A folder that cannot be opened yields an end iterator through ec instead of an exception, so
    // the count is then 0. Files not named by a SHA-256 hash are passed over.
    int count = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && engine::IsSha256Hex(entry.path().filename().string())) ++count;
    return count;
}

}  // namespace

void DevBulkDownload::Update() {
    if (PopupManager* popups = PopupManager::Instance(); popups && !popupLogged_) {
        auto* popup =
            popups->GetOpenningPopup<BulkDownloadPopup>(PopupDefinition::PopupCategory::BulkDownloadPopup);
        // The flag is set only once the popup's text exists, so a popup still without it is tried
        // again next frame.
        if (engine::Text* text = popup ? popup->descriptionText.Get() : nullptr) {
            popupLogged_ = true;
            engine::Debug::Log("[DevBulkDownload] The bulk-download popup asks: " + text->text());
        }
    }
    LoadingSceneManager* loading = LoadingSceneManager::Instance();
    LoadingGauge* gauge = loading ? loading->loadingGauge.Get() : nullptr;
    engine::Text* text = gauge ? gauge->progressText.Get() : nullptr;
    // Compared with the last logged text, so a gauge that stands still does not fill the log. The
    // remembered text starts empty, so an empty gauge logs nothing at first.
    if (text && text->text() != gaugeText_) {
        gaugeText_ = text->text();
        engine::Debug::Log("[DevBulkDownload] Gauge: " + gaugeText_);
    }
}

engine::Task<void> DevBulkDownload::Run() {
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    ApplicationConfigManager* config = ApplicationConfigManager::Instance();
    // The override must be written before Initialize(), so that whatever it reads from the
    // configuration already holds the given URL.
    if (!config) config = gameObject()->AddComponent<ApplicationConfigManager>(KORVO_CONTENT_DIR);
    if (!contentUrl_.empty()) config->ApplicationConfig()->contentDeliveryBaseUrl = contentUrl_;
    ConfigContextInitializer::Initialize();
    // The loader is looked up afresh at each check, so it may appear after this wait has begun.
    co_await engine::WaitUntil(
        [] {
            const SceneLoader* loader = SceneLoader::Instance();
            return loader && !loader->isLoaded &&
                   loader->GetCurrentSceneName() == SceneLoader::SceneName::Title;
        },
        token);
    LoadingSceneManager* loading = LoadingSceneManager::Instance();
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!loading || !assets) {
        engine::Debug::LogError(
            "[DevBulkDownload] The root scene lacks the loading overlay or the asset facade");
        engine::Application::Quit();
        co_return;
    }
    co_await loading->Open();
    // Stays empty when the initialisation or the download throws; the summary is then skipped, but
    // the overlay still closes and the application still quits.
    std::optional<BulkDouwnloadStatus> status;
    try {
        co_await assets->TryInitializeAsync(std::nullopt, token);
        status = co_await loading->TryBulkDownloadWithConfirm();
    } catch (const engine::OperationCanceledException&) {
        // A cancellation leaves the coroutine here, so neither the closing nor the quit below
        // runs.
        throw;
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[DevBulkDownload] The bulk download did not run: ") +
                                error.what());
    }
    if (status) {
        // Asked again after the run, so a cancelled or failed download shows how much is still to
        // fetch.
        const std::int64_t left = co_await assets->GetDownloadAssetSize();
        const std::string folder = Installed<AssetCrateConfigContext>::Get()->GetCacheDirectory();
        engine::Debug::Log(std::string("[DevBulkDownload] Bulk download: ") + StatusName(*status) + "; " +
                           std::to_string(CachedFileCount(folder)) + " files in the content cache, " +
                           std::to_string(left) + " bytes left to download");
    }
    co_await loading->Close(true);
    engine::Application::Quit();
}
