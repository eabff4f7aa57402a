#include "engine/task/CancellationToken.h"

#include <exception>
#include <utility>

#include "engine/task/BlockPool.h"

#include "engine/log/Debug.h"

namespace engine {

struct CancelState : detail::CancelShare, detail::PooledBlocks {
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

namespace {
CancelState* StateOf(const detail::CancelRef& ref) {
    return static_cast<CancelState*>(ref.get());
}
}  // namespace

void detail::FreeCancelState(CancelShare* state) noexcept {
    delete static_cast<CancelState*>(state);
}

bool CancellationToken::IsCancellationRequested() const {
    return state_ && StateOf(state_)->canceled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

void CancellationToken::Register(CancelHook& hook) const {
    if (!state_) return;
    CancelState* state = StateOf(state_);
    if (state->canceled) {
        hook.Unlink();
        try {
            hook.OnCanceled();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
        return;
    }
    state->hooks.PushBack(&hook);
}

CancellationRegistration::CancellationRegistration(const CancellationToken& token,
                                                   std::function<void()> callback)
    : callback_(std::move(callback)) {
    token.Register(*this);
}

void CancellationRegistration::OnCanceled() {
    if (callback_) callback_();
}

// Cancels the linked source's state when a parent token is cancelled. Owned by that source, which
// holds the state while the link lives.
struct CancellationTokenSource::Link : CancelHook, detail::PooledBlocks {
    detail::CancelRef child;
    Link* next = nullptr;
    void OnCanceled() override {
        // A callback may free the source and this link: the state stays alive until it is done.
        const detail::CancelRef keep = child;
        StateOf(keep)->Cancel();
    }
};

CancellationTokenSource::CancellationTokenSource() : state_(new CancelState) {}
CancellationTokenSource::~CancellationTokenSource() {
    FreeLinks();
}
CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : state_(std::move(other.state_)), links_(std::exchange(other.links_, nullptr)) {}
CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        FreeLinks();
        state_ = std::move(other.state_);
        links_ = std::exchange(other.links_, nullptr);
    }
    return *this;
}

void CancellationTokenSource::FreeLinks() noexcept {
    // Each link unlinks itself from its parent as it goes.
    while (Link* link = links_) {
        links_ = link->next;
        delete link;
    }
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
    return CreateLinkedTokenSource(std::span<const CancellationToken>(tokens.begin(), tokens.size()));
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::span<const CancellationToken> tokens) {
    CancellationTokenSource source;
    for (const CancellationToken& token : tokens) {
        if (!token.CanBeCanceled()) continue;
        auto* link = new Link;
        link->child = source.state_;
        link->next = source.links_;
        source.links_ = link;
        token.Register(*link);
    }
    return source;
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_ && StateOf(state_)->canceled;
}

void CancellationTokenSource::Cancel() {
    // A callback may free this source; the state stays alive until every hook has run.
    if (const detail::CancelRef state = state_) StateOf(state)->Cancel();
}

}  // namespace engine
