// Reads one room message off the wire: its type and its content. The framework's own reader
// closes the connection on content it cannot decode, and lets a broken type escape it; here any
// frame either reads or throws, and the room answers a refusal.
import { unpack } from '@colyseus/msgpackr';
import { decode } from '@colyseus/schema';
import { Protocol } from '@colyseus/core';

/** Whether a frame carries a room message (the others are the framework's own). */
export const estMessage = (trame) => trame[0] === Protocol.ROOM_DATA || trame[0] === Protocol.ROOM_DATA_BYTES;

/** { type, contenu } of a room message; throws on a frame that does not read. */
export function lireTrame(trame) {
  const it = { offset: 1 };
  if (trame.byteLength < 2) throw new Error('trame vide');
  const type = decode.stringCheck(trame, it) ? decode.string(trame, it) : decode.number(trame, it);
  if (it.offset > trame.byteLength) throw new Error('trame tronquée');
  if (trame[0] === Protocol.ROOM_DATA_BYTES) return { type, contenu: trame.subarray(it.offset) };
  const contenu = trame.byteLength > it.offset ? unpack(trame.subarray(it.offset)) : undefined;
  return { type, contenu };
}
