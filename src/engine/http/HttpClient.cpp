/*
 * Runs HTTP requests on libcurl's multi interface, moving them forward inside Poll on the caller's
 * thread. Send configures a transfer and queues its id; Poll hands queued transfers to libcurl,
 * which calls OnHeaderLine and OnBody to fill the response or feed the download handler, and then
 * delivers the finished ones. The transfers map owns a request until its callbacks are about to
 * run. libcurl handles may not be removed while curl_multi_perform runs, so Cancel only marks a
 * transfer during that time.
 */
#include "engine/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cassert>
#include <exception>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/http/DownloadHandler.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// With redirects followed, the eleventh one makes libcurl fail, and Classify reports that as
// ConnectionError.
constexpr long kMaxRedirects = 10;

// libcurl's global state, set up once per process; the first use from any thread does it.
bool EnsureCurlGlobal() {
    // The static's initialiser runs once even with several threads arriving together. A failure is
    // remembered too: it is logged once and not retried.
    static const CURLcode code = [] {
        CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (result != CURLE_OK)
            Debug::LogError(std::string("[Http] libcurl initialisation failed: ") +
                            curl_easy_strerror(result));
        return result;
    }();
    return code == CURLE_OK;
}

// The characters HTTP allows in a header name. Spaces, colons and control characters are not among
// them, so a name such as "X-Id:" is refused.
bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsValidHeaderName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), IsTokenChar);
}

bool IsValidHeaderValue(std::string_view value) {
    // A line break would end the header and let the value start another one. The explicit length
    // of 3 keeps the NUL in the set, since a plain C string would stop before it.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Problems with the received body count as DataProcessingError; the rest, timeouts and TLS
// failures included, end as ConnectionError.
HttpResult Classify(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpResult::Success;
        case CURLE_PARTIAL_FILE:
        case CURLE_WRITE_ERROR:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_FILESIZE_EXCEEDED:
            return HttpResult::DataProcessingError;
        default:
            return HttpResult::ConnectionError;
    }
}

// Call it only from a catch block: std::current_exception has nothing to report elsewhere.
void ReportCallbackException(std::string_view where) {
    Debug::LogWarning(std::string("[Http] exception in ") + std::string(where));
    Debug::LogException(std::current_exception());
}

}  // namespace

// State of one request. libcurl holds its address as private data and as the callbacks' user
// pointer, so the object must stay in place; moving the unique_ptr that owns it does not change
// the address.
struct HttpClient::Transfer {
    RequestId id = kInvalidRequest;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpRequest request;
    CompletionCallback onDone;
    HttpResponse response;
    // libcurl writes here while the easy handle lives. If it stays empty, Finish falls back to the
    // general text for the error code.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool attached = false;         // added to the multi handle
    bool cancelled = false;        // cancelled while libcurl was running; dropped after it returns
    bool bodyRouteChosen = false;  // the first body byte decided between handler and response body
    bool bodyToHandler = false;
    bool lengthDelivered = false;
    bool handlerRefused = false;
    std::string overLimit;  // set when the response outgrew a bound: the error text
    // Counts trimmed names and values of the current header block, not raw lines: "Name: v" adds 4
    // + 1 = 5.
    std::size_t headerBytes = 0;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { ReleaseCurl(); }

    // The handle must be detached from the multi handle first. It is freed before the header list
    // it points to, and the nulled pointers make a second call harmless, as when the destructor
    // follows Finish.
    void ReleaseCurl() {
        if (easy) curl_easy_cleanup(easy);
        easy = nullptr;
        if (headerList) curl_slist_free_all(headerList);
        headerList = nullptr;
    }

    // Gives 0 when no response has arrived or the handle is already released.
    long StatusNow() const {
        long status = 0;
        if (easy) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    // Announces the body length to the handler once, if the response gave one.
    bool DeliverLength() {
        if (lengthDelivered) return true;
        // Set before the call, so the handler hears of the length at most once even if it throws.
        lengthDelivered = true;
        curl_off_t length = -1;
        if (easy) curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // libcurl reports -1 for an unknown length. A length of 0 is known and is announced.
        if (length < 0) return true;
        try {
            request.downloadHandler->OnContentLength(static_cast<std::uint64_t>(length));
        } catch (...) {
            ReportCallbackException("DownloadHandler::OnContentLength");
            // A throw counts as a refusal: OnBody aborts the transfer, and Finish reports
            // DataProcessingError.
            return false;
        }
        return true;
    }

    // Stops the transfer because the response is larger than allowed; the kept body is released.
    size_t Exceed(std::string what) {
        overLimit = std::move(what);
        // Swapping with a temporary frees the memory, which clear() would normally keep reserved.
        std::string().swap(response.body);
        return 0;  // libcurl aborts with CURLE_WRITE_ERROR
    }

    size_t ExceedHeaders(std::string what) {
        HttpHeaders().swap(response.headers);
        return Exceed(std::move(what));
    }

    void Fail(HttpResult result, std::string error) {
        response.result = result;
        response.error = std::move(error);
    }

    // libcurl passes one complete header line at a time, without a terminating NUL. Returning any
    // count other than the length given aborts the transfer.
    static size_t OnHeaderLine(char* buffer, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const size_t length = size * count;
        if (self->cancelled) return 0;
        std::string_view line(buffer, length);
        if (line.empty()) return length;
        HttpHeaders& headers = self->response.headers;
        if (line.starts_with("HTTP/")) {
            // A new response begins (after a redirect or an interim 1xx): keep only the last one's headers.
            headers.clear();
            // The size limit applies to each response by itself, not to the sum over a redirect
            // chain.
            self->headerBytes = 0;
            return length;
        }
        if (line.front() == ' ' || line.front() == '\t') {
            // Folded continuation of the previous header.
            std::string_view more = Trim(line);
            // The extra 1 stands for the space that joins the parts: "a" continued by "b" becomes
            // "a b", and the continuation counts as 2.
            self->headerBytes += more.size() + 1;
            if (self->headerBytes > HttpRequest::kMaxResponseHeaderBytes)
                return self->ExceedHeaders("response headers too large (more than " +
                                           std::to_string(HttpRequest::kMaxResponseHeaderBytes) + " bytes)");
            if (!headers.empty() && !more.empty()) headers.back().value.append(" ").append(more);
            return length;
        }
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) return length;  // the blank line ending a header block
        HttpHeader header{std::string(Trim(line.substr(0, colon))),
                          std::string(Trim(line.substr(colon + 1)))};
        self->headerBytes += header.name.size() + header.value.size();
        // Tested before the header is stored, so the list holds at most the allowed number.
        if (headers.size() >= HttpRequest::kMaxResponseHeaderCount)
            return self->ExceedHeaders("too many response headers (more than " +
                                       std::to_string(HttpRequest::kMaxResponseHeaderCount) + ")");
        if (self->headerBytes > HttpRequest::kMaxResponseHeaderBytes)
            return self->ExceedHeaders("response headers too large (more than " +
                                       std::to_string(HttpRequest::kMaxResponseHeaderBytes) + " bytes)");
        headers.push_back(std::move(header));
        return length;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const size_t length = size * count;
        if (self->cancelled) return 0;
        // The status is known once body data arrives, so the route is chosen at the first chunk
        // and kept for the whole body.
        if (!self->bodyRouteChosen) {
            self->bodyRouteChosen = true;
            self->bodyToHandler = self->request.downloadHandler != nullptr && self->StatusNow() < 400;
            if (self->bodyToHandler && !self->DeliverLength()) return self->Refuse();
        }
        if (!self->bodyToHandler) {
            const std::size_t limit = self->request.maxBodyBytes;
            // Written as a subtraction because a sum could overflow; the first test keeps limit -
            // length from wrapping below zero. With a limit of 100 and a chunk of 30, a body of 70
            // still fits, while one of 80 exceeds the limit.
            if (length > limit || self->response.body.size() > limit - length)
                return self->Exceed("response body too large (more than " + std::to_string(limit) +
                                    " bytes)");
            self->response.body.append(data, length);
            return length;
        }
        // Zero equals the count given, so an empty chunk does not abort the transfer; it is just
        // not shown to the handler.
        if (length == 0) return 0;
        bool keepGoing = false;
        try {
            keepGoing = self->request.downloadHandler->OnData(
                std::span<const std::byte>(reinterpret_cast<const std::byte*>(data), length));
        } catch (...) {
            ReportCallbackException("DownloadHandler::OnData");
        }
        // An exception leaves keepGoing false, so it ends the transfer just as a false return
        // does.
        if (!keepGoing) return self->Refuse();
        // The handler may have cancelled its own request.
        return self->cancelled ? 0 : length;
    }

    size_t Refuse() {
        handlerRefused = true;
        return 0;  // any count other than the one given makes libcurl abort with CURLE_WRITE_ERROR
    }
};

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    RequestId nextId = 1;
    // Owns the transfers. The two lists below hold only ids and may still name a cancelled
    // request; the lookup then fails and the id is skipped.
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> transfers;
    std::vector<RequestId> toAttach;  // sent, not yet handed to libcurl
    std::vector<RequestId> finished;  // finished, in order, callbacks not yet run
    bool performing = false;          // inside curl_multi_perform: libcurl calls may not be made
    // Covers the whole Poll, callbacks included, whereas performing covers only the libcurl call.
    // A completion callback may therefore cancel another request directly, but cannot start a
    // nested Poll.
    bool polling = false;
    // Poll keeps its own reference to this flag, so it can still read it after a callback has
    // destroyed the client and this object with it.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    // Sets up the easy handle. Returns an error text when the request cannot be made.
    std::string Configure(Transfer& t) {
        const HttpRequest& r = t.request;
        if (!multi) return "HTTP client unavailable (libcurl could not be initialised)";
        if (r.url.empty()) return "empty URL";
        // All headers are checked before the easy handle is created, so a bad one fails the
        // request without any libcurl work.
        for (const HttpHeader& header : r.headers) {
            if (!IsValidHeaderName(header.name)) return "invalid request header name";
            if (!IsValidHeaderValue(header.value))
                return "invalid characters in the value of header " + header.name;
        }
        t.easy = curl_easy_init();
        if (!t.easy) return "could not create a transfer";
        CURL* e = t.easy;

        // A zero or negative timeout selects the default, here and for the stall timeout.
        const long connectMs = r.connectTimeout.count() > 0
                                   ? static_cast<long>(r.connectTimeout.count())
                                   : static_cast<long>(HttpRequest::kDefaultConnectTimeout.count());
        const long stallSeconds = r.stallTimeout.count() > 0
                                      ? static_cast<long>(r.stallTimeout.count())
                                      : static_cast<long>(HttpRequest::kDefaultStallTimeout.count());

        CURLcode rc = CURLE_OK;
        // Keeps the first error, so a later option that succeeds cannot hide it; rc is tested once
        // at the end.
        auto check = [&rc](CURLcode code) {
            if (rc == CURLE_OK) rc = code;
        };
        check(curl_easy_setopt(e, CURLOPT_PRIVATE, static_cast<void*>(&t)));
        check(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer));
        // Keeps libcurl from using signals for timeouts, which do not mix with threads.
        check(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
        check(curl_easy_setopt(e, CURLOPT_URL, r.url.c_str()));
        check(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
        // Redirects have their own setting: without it, a server could send the transfer on to
        // another scheme such as ftp.
        check(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
        check(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L));
        check(curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects));
        check(curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
        // The value 2 requires the certificate to match the host name, in addition to the peer
        // check above.
        check(curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
        check(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, connectMs));
        // Less than one byte per second for stallSeconds in a row ends the transfer.
        check(curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L));
        check(curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, stallSeconds));
        // Otherwise the option stays unset and libcurl puts no limit on the total time, leaving
        // the connect and stall timeouts to end a stuck transfer.
        if (r.totalTimeout.count() > 0)
            check(curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.totalTimeout.count())));
        if (r.receiveBufferSize > 0)
            check(curl_easy_setopt(e, CURLOPT_BUFFERSIZE, static_cast<long>(r.receiveBufferSize)));

        switch (r.method) {
            case HttpMethod::Get:
                check(curl_easy_setopt(e, CURLOPT_HTTPGET, 1L));
                break;
            case HttpMethod::Head:
                check(curl_easy_setopt(e, CURLOPT_NOBODY, 1L));
                break;
            case HttpMethod::Post:
            case HttpMethod::Put:
            case HttpMethod::Delete:
                // POST and PUT set the body even when it is empty, so that a length of 0 is sent;
                // a DELETE without a body sets only its method name.
                if (r.method != HttpMethod::Delete || !r.body.empty()) {
                    // The size makes libcurl read that many bytes instead of stopping at a NUL. It
                    // does not copy the body, which is why the request is moved into the transfer
                    // before Configure runs and stays there.
                    check(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                                           static_cast<curl_off_t>(r.body.size())));
                    check(curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data()));
                }
                // PUT, and DELETE with a body, go out as a POST under another method name. libcurl
                // copies this string, so a temporary is enough.
                if (r.method != HttpMethod::Post)
                    check(
                        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, std::string(ToString(r.method)).c_str()));
                break;
        }

        for (const HttpHeader& header : r.headers) {
            // "Name;" is libcurl's way to send a header with an empty value.
            const std::string line =
                header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
            // On failure the append returns null and leaves the old list intact. headerList still
            // points to it, so ReleaseCurl can free it.
            curl_slist* grown = curl_slist_append(t.headerList, line.c_str());
            if (!grown) return "out of memory for request headers";
            t.headerList = grown;
        }
        // A name with nothing after the colon removes the header libcurl would add by itself. An
        // Expect header given by the caller is left in force.
        if (!FindHeader(r.headers, "Expect")) {
            // No "100-continue" round trip before large bodies.
            curl_slist* grown = curl_slist_append(t.headerList, "Expect:");
            if (!grown) return "out of memory for request headers";
            t.headerList = grown;
        }
        check(curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList));
        check(curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeaderLine));
        check(curl_easy_setopt(e, CURLOPT_HEADERDATA, static_cast<void*>(&t)));
        check(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody));
        check(curl_easy_setopt(e, CURLOPT_WRITEDATA, static_cast<void*>(&t)));
        if (rc != CURLE_OK) return std::string("request not supported: ") + curl_easy_strerror(rc);
        return {};
    }

    void AttachPending() {
        std::vector<RequestId> pending;
        pending.swap(toAttach);
        for (RequestId id : pending) {
            auto it = transfers.find(id);
            // Cancelled between Send and this call.
            if (it == transfers.end()) continue;
            Transfer& t = *it->second;
            const CURLMcode code = curl_multi_add_handle(multi, t.easy);
            if (code == CURLM_OK) {
                t.attached = true;
            } else {
                t.Fail(HttpResult::ConnectionError,
                       std::string("could not start the transfer: ") + curl_multi_strerror(code));
                t.ReleaseCurl();
                // A transfer libcurl would not take is listed as finished, so its callback still
                // runs and gets the error.
                finished.push_back(id);
            }
        }
    }

    // Hands new requests to libcurl and moves every transfer forward.
    void Advance() {
        // Without a multi handle, Configure has already failed the requests into the finished
        // list, and Poll still delivers those errors.
        if (!multi) return;
        AttachPending();
        int running = 0;
        performing = true;
        curl_multi_perform(multi, &running);
        performing = false;
        // Cancelled transfers go first, so CollectFinished does not queue a completion for them.
        DropCancelled();
        CollectFinished();
    }

    // Has to come before the easy handle is freed. Transfers that were not attached pass through
    // unchanged.
    void Detach(Transfer& t) {
        if (t.attached) curl_multi_remove_handle(multi, t.easy);
        t.attached = false;
    }

    void DropCancelled() {
        for (auto it = transfers.begin(); it != transfers.end();) {
            if (it->second->cancelled) {
                Detach(*it->second);
                it = transfers.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Turns libcurl's code into the response's result and error. An exceeded limit and a refusing
    // handler are tested before the general case, because libcurl reports both as a plain write
    // error. A completed transfer with status 404 becomes ProtocolError with the text "HTTP status
    // 404".
    void Finish(Transfer& t, CURLcode code) {
        HttpResponse& response = t.response;
        // Read now because the handle is released at the end of this method.
        response.statusCode = t.StatusNow();
        if (code == CURLE_OK && response.statusCode >= 400) {
            response.result = HttpResult::ProtocolError;
            response.error = "HTTP status " + std::to_string(response.statusCode);
        } else if (code == CURLE_OK) {
            response.result = HttpResult::Success;
            // An empty body never reached OnBody: the handler still learns the announced length.
            if (t.request.downloadHandler && !t.bodyRouteChosen && !t.DeliverLength()) {
                response.result = HttpResult::DataProcessingError;
                response.error = "download handler refused the data";
            }
        } else if (!t.overLimit.empty()) {
            response.result = HttpResult::DataProcessingError;
            response.error = std::move(t.overLimit);
        } else if (t.handlerRefused) {
            response.result = HttpResult::DataProcessingError;
            response.error = "download handler refused the data";
        } else {
            response.result = Classify(code);
            response.error = t.errorBuffer[0] != '\0' ? std::string(t.errorBuffer) : curl_easy_strerror(code);
        }
        t.ReleaseCurl();
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;  // `message` is invalid once the handle is removed
            Transfer* t = nullptr;
            // Gets back the Transfer pointer that Configure stored with CURLOPT_PRIVATE; libcurl
            // types it as char*.
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            if (!t) continue;
            Detach(*t);
            Finish(*t, code);
            // The transfer stays in the map until Poll delivers it, so it can still be cancelled
            // until then.
            finished.push_back(t->id);
        }
    }

    // Runs the handler's OnComplete and the completion callback. Returns false when the client was
    // destroyed by one of them.
    static bool Deliver(Transfer& t, const std::shared_ptr<bool>& alive) {
        // Exceptions are logged and swallowed, so a failing callback does not keep the other
        // finished requests from being delivered.
        if (t.request.downloadHandler) {
            try {
                t.request.downloadHandler->OnComplete(t.response.result);
            } catch (...) {
                ReportCallbackException("DownloadHandler::OnComplete");
            }
            // OnComplete may have destroyed the client; the completion callback is then skipped.
            if (!*alive) return false;
        }
        if (t.onDone) {
            try {
                t.onDone(t.response);
            } catch (...) {
                ReportCallbackException("HTTP completion callback");
            }
        }
        return *alive;
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    // On failure multi stays null and the client remains usable: each Send is then answered with
    // ConnectionError at a Poll.
    if (!EnsureCurlGlobal()) return;
    impl_->multi = curl_multi_init();
    if (!impl_->multi) Debug::LogError("[Http] could not create the libcurl multi handle");
}

HttpClient::~HttpClient() {
    assert(!impl_->performing && "HttpClient destroyed from inside a download handler");
    *impl_->alive = false;
    // Requests still running are dropped without calling their callbacks. The order is fixed by
    // libcurl: detach the easy handles, free them through clear(), then clean up the multi handle.
    for (auto& [id, transfer] : impl_->transfers)
        impl_->Detach(*transfer);
    impl_->transfers.clear();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

// Calls no callback itself. A request that cannot be made also gets an id, and its error arrives
// through Poll, so the caller has the id before the callback runs.
RequestId HttpClient::Send(HttpRequest request, CompletionCallback onDone) {
    Impl& s = *impl_;
    auto transfer = std::make_unique<Transfer>();
    Transfer& t = *transfer;
    t.id = s.nextId++;
    t.request = std::move(request);
    t.onDone = std::move(onDone);
    std::string problem = s.Configure(t);
    if (problem.empty()) {
        s.toAttach.push_back(t.id);
    } else {
        t.Fail(HttpResult::ConnectionError, std::move(problem));
        t.ReleaseCurl();
        s.finished.push_back(t.id);
    }
    const RequestId id = t.id;
    s.transfers.emplace(id, std::move(transfer));
    return id;
}

bool HttpClient::Cancel(RequestId id) {
    Impl& s = *impl_;
    auto it = s.transfers.find(id);
    // False for an unknown id, one already cancelled, or one whose callbacks have begun, since
    // Poll takes it out of the map first.
    if (it == s.transfers.end() || it->second->cancelled) return false;
    if (s.performing) {
        // libcurl is running; the handle is removed as soon as it returns.
        it->second->cancelled = true;
        return true;
    }
    // The erase frees the easy handle, so it has to be detached before. An id left in toAttach or
    // finished is skipped later.
    s.Detach(*it->second);
    s.transfers.erase(it);
    return true;
}

void HttpClient::Poll() {
    Impl& s = *impl_;
    // A Poll made from a handler or callback returns at once; the outer one carries on.
    if (s.polling) return;
    s.polling = true;
    s.Advance();

    std::vector<RequestId> ready;
    // Takes the list as it stands, so requests that finish while the callbacks run wait for the
    // next Poll.
    ready.swap(s.finished);
    const std::shared_ptr<bool> alive = s.alive;
    for (RequestId id : ready) {
        auto it = s.transfers.find(id);
        if (it == s.transfers.end()) continue;  // cancelled by an earlier callback
        // Moved out of the map before delivery, so the transfer survives if its callback destroys
        // the client, and ActiveCount no longer includes it.
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        s.transfers.erase(it);
        if (!Impl::Deliver(*transfer, alive)) return;  // the client is gone: touch nothing of it
    }
    // Requests the callbacks sent start now, not a frame later; what they finish is delivered by
    // the next Poll.
    if (!s.toAttach.empty()) s.Advance();
    s.polling = false;
}

// Sleeps until a transfer's socket is ready or maxWait has passed, without delivering anything. It
// returns at once when no requests exist or when results are waiting for Poll. A negative maxWait
// counts as 0.
void HttpClient::Wait(std::chrono::milliseconds maxWait) {
    Impl& s = *impl_;
    if (!s.multi || s.polling || s.transfers.empty() || !s.finished.empty()) return;
    // libcurl watches only attached handles, so newly sent requests are added before the wait. One
    // that cannot be added lands in finished, and the wait is skipped.
    s.AttachPending();
    if (!s.finished.empty()) return;
    // libcurl takes an int of milliseconds: longer waits are cut to the largest it can hold.
    const auto waitMs =
        std::clamp<std::chrono::milliseconds::rep>(maxWait.count(), 0, std::numeric_limits<int>::max());
    int events = 0;
    curl_multi_poll(s.multi, nullptr, 0, static_cast<int>(waitMs), &events);
}

// Leaves out transfers marked as cancelled but not yet dropped. Finished requests count until they
// are delivered, so a loop that polls while this is above zero does not miss their callbacks.
std::size_t HttpClient::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(impl_->transfers.begin(), impl_->transfers.end(),
                      [](const auto& entry) { return !entry.second->cancelled; }));
}

}  // namespace engine
