// korvo-roomservice: the real-time room service of korvo's co-op battles.
//   node src/main.js --session-url URL [--port N] [--host H]
// --session-url is korvo-server's POST /roomservice/session (e.g.
// http://127.0.0.1:8091/roomservice/session), which checks every join's user id and session token.
// --port 0 (the default) takes a free port. Prints "roomservice listening on HOST:PORT" once
// serving; runs until SIGINT or SIGTERM.
'use strict';

const { Server, LobbyRoom } = require('@colyseus/core');
const { WebSocketTransport } = require('@colyseus/ws-transport');
const { KorvoRoom } = require('./KorvoRoom');
const { makeSessionCheck } = require('./auth');

// A client that has not answered 9 pings a second apart is dropped, so a frozen device leaves its
// room (and hands the master over) after about 10 s.
const PingIntervalMs = 1000;
const PingMaxRetries = 9;
const MaxPayloadBytes = 64 * 1024;

function parseArguments(argv) {
  const options = { port: 0, host: '127.0.0.1', sessionUrl: '' };
  for (let i = 0; i < argv.length; i++) {
    const name = argv[i];
    const value = argv[i + 1];
    if (value === undefined) throw new Error(`${name} needs a value`);
    if (name === '--port') {
      options.port = Number(value);
      if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535) throw new Error(`--port ${value} is no port`);
    } else if (name === '--host') {
      options.host = value;
    } else if (name === '--session-url') {
      if (!/^https?:\/\//.test(value)) throw new Error(`--session-url ${value} is no http address`);
      options.sessionUrl = value;
    } else {
      throw new Error(`unknown option ${name}`);
    }
    i++;
  }
  if (!options.sessionUrl) throw new Error('--session-url is required');
  return options;
}

async function start(options) {
  const onAuth = makeSessionCheck(options.sessionUrl);
  class Lobby extends LobbyRoom {}
  Lobby.onAuth = onAuth;
  class Korvo extends KorvoRoom {}
  Korvo.onAuth = onAuth;

  const transport = new WebSocketTransport({
    pingInterval: PingIntervalMs,
    pingMaxRetries: PingMaxRetries,
    maxPayload: MaxPayloadBytes,
  });
  const server = new Server({ transport, greet: false });
  server.define('lobby', Lobby);
  server.define('korvo', Korvo).enableRealtimeListing();
  await server.listen(options.port, options.host);
  return { server, port: transport.server.address().port };
}

if (require.main === module) {
  let options;
  try {
    options = parseArguments(process.argv.slice(2));
  } catch (error) {
    console.error(`korvo-roomservice: ${error.message}`);
    console.error('usage: node src/main.js --session-url URL [--port N] [--host H]');
    process.exit(2);
  }
  start(options).then(({ port }) => {
    console.log(`roomservice listening on ${options.host}:${port}`);
  }).catch((error) => {
    console.error(`korvo-roomservice: ${error.message}`);
    process.exit(1);
  });
}

module.exports = { start, parseArguments };
