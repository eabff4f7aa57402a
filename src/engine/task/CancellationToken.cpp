#include "engine/task/CancellationToken.h"

#include <exception>

#include "engine/log/Debug.h"

namespace engine {

struct CancelState {
    bool canceled = false;
    IntrusiveList<CancelHook> hooks;

    void Cancel() {
        if (canceled) return;
        canceled = true;
        // Each hook is unlinked before it runs, so a hook may add or remove other hooks. A
        // callback that throws is logged; the others still run.
        while (CancelHook* hook = hooks.PopFront()) {
            try {
                hook->OnCanceled();
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        }
    }
};

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->canceled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

void CancellationToken::Register(CancelHook& hook) const {
    if (!state_) return;
    if (state_->canceled) {
        hook.Unlink();
        try {
            hook.OnCanceled();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
        return;
    }
    state_->hooks.PushBack(&hook);
}

CancellationRegistration::CancellationRegistration(const CancellationToken& token,
                                                   std::function<void()> callback)
    : callback_(std::move(callback)) {
    token.Register(*this);
}

void CancellationRegistration::OnCanceled() {
    if (callback_) callback_();
}

// Cancels the linked source's state when a parent token is cancelled.
struct CancellationTokenSource::Link : CancelHook {
    std::weak_ptr<CancelState> child;
    void OnCanceled() override {
        if (auto state = child.lock()) state->Cancel();
    }
};

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<CancelState>()) {}
CancellationTokenSource::~CancellationTokenSource() = default;
CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&&) noexcept = default;

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
    return CreateLinkedTokenSource(std::vector<CancellationToken>(tokens));
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource source;
    for (const CancellationToken& token : tokens) {
        if (!token.CanBeCanceled()) continue;
        auto link = std::make_unique<Link>();
        link->child = source.state_;
        token.Register(*link);
        source.links_.push_back(std::move(link));
    }
    return source;
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_ && state_->canceled;
}

void CancellationTokenSource::Cancel() {
    // A callback may free this source; the state stays alive until every hook has run.
    if (std::shared_ptr<CancelState> state = state_) state->Cancel();
}

}  // namespace engine
