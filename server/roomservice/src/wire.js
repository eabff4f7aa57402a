// The byte forms the room service shares with the client (the bodies of Colyseus' byte messages,
// [17][type][body]). Numbers are big-endian. A value is a kind byte and the client's record bytes:
// the service reads only the kinds it mirrors to the lobby (integer, string) and the null kind,
// which deletes its key; every other kind is carried as it came.
'use strict';

const Kind = Object.freeze({ Null: 0, Int: 1, String: 2, IntArray: 3, ByteArray: 4, IntMap: 5 });
// Record codes of the client's serializer: a single record of code c is kind c, an array of them
// kind c + RecordArrayOffset.
const FirstRecordCode = 65;
const LastRecordCode = 83;
const RecordArrayOffset = 128;

function knownKind(kind) {
  return kind <= Kind.IntMap ||
    (kind >= FirstRecordCode && kind <= LastRecordCode) ||
    (kind >= FirstRecordCode + RecordArrayOffset && kind <= LastRecordCode + RecordArrayOffset);
}

// Operations of a frame message "f", in the order the client wrote them.
const Op = Object.freeze({ RoomTable: 1, PlayerTable: 2, Call: 3, Instantiate: 4, Open: 5 });
const Target = Object.freeze({ Others: 0, All: 1, Master: 2 });

class WireError extends Error {}

class Reader {
  constructor(buffer) {
    this.buffer = buffer;
    this.offset = 0;
  }
  need(count, what) {
    if (this.offset + count > this.buffer.length) {
      throw new WireError(`${what} needs ${count} bytes at offset ${this.offset}, ${this.buffer.length - this.offset} left`);
    }
  }
  u8(what) { this.need(1, what); return this.buffer[this.offset++]; }
  u16(what) { this.need(2, what); const v = this.buffer.readUInt16BE(this.offset); this.offset += 2; return v; }
  u32(what) { this.need(4, what); const v = this.buffer.readUInt32BE(this.offset); this.offset += 4; return v; }
  i32(what) { this.need(4, what); const v = this.buffer.readInt32BE(this.offset); this.offset += 4; return v; }
  bytes(count, what) {
    this.need(count, what);
    const part = this.buffer.subarray(this.offset, this.offset + count);
    this.offset += count;
    return part;
  }
  // A short text: one length byte, then UTF-8 that must decode.
  text(what) {
    const length = this.u8(what);
    const raw = this.bytes(length, what);
    const text = raw.toString('utf8');
    if (!Buffer.from(text, 'utf8').equals(raw)) throw new WireError(`${what} is not UTF-8`);
    return text;
  }
  done() { return this.offset >= this.buffer.length; }
}

class Writer {
  constructor() { this.parts = []; }
  u8(v) { this.parts.push(Buffer.from([v])); return this; }
  u16(v) { const b = Buffer.alloc(2); b.writeUInt16BE(v); this.parts.push(b); return this; }
  u32(v) { const b = Buffer.alloc(4); b.writeUInt32BE(v >>> 0); this.parts.push(b); return this; }
  i32(v) { const b = Buffer.alloc(4); b.writeInt32BE(v | 0); this.parts.push(b); return this; }
  raw(buffer) { this.parts.push(buffer); return this; }
  text(text) {
    const raw = Buffer.from(text, 'utf8');
    if (raw.length > 255) throw new WireError(`text "${text.slice(0, 32)}" is longer than 255 bytes`);
    return this.u8(raw.length).raw(raw);
  }
  buffer() { return Buffer.concat(this.parts); }
}

// A table: [u16 count] then [text key][u32 length][value] per entry. Keys keep the order written;
// a key written twice keeps its last value.
function readTable(reader) {
  const count = reader.u16('table count');
  const table = new Map();
  for (let i = 0; i < count; i++) {
    const key = reader.text('table key');
    if (key.length === 0) throw new WireError('a table key is empty');
    const length = reader.u32(`value of "${key}"`);
    if (length < 1) throw new WireError(`value of "${key}" has no kind byte`);
    const value = reader.bytes(length, `value of "${key}"`);
    if (!knownKind(value[0])) throw new WireError(`value of "${key}" has the unknown kind ${value[0]}`);
    checkMirroredValue(key, value);
    table.set(key, Buffer.from(value));
  }
  return table;
}

function writeTable(writer, table) {
  writer.u16(table.size);
  for (const [key, value] of table) writer.text(key).u32(value.length).raw(value);
  return writer;
}

function isNull(value) { return value[0] === Kind.Null; }

// The integer and string kinds must have exactly their form, as the lobby reads them.
function checkMirroredValue(key, value) {
  if (value[0] === Kind.Int && value.length !== 5) throw new WireError(`integer "${key}" is not 4 bytes`);
  if (value[0] === Kind.String) {
    if (value.length < 5) throw new WireError(`string "${key}" has no count`);
    const count = value.readInt32BE(1);
    if (Math.max(count, 0) !== value.length - 5) throw new WireError(`string "${key}" does not hold its count`);
  }
}

// The lobby form of a value: a number, a text, or undefined for kinds the lobby does not show.
function lobbyValue(value) {
  if (value[0] === Kind.Int) return value.readInt32BE(1);
  if (value[0] === Kind.String) {
    // The client's strings are their UTF-8 bytes in reverse order.
    return Buffer.from(value.subarray(5)).reverse().toString('utf8');
  }
  return undefined;
}

function intValue(v) { return new Writer().u8(Kind.Int).i32(v).buffer(); }
function stringValue(text) {
  const raw = Buffer.from(text, 'utf8');
  return new Writer().u8(Kind.String).i32(raw.length).raw(Buffer.from(raw).reverse()).buffer();
}
function nullValue() { return Buffer.from([Kind.Null]); }

// The operations of a frame message, checked whole before any is applied.
function readFrame(body) {
  const reader = new Reader(body);
  const ops = [];
  while (!reader.done()) {
    const op = reader.u8('operation');
    switch (op) {
      case Op.RoomTable:
      case Op.PlayerTable:
        ops.push({ op, table: readTable(reader) });
        break;
      case Op.Call: {
        const target = reader.u8('call target');
        if (target > Target.Master) throw new WireError(`call target ${target} is unknown`);
        const viewId = reader.i32('call view');
        const name = reader.text('call name');
        if (name.length === 0) throw new WireError('a call has no name');
        const length = reader.u32(`argument of "${name}"`);
        const argument = Buffer.from(reader.bytes(length, `argument of "${name}"`));
        if (length > 0 && !knownKind(argument[0])) throw new WireError(`argument of "${name}" has the unknown kind ${argument[0]}`);
        ops.push({ op, target, viewId, name, argument });
        break;
      }
      case Op.Instantiate: {
        const viewId = reader.i32('object view');
        const path = reader.text('object path');
        if (path.length === 0) throw new WireError('an object has no path');
        ops.push({ op, viewId, path });
        break;
      }
      case Op.Open: {
        const open = reader.u8('open flag');
        if (open > 1) throw new WireError(`open flag ${open} is not 0 or 1`);
        ops.push({ op, open: open === 1 });
        break;
      }
      default:
        throw new WireError(`operation ${op} is unknown`);
    }
  }
  return ops;
}

module.exports = {
  Kind, Op, Target, WireError, Reader, Writer,
  readTable, writeTable, readFrame, isNull, lobbyValue, intValue, stringValue, nullValue,
};
