// The lobby and the authentication: the room list with its "+" and "-" changes and the lobby keys
// mirrored to metadata; joins without a valid session refused with 4215, the token nowhere in
// the listing or the service's log.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const wire = require('../src/wire');
const { useServices } = require('./support/services');
const { TestClient } = require('./support/client');

const servers = useServices(2, 'lobby-test-device');

const lobbyKeys = ['lkp', 'lkq', 'lkn'];
const properties = {
  lkp: wire.stringValue('ホスト').toString('base64'),
  lkq: wire.intValue(10003).toString('base64'),
  lkn: wire.intValue(1234).toString('base64'),
};

test('the lobby lists rooms live with their lobby keys as metadata', async () => {
  const lobby = new TestClient(servers.service.port, servers.users[1]);
  await lobby.join('joinOrCreate', 'lobby');
  const first = await lobby.next('rooms');
  assert.deepEqual(first.body, []);

  const host = new TestClient(servers.service.port, servers.users[0]);
  await host.join('create', 'korvo', { lobbyKeys, properties });
  await host.next('j');
  const added = await lobby.next('+');
  assert.equal(added.body[0], host.roomId);
  assert.deepEqual(added.body[1].metadata, { lkp: 'ホスト', lkq: 10003, lkn: 1234 });
  assert.equal(added.body[1].maxClients, 4);

  // A lobby key written later reaches the listing; other keys do not.
  host.sendFrame([{ op: wire.Op.RoomTable, table: new Map([['lkn', wire.intValue(-1)], ['tds', wire.intValue(5)]]) }]);
  const changed = await lobby.next('+', (m) => m.body[1].metadata.lkn === -1);
  assert.deepEqual(Object.keys(changed.body[1].metadata).sort(), ['lkn', 'lkp', 'lkq']);

  host.leave();
  const removed = await lobby.next('-');
  assert.equal(removed.body, host.roomId);
  lobby.close();
});

test('joins without a valid session are refused with 4215 and the token is never shown', async () => {
  const cases = [
    ['no token', { userId: servers.users[0].userId }],
    ['an unknown token', { userId: servers.users[0].userId, sessionToken: 'f'.repeat(64) }],
    ["another user's token", { userId: servers.users[0].userId, sessionToken: servers.users[1].sessionToken }],
    ['no user id', { userId: '', sessionToken: servers.users[0].sessionToken }],
  ];
  for (const [name, credentials] of cases) {
    const refused = new TestClient(servers.service.port, credentials.sessionToken ? credentials : null);
    const seat = await refused.matchmake('create', 'korvo', credentials.sessionToken ? {} : { userId: credentials.userId });
    assert.equal(seat.code, 4215, name);
  }
  const host = new TestClient(servers.service.port, servers.users[0]);
  await host.join('create', 'korvo', { lobbyKeys, properties });
  await host.next('j');
  const lobby = new TestClient(servers.service.port, servers.users[1]);
  await lobby.join('joinOrCreate', 'lobby');
  const listed = JSON.stringify((await lobby.next('rooms')).body);
  assert.ok(listed.includes(host.roomId));
  for (const user of servers.users) {
    assert.ok(!listed.includes(user.sessionToken), 'the listing holds no token');
    assert.ok(!servers.service.log().includes(user.sessionToken), "the service's log holds no token");
    assert.ok(!servers.backend.log().includes(user.sessionToken), "the back end's log holds no token");
  }
  host.close();
  lobby.close();
});
