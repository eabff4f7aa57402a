#pragma once
// Whether this build is a developer build: developer options and preferences exist only there.
// Builds given to players are configured with -DKORVO_DEVELOPER_BUILD=OFF.
#ifndef KORVO_DEVELOPER_BUILD
#define KORVO_DEVELOPER_BUILD 0
#endif

inline constexpr bool kDeveloperBuild = KORVO_DEVELOPER_BUILD != 0;
