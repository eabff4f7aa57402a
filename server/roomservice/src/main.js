// korvo-roomservice: the real-time room service of korvo's co-op battles.
//   node src/main.js --session-url URL [--port N] [--host H] [--redis URL]
// --session-url is korvo-server's POST /roomservice/session (e.g.
// http://127.0.0.1:8091/roomservice/session), which checks every join's user id and session token.
// --port 0 (the default) takes a free port. Prints "roomservice listening on HOST:PORT" once
// serving; runs until SIGINT or SIGTERM.
// --redis URL (redis://host:port): several processes on one Redis serve as one service. Rooms,
// seats and the lobby's listing are shared; a seat names the process of its room as
// "publicAddress" (HOST:PORT), where the client joins it. A Redis that does not answer within 4 s
// ends the process (exit 1) naming it.
'use strict';

const net = require('node:net');
const Redis = require('ioredis');
const { Server, LobbyRoom } = require('@colyseus/core');
const { WebSocketTransport } = require('@colyseus/ws-transport');
const { RedisPresence } = require('@colyseus/redis-presence');
const { RedisDriver } = require('@colyseus/redis-driver');
const { KorvoRoom } = require('./KorvoRoom');
const { makeSessionCheck } = require('./auth');

// A client that has not answered 9 pings a second apart is dropped, so a frozen device leaves its
// room (and hands the master over) after about 10 s.
const PingIntervalMs = 1000;
const PingMaxRetries = 9;
const MaxPayloadBytes = 64 * 1024;
const RedisAnswerMs = 4000;

function parseArguments(argv) {
  const options = { port: 0, host: '127.0.0.1', sessionUrl: '', redis: '' };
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
    } else if (name === '--redis') {
      if (!/^rediss?:\/\/[^\s]+$/.test(value)) throw new Error(`--redis ${value} is no redis:// address`);
      options.redis = value;
    } else {
      throw new Error(`unknown option ${name}`);
    }
    i++;
  }
  if (!options.sessionUrl) throw new Error('--session-url is required');
  return options;
}

// Resolves once the Redis at url answers a PING; rejects naming it after RedisAnswerMs or at its
// first refusal (no retries).
async function checkRedis(url) {
  const client = new Redis(url, {
    lazyConnect: true, connectTimeout: RedisAnswerMs, maxRetriesPerRequest: 0, retryStrategy: () => null,
    enableOfflineQueue: false,
  });
  client.on('error', () => {});
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`no answer within ${RedisAnswerMs} ms`)), RedisAnswerMs);
  });
  try {
    await Promise.race([client.connect().then(() => client.ping()), late]);
  } catch (error) {
    throw new Error(`the Redis at ${url} does not answer: ${error.message}`);
  } finally {
    clearTimeout(timer);
    client.disconnect();
  }
}

// A free port on host, for a process that must name its address before it listens.
function freePort(host) {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, host, () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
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
  const settings = { transport, greet: false };
  let port = options.port;
  if (options.redis) {
    await checkRedis(options.redis);
    if (port === 0) port = await freePort(options.host);
    settings.presence = new RedisPresence(options.redis);
    settings.driver = new RedisDriver(options.redis);
    settings.publicAddress = `${options.host}:${port}`;
  }
  const server = new Server(settings);
  server.define('lobby', Lobby);
  server.define('korvo', Korvo).enableRealtimeListing();
  await server.listen(port, options.host);
  return { server, port: transport.server.address().port };
}

if (require.main === module) {
  let options;
  try {
    options = parseArguments(process.argv.slice(2));
  } catch (error) {
    console.error(`korvo-roomservice: ${error.message}`);
    console.error('usage: node src/main.js --session-url URL [--port N] [--host H] [--redis URL]');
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
