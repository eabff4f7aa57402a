// The co-op room "korvo": up to four players, actor numbers in join order (never reused), the
// creator the master client and, when the master leaves, the lowest actor left. It keeps the room
// table and one table per member, merged per key (a null value deletes its key); every change goes
// to every member, the writer too, with its sender, the server time and the room's sequence
// number. A joiner gets its actor number, the master, the members with their tables, the room
// table and the network objects still alive (an object goes with its owner). The lobby keys of the
// room table are mirrored to the listing's metadata; the room's open flag is its unlocked state.
// Calls go to the other members (echoed to the sender as "ce"), to all, or to the master.
'use strict';

const { Room, ServerError, updateLobby } = require('@colyseus/core');
const wire = require('./wire');
const { serverTime } = require('./clock');

const MaxPlayers = 4;
const HeartbeatMs = 1000;
// Colyseus' code for a message the room cannot take.
const InvalidPayload = 4217;

class KorvoRoom extends Room {
  onCreate(options) {
    this.maxClients = MaxPlayers;
    this.nextActor = 1;
    this.master = 0;
    this.sequence = 0;
    // sessionId -> { actor, table, client }, in join order.
    this.members = new Map();
    this.roomTable = new Map();
    // viewId -> { owner, path }, in creation order.
    this.objects = new Map();
    this.open = true;
    this.lobbyKeys = readLobbyKeys(options);
    for (const [key, value] of readInitialProperties(options)) this.roomTable.set(key, value);
    this.setMetadata(this.lobbyMetadata());

    this.onMessage('f', (client, body) => this.onFrame(client, body));
    this.onMessage('t', (client, body) => this.onTime(client, body));
    this.onMessage('*', (client, type) => {
      client.error(InvalidPayload, `unknown message "${String(type).slice(0, 64)}"`);
    });
    this.clock.setInterval(() => {
      this.broadcast('h', new wire.Writer().i32(serverTime()).buffer());
    }, HeartbeatMs);
  }

  onJoin(client) {
    const member = { actor: this.nextActor++, table: new Map(), client };
    this.members.set(client.sessionId, member);
    if (this.master === 0) this.master = member.actor;
    client.sendBytes('j', this.snapshot(member.actor));
    this.broadcast('in', new wire.Writer().i32(member.actor).i32(serverTime()).buffer(), { except: client });
  }

  onLeave(client) {
    const member = this.members.get(client.sessionId);
    if (!member) return;
    this.members.delete(client.sessionId);
    for (const [viewId, object] of this.objects) {
      if (object.owner === member.actor) {
        this.objects.delete(viewId);
        this.broadcast('x', new wire.Writer().i32(viewId).buffer());
      }
    }
    if (member.actor === this.master) {
      const actors = [...this.members.values()].map((m) => m.actor);
      this.master = actors.length > 0 ? Math.min(...actors) : 0;
    }
    this.broadcast('out', new wire.Writer().i32(member.actor).i32(this.master).i32(serverTime()).buffer());
  }

  snapshot(actor) {
    const writer = new wire.Writer().i32(actor).i32(this.master).i32(serverTime()).u8(this.open ? 1 : 0);
    writer.u16(this.members.size);
    for (const member of this.members.values()) {
      writer.i32(member.actor);
      wire.writeTable(writer, member.table);
    }
    wire.writeTable(writer, this.roomTable);
    writer.u16(this.objects.size);
    for (const [viewId, object] of this.objects) writer.i32(object.owner).i32(viewId).text(object.path);
    return writer.buffer();
  }

  // A frame message is checked whole first: a broken one changes nothing and is answered with an
  // error to its sender only.
  onFrame(client, body) {
    const member = this.members.get(client.sessionId);
    if (!member) return;
    let ops;
    try {
      ops = wire.readFrame(Buffer.from(body));
      for (const op of ops) {
        if (op.op === wire.Op.Instantiate && this.objects.has(op.viewId)) {
          throw new wire.WireError(`view ${op.viewId} is taken`);
        }
      }
    } catch (error) {
      if (!(error instanceof wire.WireError)) throw error;
      client.error(InvalidPayload, `broken frame from actor ${member.actor}: ${error.message}`);
      return;
    }
    for (const op of ops) this.apply(member, op);
  }

  apply(member, op) {
    switch (op.op) {
      case wire.Op.RoomTable:
        merge(this.roomTable, op.table);
        this.broadcastChange(1, member.actor, op.table);
        if ([...op.table.keys()].some((key) => this.lobbyKeys.includes(key))) this.mirrorLobbyKeys();
        break;
      case wire.Op.PlayerTable:
        merge(member.table, op.table);
        this.broadcastChange(2, member.actor, op.table);
        break;
      case wire.Op.Call:
        this.call(member, op);
        break;
      case wire.Op.Instantiate: {
        this.objects.set(op.viewId, { owner: member.actor, path: op.path });
        this.broadcast('o', new wire.Writer().i32(member.actor).i32(op.viewId).text(op.path).buffer());
        break;
      }
      case wire.Op.Open:
        this.open = op.open;
        if (op.open) this.unlock(); else this.lock();
        this.broadcast('open', new wire.Writer().u8(op.open ? 1 : 0).buffer());
        break;
    }
  }

  broadcastChange(scope, sender, table) {
    const writer = new wire.Writer().u8(scope).i32(sender).i32(serverTime()).u32(++this.sequence);
    this.broadcast('p', wire.writeTable(writer, table).buffer());
  }

  call(member, op) {
    const body = new wire.Writer().i32(member.actor).i32(serverTime()).u32(++this.sequence)
      .i32(op.viewId).text(op.name).u32(op.argument.length).raw(op.argument).buffer();
    const others = [...this.members.values()].filter((m) => m !== member);
    let receivers;
    if (op.target === wire.Target.All) receivers = [...this.members.values()];
    else if (op.target === wire.Target.Master) receivers = [...this.members.values()].filter((m) => m.actor === this.master);
    else receivers = others;
    for (const receiver of receivers) receiver.client.sendBytes('c', body);
    if (!receivers.includes(member)) member.client.sendBytes('ce', body);
  }

  // A time request carries the client's 4-byte token, which comes back with the server time.
  onTime(client, body) {
    const bytes = Buffer.from(body);
    if (bytes.length !== 4) {
      client.error(InvalidPayload, `a time request holds ${bytes.length} bytes, not 4`);
      return;
    }
    client.sendBytes('t', new wire.Writer().raw(bytes).i32(serverTime()).buffer());
  }

  // The listing's metadata changes without an event of its own: the lobby is told here.
  async mirrorLobbyKeys() {
    await this.setMetadata(this.lobbyMetadata());
    updateLobby(this);
  }

  lobbyMetadata() {
    const metadata = {};
    for (const key of this.lobbyKeys) {
      const value = this.roomTable.get(key);
      const shown = value ? wire.lobbyValue(value) : undefined;
      metadata[key] = shown === undefined ? null : shown;
    }
    return metadata;
  }
}

function merge(into, update) {
  for (const [key, value] of update) {
    if (wire.isNull(value)) into.delete(key); else into.set(key, value);
  }
}

function readLobbyKeys(options) {
  const keys = options && options.lobbyKeys;
  if (keys === undefined) return [];
  if (!Array.isArray(keys) || keys.length > 32 || !keys.every((k) => typeof k === 'string' && k.length > 0 && k.length <= 64)) {
    throw new ServerError(InvalidPayload, 'lobbyKeys must be at most 32 texts');
  }
  return keys;
}

// Initial properties: key -> base64 of the value bytes.
function readInitialProperties(options) {
  const properties = options && options.properties;
  if (properties === undefined) return new Map();
  if (typeof properties !== 'object' || properties === null || Array.isArray(properties)) {
    throw new ServerError(InvalidPayload, 'properties must be an object of base64 values');
  }
  const writer = new wire.Writer();
  const entries = Object.entries(properties);
  writer.u16(entries.length);
  try {
    for (const [key, encoded] of entries) {
      if (typeof encoded !== 'string') throw new wire.WireError(`property "${key}" is not base64 text`);
      const value = Buffer.from(encoded, 'base64');
      writer.text(key).u32(value.length).raw(value);
    }
    return wire.readTable(new wire.Reader(writer.buffer()));
  } catch (error) {
    if (error instanceof wire.WireError) throw new ServerError(InvalidPayload, error.message);
    throw error;
  }
}

module.exports = { KorvoRoom, MaxPlayers, InvalidPayload };
