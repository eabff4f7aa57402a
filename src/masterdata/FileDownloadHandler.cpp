#include "masterdata/FileDownloadHandler.h"

#include <optional>
#include <utility>

namespace Orvex {

FileDownloadHandler::FileDownloadHandler(std::string path, std::size_t bufferSize)
    : filepath(std::move(path)), bufferSize_(bufferSize) {
    if (!fs.Open(filepath)) error_ = fs.Error();
}

bool FileDownloadHandler::ReceiveData(const std::byte* data, std::int64_t dataLength) {
    if (!data || dataLength < 1) return false;
    if (canceled) return true;
    if (!fs.IsOpen() || !fs.Append(data, static_cast<std::size_t>(dataLength))) {
        if (error_.empty()) error_ = fs.IsOpen() ? fs.Error() : "the download file is not open";
        return false;
    }
    offset += static_cast<std::uint64_t>(dataLength);
    return true;
}

bool FileDownloadHandler::CompleteContent() {
    if (canceled || !fs.IsOpen()) {
        if (error_.empty())
            error_ = canceled ? "the download was cancelled" : "the download file is not open";
        return false;
    }
    const std::optional<std::uint64_t> expected =
        length > 0 ? std::optional<std::uint64_t>(length) : std::nullopt;
    if (!fs.Commit(expected)) {
        error_ = fs.Error();
        return false;
    }
    completed_ = true;
    return true;
}

float FileDownloadHandler::GetProgress() const {
    if (length == 0) return 0.0f;
    return static_cast<float>(offset) / static_cast<float>(length);
}

void FileDownloadHandler::Cancel() {
    canceled = true;
    fs.Abort();
}

bool FileDownloadHandler::OnData(std::span<const std::byte> data) {
    return ReceiveData(data.data(), static_cast<std::int64_t>(data.size()));
}

void FileDownloadHandler::OnComplete(engine::HttpResult result) {
    if (result == engine::HttpResult::Success) {
        CompleteContent();
    } else {
        fs.Abort();
    }
}

}  // namespace Orvex
