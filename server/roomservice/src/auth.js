// The room service's authentication: every join carries the player's user id (option "userId")
// and the back end's session token as its Bearer token, and korvo-server's
// POST /roomservice/session says whether the session is that user's. The token is sent only
// there: never logged, never put in a room's options or metadata.
'use strict';

const { ServerError } = require('@colyseus/core');

const AuthFailed = 4215;
const CheckTimeoutMs = 5000;

function makeSessionCheck(sessionUrl) {
  return async function onAuth(token, options) {
    const userId = options && options.userId;
    if (typeof token !== 'string' || token.length === 0) throw new ServerError(AuthFailed, 'no session token');
    if (typeof userId !== 'string' || userId.length === 0 || userId.length > 128) {
      throw new ServerError(AuthFailed, 'no user id');
    }
    let response;
    try {
      response = await fetch(sessionUrl, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json', Authorization: `Bearer ${token}` },
        body: JSON.stringify({ userId }),
        signal: AbortSignal.timeout(CheckTimeoutMs),
      });
    } catch (error) {
      throw new ServerError(AuthFailed, `the session check did not answer (${error.name})`);
    }
    if (response.status !== 200) {
      throw new ServerError(AuthFailed, `session refused for user ${userId} (status ${response.status})`);
    }
    return { userId };
  };
}

module.exports = { makeSessionCheck, AuthFailed };
