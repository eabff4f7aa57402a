/*
 * Chooses what to show for a critical exception by its runtime class. PopupTypeOf walks an ordered
 * table of type tests and takes the first hit, while MaintenanceTextOf tests for the maintenance
 * class on its own and hands out its notice.
 */
#include "startup/flow/CriticalExceptionPopupTable.h"

#include <array>

namespace {

// The cast also matches classes derived from E, so a row for a base class hides any later row for
// one of its subclasses.
template <class E>
bool Is(const KorvoCriticalException& exception) {
    return dynamic_cast<const E*>(&exception) != nullptr;
}

using Type = CriticalErrorPopup::PopupType;

// The array size must equal the number of rows. A spare element would compile but hold a null test
// function, which PopupTypeOf would call for an exception that no row matches.
constexpr std::array<CriticalErrorPopupRoute, 9> kRoutes = {{
    {Is<KorvoApiException>, Type::ApiError, "KorvoApiException"},
    {Is<ChangedDateException>, Type::ChangedDateError, "ChangedDateException"},
    {Is<NotAllowedApplicationVersionException>, Type::ApplicationVersion,
     "NotAllowedApplicationVersionException"},
    {Is<NotAllowedMasterDataVersionException>, Type::MasterDataVersion,
     "NotAllowedMasterDataVersionException"},
    {Is<NotAllowedRemoteAssetsVersionException>, Type::RemoteAssetsVersion,
     "NotAllowedRemoteAssetsVersionException"},
    {Is<InvalidVersionFormatException>, CriticalExceptionPopupTable::kInvalidVersionFormatType,
     "InvalidVersionFormatException"},
    {Is<KorvoPlayerBannedException>, Type::PlayerBAN, "KorvoPlayerBannedException"},
    {Is<FetchableDownloadException>, Type::FetchableDownload, "FetchableDownloadException"},
    {Is<QuestStartFailedException>, Type::Other, "QuestStartFailedException"},
}};

}  // namespace

std::span<const CriticalErrorPopupRoute> CriticalExceptionPopupTable::Routes() {
    return kRoutes;
}

std::optional<CriticalErrorPopup::PopupType> CriticalExceptionPopupTable::PopupTypeOf(
    const KorvoCriticalException* exception) {
    // The tests take a reference, so null has to be turned away before the loop.
    if (!exception) return std::nullopt;
    for (const CriticalErrorPopupRoute& route : kRoutes)
        if (route.matches(*exception)) return route.popupType;
    return std::nullopt;
}

std::optional<std::string> CriticalExceptionPopupTable::MaintenanceTextOf(
    const KorvoCriticalException* exception) {
    // A dynamic_cast of a null pointer yields null, so a missing exception ends in the empty
    // result without a check of its own.
    if (const auto* maintenance = dynamic_cast<const KorvoMaintenanceException*>(exception))
        return maintenance->MaintenanceText();
    return std::nullopt;
}
