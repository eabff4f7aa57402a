#include "engine/platform/PushMessagingService.h"

namespace engine {

std::string_view ToString(PushDependencyStatus status) {
    switch (status) {
        case PushDependencyStatus::Available:
            return "Available";
        case PushDependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case PushDependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case PushDependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case PushDependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case PushDependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case PushDependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case PushDependencyStatus::UnavailableOther:
            break;
    }
    return "UnavailableOther";
}

}  // namespace engine
