#pragma once
// The result of the bulk download with confirmation (LoadingSceneManager::TryBulkDownloadWithConfirm);
// the title screen names it TitleScreenObject::BulkDouwnloadStatus.
#include <cstdint>

enum class BulkDouwnloadStatus : std::int32_t { Success = 0, Failed = 1, Canceled = 2 };
