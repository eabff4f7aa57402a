#pragma once
// Developer builds (every build type but Release) show error details to the user; release builds
// keep them in the log.
bool IsDeveloperBuild();
