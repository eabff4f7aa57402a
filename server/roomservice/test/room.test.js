// The room "korvo" on a real room service and a real korvo-server: seats, actors and the master,
// tables and their changes, calls, the late joiner's snapshot, network objects, time and the
// refusals.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const path = require('node:path');
const wire = require('../src/wire');
const { useServices } = require('./support/services');
const { TestClient, readSnapshot, readChange, readCall } = require('./support/client');

const servers = useServices(6, 'room-test-device');

function client(user) {
  return new TestClient(servers.service.port, user);
}

// A room made by the first user with the clients of the next users joined in order; each with its snapshot.
async function room(count, options = {}) {
  const members = [];
  const host = client(servers.users[0]);
  await host.join('create', 'korvo', options);
  host.snapshot = readSnapshot((await host.next('j')).body);
  members.push(host);
  for (let i = 1; i < count; i++) {
    const member = client(servers.users[i]);
    await member.join('joinById', host.roomId);
    member.snapshot = readSnapshot((await member.next('j')).body);
    members.push(member);
  }
  return members;
}

function closeAll(members) {
  for (const member of members) member.close();
}

function table(entries) {
  return new Map(entries);
}

test('actors are numbered in join order, the creator is master and a fifth join is refused', async () => {
  const members = await room(4);
  try {
    assert.deepEqual(members.map((m) => m.snapshot.actor), [1, 2, 3, 4]);
    assert.deepEqual(members.map((m) => m.snapshot.master), [1, 1, 1, 1]);
    assert.deepEqual(members[3].snapshot.members.map((m) => m.actor), [1, 2, 3, 4]);
    const fifth = client(servers.users[4]);
    await assert.rejects(fifth.join('joinById', members[0].roomId), (error) => {
      assert.equal(error.code, 4212);
      assert.match(error.message, /^4212 : room ".*" is locked$/);
      return true;
    });
  } finally {
    closeAll(members);
  }
});

test('the master hands over to the lowest actor left when it leaves', async () => {
  const members = await room(3);
  try {
    members[0].leave();
    for (const member of members.slice(1)) {
      const out = new wire.Reader((await member.next('out')).body);
      assert.deepEqual([out.i32(), out.i32()], [1, 2]);
    }
    members[1].leave();
    const out = new wire.Reader((await members[2].next('out')).body);
    assert.deepEqual([out.i32(), out.i32()], [2, 3]);
  } finally {
    closeAll(members);
  }
});

test('a frozen master is dropped after about ten seconds and the next actor takes over', async () => {
  const host = client(servers.users[0]);
  await host.join('create', 'korvo');
  await host.next('j');
  const frozen = spawn(process.execPath, [path.join(__dirname, 'support/member.js'), String(servers.service.port), host.roomId, servers.users[1].userId],
    { stdio: ['pipe', 'pipe', 'inherit'] });
  frozen.stdin.end(servers.users[1].sessionToken);
  const guest = client(servers.users[2]);
  try {
    await new Promise((resolve, reject) => {
      frozen.stdout.on('data', (data) => { if (String(data).includes('joined 2')) resolve(); });
      frozen.on('exit', (code) => reject(new Error(`member exited with ${code}`)));
    });
    await guest.join('joinById', host.roomId);
    await guest.next('j');
    // The creator leaves: actor 2 (the process about to freeze) becomes master.
    host.leave();
    let out = new wire.Reader((await guest.next('out')).body);
    assert.deepEqual([out.i32(), out.i32()], [1, 2]);
    process.kill(frozen.pid, 'SIGSTOP');
    const frozenAt = Date.now();
    out = new wire.Reader((await guest.next('out')).body);
    const waited = Date.now() - frozenAt;
    assert.deepEqual([out.i32(), out.i32()], [2, 3]);
    assert.ok(waited >= 7000 && waited <= 14000, `handed over after ${waited} ms`);
  } finally {
    process.kill(frozen.pid, 'SIGKILL');
    host.close();
    guest.close();
  }
});

test('table changes merge per key and reach every member, the writer too, in sequence', async () => {
  const members = await room(2);
  try {
    members[1].sendFrame([
      { op: wire.Op.RoomTable, table: table([['tds', wire.intValue(3)], ['lkp', wire.stringValue('名前')]]) },
      { op: wire.Op.PlayerTable, table: table([['smid', wire.intValue(2)]]) },
      { op: wire.Op.RoomTable, table: table([['tds', wire.nullValue()]]) },
    ]);
    for (const member of members) {
      const first = readChange((await member.next('p')).body);
      const second = readChange((await member.next('p')).body);
      const third = readChange((await member.next('p')).body);
      assert.deepEqual([first.scope, first.sender, second.scope, second.sender, third.scope], [1, 2, 2, 2, 1]);
      assert.ok(first.sequence < second.sequence && second.sequence < third.sequence);
      assert.equal(wire.lobbyValue(first.table.get('lkp')), '名前');
      assert.ok(wire.isNull(third.table.get('tds')));
    }
    const late = client(servers.users[2]);
    await late.join('joinById', members[0].roomId);
    const snapshot = readSnapshot((await late.next('j')).body);
    late.close();
    assert.deepEqual([...snapshot.room.keys()], ['lkp']);
    assert.equal(snapshot.members.find((m) => m.actor === 2).table.get('smid').readInt32BE(1), 2);
  } finally {
    closeAll(members);
  }
});

test('an integer map (a player\'s skill levels) is carried to every member as it came', async () => {
  const members = await room(2);
  try {
    const levels = Buffer.from([wire.Kind.IntMap, 0, 0, 0, 1, 0, 0, 0x27, 0x10, 0, 0, 0, 3]);
    members[1].sendFrame([{ op: wire.Op.PlayerTable, table: table([['2atkS', levels]]) }]);
    const change = readChange((await members[0].next('p')).body);
    assert.deepEqual([change.scope, change.sender, Buffer.compare(change.table.get('2atkS'), levels)], [2, 2, 0]);
  } finally {
    closeAll(members);
  }
});

test('calls reach their targets; a call to the others is echoed to its sender', async () => {
  const members = await room(3);
  try {
    const argument = Buffer.from([wire.Kind.IntArray, 0, 0, 0, 1, 0, 0, 0, 7]);
    members[1].sendFrame([
      { op: wire.Op.Call, target: wire.Target.Others, viewId: 2001, name: 'RPCPlayerInfo', argument },
      { op: wire.Op.Call, target: wire.Target.Master, viewId: 2001, name: 'RPCBurstDamageInfos', argument },
      { op: wire.Op.Call, target: wire.Target.All, viewId: 2001, name: 'RPCExpMannet', argument: Buffer.alloc(0) },
    ]);
    const others = await Promise.all([members[0], members[2]].map(async (m) => readCall((await m.next('c')).body)));
    for (const call of others) assert.deepEqual([call.sender, call.viewId, call.name, Buffer.compare(call.argument, argument)], [2, 2001, 'RPCPlayerInfo', 0]);
    const echo = readCall((await members[1].next('ce')).body);
    assert.equal(echo.name, 'RPCPlayerInfo');
    assert.equal(echo.sequence, others[0].sequence);
    assert.equal(readCall((await members[0].next('c')).body).name, 'RPCBurstDamageInfos');
    assert.equal(readCall((await members[1].next('ce')).body).name, 'RPCBurstDamageInfos');
    for (const member of members) assert.equal(readCall((await member.next('c')).body).name, 'RPCExpMannet');
    assert.equal(members[2].taken('c').length, 0, 'the burst went to the master only');
  } finally {
    closeAll(members);
  }
});

test('a late joiner gets the objects alive; an object goes with its owner', async () => {
  const members = await room(2);
  try {
    members[0].sendFrame([{ op: wire.Op.Instantiate, viewId: 1001, path: 'Manager/RPCManager' }]);
    members[1].sendFrame([{ op: wire.Op.Instantiate, viewId: 2001, path: 'Manager/RPCManager' }]);
    await members[0].next('o', (m) => m.body.readInt32BE(4) === 2001);
    const late = client(servers.users[2]);
    await late.join('joinById', members[0].roomId);
    const snapshot = readSnapshot((await late.next('j')).body);
    assert.deepEqual(snapshot.objects, [{ owner: 1, viewId: 1001, path: 'Manager/RPCManager' }, { owner: 2, viewId: 2001, path: 'Manager/RPCManager' }]);
    members[1].leave();
    assert.equal((await late.next('x')).body.readInt32BE(0), 2001);
    const later = client(servers.users[3]);
    await later.join('joinById', members[0].roomId);
    assert.deepEqual(readSnapshot((await later.next('j')).body).objects.map((o) => o.viewId), [1001]);
    late.close();
    later.close();
  } finally {
    closeAll(members);
  }
});

test('broken frames and unknown messages are answered with an error to their sender only', async () => {
  const members = await room(2);
  try {
    const cases = [
      [Buffer.from([9]), /operation 9 is unknown/],
      [Buffer.from([wire.Op.RoomTable, 0, 1, 2, 0x61, 0x62]), /value of "ab" needs 4 bytes/],
      [Buffer.from([wire.Op.RoomTable, 0, 1, 1, 0x61, 0, 0, 0, 2, wire.Kind.Int, 1]), /integer "a" is not 4 bytes/],
      [Buffer.from([wire.Op.RoomTable, 0, 1, 1, 0x61, 0, 0, 0, 1, 42]), /unknown kind 42/],
      [Buffer.from([wire.Op.Call, 5, 0, 0, 0, 1, 1, 0x61, 0, 0, 0, 0]), /call target 5 is unknown/],
    ];
    for (const [body, expected] of cases) {
      members[1].send('f', body);
      const error = await members[1].next('error');
      assert.equal(error.errorCode, 4217);
      assert.match(error.text, expected);
    }
    members[1].send('nonsense', Buffer.from([1, 2, 3]));
    assert.match((await members[1].next('error')).text, /unknown message "nonsense"/);
    // A good frame after the broken ones still goes through, and the room table is untouched.
    members[1].sendFrame([{ op: wire.Op.RoomTable, table: table([['ok', wire.intValue(1)]]) }]);
    assert.deepEqual([...readChange((await members[0].next('p')).body).table.keys()], ['ok']);
    assert.equal(members[0].taken('error').length, 0);
  } finally {
    closeAll(members);
  }
});

test('time requests come back with their token and the server time; heartbeats follow', async () => {
  const members = await room(1);
  try {
    members[0].send('t', Buffer.from([0, 0, 0, 42]));
    const reply = new wire.Reader((await members[0].next('t')).body);
    assert.equal(reply.u32(), 42);
    assert.ok(Math.abs(reply.i32() - (Date.now() % 2147483648)) < 5000);
    await members[0].next('h');
  } finally {
    closeAll(members);
  }
});

test('a closed room takes no one; reopened it does, and the open flag reaches the joiner', async () => {
  const members = await room(1);
  try {
    members[0].sendFrame([{ op: wire.Op.Open, open: false }]);
    await members[0].next('open');
    await assert.rejects(client(servers.users[1]).join('joinById', members[0].roomId), /4212 : room ".*" is locked/);
    members[0].sendFrame([{ op: wire.Op.Open, open: true }]);
    await members[0].next('open');
    const joiner = client(servers.users[1]);
    await joiner.join('joinById', members[0].roomId);
    assert.equal(readSnapshot((await joiner.next('j')).body).open, true);
    joiner.close();
  } finally {
    closeAll(members);
  }
});
