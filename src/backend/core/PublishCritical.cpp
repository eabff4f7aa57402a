#include "backend/core/PublishCritical.h"

#include "core/errors/ExceptionHandler.h"
#include "core/errors/KorvoCriticalException.h"

namespace {

template <class First, class... Rest>
void PublishAs(const KorvoCriticalException& exception) {
    if (const auto* typed = dynamic_cast<const First*>(&exception)) {
        ExceptionHandler<KorvoCriticalException>::Publish(*typed);
    } else if constexpr (sizeof...(Rest) > 0) {
        PublishAs<Rest...>(exception);
    } else {
        ExceptionHandler<KorvoCriticalException>::Publish(exception);
    }
}

}  // namespace

void PublishCritical(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const KorvoCriticalException& critical) {
        PublishAs<KorvoApiException, KorvoMaintenanceException, KorvoPlayerBannedException,
                  NotAllowedApplicationVersionException, NotAllowedMasterDataVersionException,
                  NotAllowedRemoteAssetsVersionException, InvalidVersionFormatException, ChangedDateException,
                  FetchableDownloadException>(critical);
    }
}
