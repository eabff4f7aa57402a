#include "engine/task/Task.h"

#include "engine/log/Debug.h"
#include "engine/task/CancellationToken.h"

namespace engine::detail {

void ReportUnobserved(const std::exception_ptr& exception) noexcept {
    if (!exception) return;
    try {
        std::rethrow_exception(exception);
    } catch (const OperationCanceledException&) {
        // A cancelled task that nobody awaits ends quietly.
    } catch (...) {
        try {
            Debug::LogException(std::current_exception());
        } catch (...) {
        }
    }
}

}  // namespace engine::detail
