#pragma once
// The korvo-server options of the local back end:
//   --backend-data DIR         serve the back end, its database in DIR (created on first start)
//   --backend-port N           its port; 0 (the default) takes a free one
//   --backend-key FILE         the login private key (default: the committed test key)
//   (the admin routes exist when KORVO_BACKEND_ADMIN_TOKEN names their token)
//   --backend-data-version V   the dataVersion of every answer
//   --master-data FILE         the built master-data database the rules read, opened read-only
//                              (its password: KORVO_MASTERDATA_PASSWORD, else the sample's); the
//                              back end does not start without it
//   --new-player FILE          the starter set of new players (default: the committed
//                              content/localserver/new-player.json)
//   --backend-seed N           the seed (0 .. 2^64-1) of the lotteries' generator; drawn at start
//                              without it
#include <string>
#include <string_view>

#include "BackendServer.h"

namespace localserver {

// The options with their defaults (the committed login key and starter set, the sample master
// data's password).
BackendServerOptions DefaultBackendOptions();

bool IsBackendOption(std::string_view name);

// Takes the value of a back-end option; false when the value is not valid for it.
bool ParseBackendOption(std::string_view name, const std::string& value, BackendServerOptions& options);

}  // namespace localserver
