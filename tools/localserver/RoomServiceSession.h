#pragma once
// POST /roomservice/session: the room service's check of a join. The request carries the back
// end's session token as "Authorization: Bearer TOKEN" and the user id as the body
// {"userId": "..."}; the answer is 200 {"userId"} when the session is that user's, 401 when it is
// not (or the token is unknown), 400 for a body without a user id. The token is never logged.
#include <functional>
#include <mutex>
#include <string>

#include <httplib.h>

namespace localserver {

class BackendStore;

void RegisterRoomServiceSessionRoute(httplib::Server& server, BackendStore& store, std::mutex& storeMutex,
                                     std::function<void(const std::string&)> log);

}  // namespace localserver
