#include "startup/DeveloperBuild.h"

bool IsDeveloperBuild() {
    return KORVO_DEVELOPER_BUILD != 0;
}
