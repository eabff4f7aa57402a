#pragma once
// Whether this build is a developer build (every build type but Release): developer options and
// preferences exist only there.
#ifndef KORVO_DEVELOPER_BUILD
#define KORVO_DEVELOPER_BUILD 0
#endif

inline constexpr bool kDeveloperBuild = KORVO_DEVELOPER_BUILD != 0;
