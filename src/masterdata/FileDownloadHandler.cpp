/*
 * Writes a response body to a temporary file as it arrives, hashing it on the way when a hash is
 * to be checked, and commits it over the target only after the checks. The OnContentLength, OnData
 * and OnComplete callbacks lead to ReceiveContentLength, ReceiveData and CompleteContent. These
 * share offset, the bytes accepted so far, length, the bytes announced, and error_, which makes
 * ReceiveData take no more data once it is set.
 */
#include "masterdata/FileDownloadHandler.h"

#include <cctype>
#include <utility>

namespace Orvex {

namespace {

// Letter case does not matter, so an announced AB12 matches a computed ab12.
bool SameHex(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

FileDownloadHandler::FileDownloadHandler(std::string path, std::size_t bufferSize, DownloadChecks checks)
    : filepath(std::move(path)), bufferSize_(bufferSize), checks_(std::move(checks)) {
    if (checks_.sha256) digest_.emplace(engine::crypto::HashAlgorithm::Sha256);
    if (!fs.Open(filepath)) error_ = fs.Error();
}

bool FileDownloadHandler::Refuse(std::string why) {
    // An earlier reason is kept, so a follow-on failure cannot hide the first cause.
    if (error_.empty()) error_ = std::move(why);
    fs.Abort();
    return false;
}

bool FileDownloadHandler::ReceiveData(const std::byte* data, std::int64_t dataLength) {
    if (!data || dataLength < 1) return false;
    if (canceled) return true;
    if (!error_.empty()) return false;
    const auto size = static_cast<std::uint64_t>(dataLength);
    // offset never passes Limit, so this subtraction cannot wrap, whereas offset + size could.
    // With a limit of 100 and 90 bytes taken, a chunk of 10 fits and one of 11 is refused.
    if (size > Limit() - offset)
        return Refuse("the body is longer than " + std::to_string(Limit()) + " bytes" +
                      (checks_.size ? " (the announced content size)" : " (the download limit)"));
    if (!fs.IsOpen() || !fs.Append(data, static_cast<std::size_t>(size)))
        return Refuse(fs.IsOpen() ? fs.Error() : "the download file is not open");
    // Hashed only after the write succeeded, so digest and offset cover the same bytes.
    if (digest_) digest_->Update(engine::crypto::ByteView(reinterpret_cast<const std::uint8_t*>(data), size));
    offset += size;
    return true;
}

void FileDownloadHandler::ReceiveContentLength(std::uint64_t contentLength) {
    length = contentLength;
    // Nothing is returned from here to stop the transfer; the error left by Refuse makes the next
    // ReceiveData return false.
    if (checks_.size && contentLength != *checks_.size)
        Refuse("the response announces " + std::to_string(contentLength) + " bytes, the content size is " +
               std::to_string(*checks_.size));
    else if (contentLength > Limit())
        Refuse("the response announces " + std::to_string(contentLength) + " bytes, more than the limit of " +
               std::to_string(Limit()));
}

// The size is compared first, then the hash, and verify reads the temporary file only when both
// have passed.
std::string FileDownloadHandler::CheckComplete() {
    if (checks_.size && offset != *checks_.size)
        return "received " + std::to_string(offset) + " bytes, the announced content size is " +
               std::to_string(*checks_.size);
    if (digest_) {
        const std::string received = engine::crypto::ToHexLower(digest_->Final());
        if (!SameHex(received, *checks_.sha256))
            return "the SHA-256 of the body is " + received + ", not the announced content hash";
    }
    std::string why;
    if (checks_.verify && !checks_.verify(fs.TemporaryPath(), &why))
        return "the body is not the expected file: " + why;
    return {};
}

bool FileDownloadHandler::CompleteContent() {
    if (canceled || !fs.IsOpen()) {
        if (error_.empty())
            error_ = canceled ? "the download was cancelled" : "the download file is not open";
        return false;
    }
    if (std::string why = CheckComplete(); !why.empty()) return Refuse(std::move(why));
    // A length of 0 means none was announced, so Commit then gets no expected size.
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
        // error_ is not touched: it stays empty unless the handler itself found a fault, which
        // lets DownloadFile fall back on the response's text.
        fs.Abort();
    }
}

}  // namespace Orvex
