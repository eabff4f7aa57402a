// A room-service client for the tests, speaking Colyseus' protocol: the seat reservation over
// HTTP, then the room's WebSocket ([10] handshake and its ack, [17] byte messages, [13] lobby
// messages in msgpack, [11] errors, [12] leave).
'use strict';

const WebSocket = require('ws');
const { unpack } = require('@colyseus/msgpackr');
const wire = require('../../src/wire');

const WaitMs = 15000;

// Reads a string or number of Colyseus' type encoding (msgpack heads, little-endian lengths and
// numbers) at offset: [value, next offset].
function readPacked(buffer, offset) {
  const head = buffer[offset];
  if (head >= 0xa0 && head <= 0xbf) return [buffer.toString('utf8', offset + 1, offset + 1 + (head & 0x1f)), offset + 1 + (head & 0x1f)];
  if (head === 0xd9) return [buffer.toString('utf8', offset + 2, offset + 2 + buffer[offset + 1]), offset + 2 + buffer[offset + 1]];
  if (head === 0xda) { const n = buffer.readUInt16LE(offset + 1); return [buffer.toString('utf8', offset + 3, offset + 3 + n), offset + 3 + n]; }
  if (head <= 0x7f) return [head, offset + 1];
  if (head === 0xcc) return [buffer[offset + 1], offset + 2];
  if (head === 0xcd) return [buffer.readUInt16LE(offset + 1), offset + 3];
  if (head === 0xce) return [buffer.readUInt32LE(offset + 1), offset + 5];
  throw new Error(`unexpected msgpack head ${head}`);
}

function packString(text) {
  const raw = Buffer.from(text, 'utf8');
  return Buffer.concat([Buffer.from([0xa0 | raw.length]), raw]);
}

class TestClient {
  constructor(port, credentials) {
    this.port = port;
    this.credentials = credentials;
    this.messages = [];
    this.waiters = [];
    this.closed = null;
  }

  async matchmake(method, roomName, options = {}) {
    const headers = { 'Content-Type': 'application/json' };
    if (this.credentials) headers.Authorization = `Bearer ${this.credentials.sessionToken}`;
    const body = { ...options };
    if (this.credentials) body.userId = this.credentials.userId;
    const response = await fetch(`http://127.0.0.1:${this.port}/matchmake/${method}/${roomName}`, {
      method: 'POST', headers, body: JSON.stringify(body),
    });
    return response.json();
  }

  // Reserves a seat and opens the room's socket; resolves once the handshake is acknowledged.
  async join(method, roomName, options) {
    const seat = await this.matchmake(method, roomName, options);
    if (!seat.room) {
      const error = new Error(`${seat.code} : ${seat.error}`);
      error.code = seat.code;
      throw error;
    }
    await this.open(seat);
    return seat;
  }

  // Opens the seat's room socket where the seat names (its publicAddress, else this client's
  // service), or at authority ("host:port"); resolves once the handshake is acknowledged, rejects
  // with the close code when the service refuses the seat.
  async open(seat, authority = seat.room.publicAddress || `127.0.0.1:${this.port}`) {
    this.roomId = seat.room.roomId;
    const socket = new WebSocket(`ws://${authority}/${seat.room.processId}/${seat.room.roomId}?sessionId=${seat.sessionId}`);
    this.socket = socket;
    socket.binaryType = 'nodebuffer';
    await new Promise((resolve, reject) => {
      socket.once('error', reject);
      socket.on('close', (code) => {
        this.closed = code;
        this.wake();
        if (!this.handshake) {
          const error = new Error(`the seat was refused with ${code}`);
          error.code = code;
          reject(error);
        }
      });
      socket.on('message', (data) => {
        const buffer = Buffer.from(data);
        if (buffer[0] === 10 && !this.handshake) {
          let offset = 1;
          const tokenLength = buffer[offset++];
          offset += tokenLength;
          const serializerLength = buffer[offset++];
          this.handshake = { serializer: buffer.toString('utf8', offset, offset + serializerLength) };
          socket.send(Buffer.from([10]));
          resolve();
          return;
        }
        this.receive(buffer);
      });
    });
  }

  receive(buffer) {
    const code = buffer[0];
    if (code === 17 || code === 13) {
      const [type, offset] = readPacked(buffer, 1);
      const rest = buffer.subarray(offset);
      this.push({ code, type, body: code === 13 ? (rest.length ? unpack(rest) : undefined) : Buffer.from(rest) });
    } else if (code === 11) {
      const [errorCode, offset] = readPacked(buffer, 1);
      const [text] = readPacked(buffer, offset);
      this.push({ code, type: 'error', errorCode, text });
    }
  }

  push(message) {
    this.messages.push(message);
    this.wake();
  }

  wake() {
    for (const waiter of this.waiters.splice(0)) waiter();
  }

  // The first message not yet taken of the type that satisfies accept, within the ceiling.
  async next(type, accept = () => true) {
    const deadline = Date.now() + WaitMs;
    for (;;) {
      const index = this.messages.findIndex((m) => m.type === type && accept(m));
      if (index !== -1) return this.messages.splice(index, 1)[0];
      if (this.closed !== null) throw new Error(`closed (${this.closed}) before a "${type}" message came`);
      const left = deadline - Date.now();
      if (left <= 0) throw new Error(`no "${type}" message within ${WaitMs} ms`);
      await new Promise((resolve) => {
        const timer = setTimeout(resolve, left);
        this.waiters.push(() => { clearTimeout(timer); resolve(); });
      });
    }
  }

  taken(type) { return this.messages.filter((m) => m.type === type); }

  send(type, body) {
    this.socket.send(Buffer.concat([Buffer.from([17]), packString(type), body]));
  }

  // One frame message of operations: [{op, ...}].
  sendFrame(ops) {
    const writer = new wire.Writer();
    for (const op of ops) {
      writer.u8(op.op);
      if (op.op === wire.Op.RoomTable || op.op === wire.Op.PlayerTable) wire.writeTable(writer, op.table);
      else if (op.op === wire.Op.Call) writer.u8(op.target).i32(op.viewId).text(op.name).u32(op.argument.length).raw(op.argument);
      else if (op.op === wire.Op.Instantiate) writer.i32(op.viewId).text(op.path);
      else if (op.op === wire.Op.Open) writer.u8(op.open ? 1 : 0);
    }
    this.send('f', writer.buffer());
  }

  async waitClosed() {
    const deadline = Date.now() + WaitMs;
    while (this.closed === null) {
      if (Date.now() > deadline) throw new Error('the socket did not close');
      await new Promise((resolve) => { const t = setTimeout(resolve, 50); this.waiters.push(() => { clearTimeout(t); resolve(); }); });
    }
    return this.closed;
  }

  leave() {
    if (this.socket && this.closed === null) this.socket.send(Buffer.from([12]));
  }

  close() {
    if (this.socket) this.socket.terminate();
  }
}

// The body readers of the service's messages.
function readSnapshot(body) {
  const r = new wire.Reader(body);
  const snapshot = { actor: r.i32(), master: r.i32(), time: r.i32(), open: r.u8() === 1, members: [], objects: [] };
  const count = r.u16();
  for (let i = 0; i < count; i++) snapshot.members.push({ actor: r.i32(), table: wire.readTable(r) });
  snapshot.room = wire.readTable(r);
  const objects = r.u16();
  for (let i = 0; i < objects; i++) snapshot.objects.push({ owner: r.i32(), viewId: r.i32(), path: r.text() });
  return snapshot;
}

function readChange(body) {
  const r = new wire.Reader(body);
  return { scope: r.u8(), sender: r.i32(), time: r.i32(), sequence: r.u32(), table: wire.readTable(r) };
}

function readCall(body) {
  const r = new wire.Reader(body);
  const call = { sender: r.i32(), time: r.i32(), sequence: r.u32(), viewId: r.i32(), name: r.text() };
  call.argument = r.bytes(r.u32());
  return call;
}

module.exports = { TestClient, readSnapshot, readChange, readCall };
