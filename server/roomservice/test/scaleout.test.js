// Two room-service processes on one Redis serve as one service: a room created through one may be
// placed on the other, whose address its seat names; a seat is taken only where its room lives;
// each process's lobby lists the rooms of both, and their changes. Debian's redis-server runs the
// Redis: without it these tests fail naming the program.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const path = require('node:path');
const wire = require('../src/wire');
const { startBackend, startRoomService, startRedis, login } = require('./support/services');
const { TestClient } = require('./support/client');

const lobbyKeys = ['lkq'];
const properties = { lkq: wire.intValue(10003).toString('base64') };

const servers = { redis: null, backend: null, a: null, b: null, users: [] };

before(async () => {
  servers.redis = await startRedis();
  servers.backend = await startBackend();
  servers.a = await startRoomService(servers.backend.sessionUrl, ['--redis', servers.redis.url]);
  servers.b = await startRoomService(servers.backend.sessionUrl, ['--redis', servers.redis.url]);
  for (let i = 0; i < 2; i++) servers.users.push(await login(servers.backend, `scaleout-test-device-${process.pid}-${i}`));
});

after(async () => {
  for (const server of [servers.a, servers.b, servers.backend, servers.redis]) if (server) await server.stop();
});

const address = (service) => `127.0.0.1:${service.port}`;

// A seat of a new room made through `through`, on the process at `wanted`: the service places
// each new room on the process with the fewest, whose counts reach Redis at most once a second,
// so a few creations a second apart reach either.
async function createOn(through, roomName, options, wanted) {
  const client = new TestClient(through.port, servers.users[0]);
  for (let attempt = 0; attempt < 4; attempt++) {
    if (attempt > 0) await new Promise((resolve) => setTimeout(resolve, 1200));
    const seat = await client.matchmake('create', roomName, options);
    assert.ok(seat.room, JSON.stringify(seat));
    if (seat.room.publicAddress === wanted) return seat;
  }
  throw new Error(`no ${roomName} room was placed on ${wanted}`);
}

test('a room made through one process lives on the other, its seat taken only there, listed by both', async () => {
  const seat = await createOn(servers.a, 'korvo', { lobbyKeys, properties }, address(servers.b));
  assert.equal(seat.room.publicAddress, address(servers.b));

  const astray = new TestClient(servers.a.port, servers.users[0]);
  await assert.rejects(astray.open(seat, address(servers.a)), { code: 4002 });
  const host = new TestClient(servers.a.port, servers.users[0]);
  await host.open(seat);
  await host.next('j');

  const lobbySeat = await createOn(servers.a, 'lobby', {}, address(servers.a));
  const lobby = new TestClient(servers.a.port, servers.users[1]);
  await lobby.open(lobbySeat);
  const rooms = (await lobby.next('rooms')).body;
  const listed = rooms.find((room) => room.roomId === host.roomId);
  assert.ok(listed, `A's lobby lists B's room: ${JSON.stringify(rooms)}`);
  assert.deepEqual(listed.metadata, { lkq: 10003 });

  host.leave();
  await lobby.next('-', (m) => m.body === host.roomId);
  lobby.close();
});

test('a Redis that does not answer ends the service within 5 s with exit 1 naming it', async () => {
  const url = 'redis://127.0.0.1:1';
  const started = Date.now();
  const child = spawn(process.execPath, [path.join(__dirname, '../src/main.js'), '--session-url',
    servers.backend.sessionUrl, '--redis', url], { stdio: ['ignore', 'pipe', 'pipe'] });
  let errors = '';
  child.stderr.on('data', (chunk) => { errors += chunk; });
  const code = await new Promise((resolve) => child.on('exit', resolve));
  assert.equal(code, 1);
  assert.ok(Date.now() - started < 5000);
  assert.match(errors, /the Redis at redis:\/\/127\.0\.0\.1:1 does not answer/);
});
