/*
 * Forwards the flag from core/DeveloperBuild.h, so callers need not include that header.
 */
#include "startup/DeveloperBuild.h"

#include "core/DeveloperBuild.h"

bool IsDeveloperBuild() {
    return kDeveloperBuild;
}
