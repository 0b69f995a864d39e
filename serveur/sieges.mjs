// Who sits where: two seats by colour (0 white, 1 black), each belonging to its player by a secret
// given as he sits, whatever connection (a session) he holds now; others watch. The server keeps
// only each secret's hash (its imprint), as the store does: a seat is free when it has none.
import { createHash, randomBytes, timingSafeEqual } from 'node:crypto';
import { SECRET } from './protocole.mjs';

/**
 * A seat nobody holds: its player's secret's imprint, the session he is connected by (or was, while his
 * seat waits for him), and when that wait ends (the room's monotonic clock; null: none).
 */
export const placeLibre = () => ({ empreinte: null, session: null, fin: null });

/** A secret's imprint (SHA-256, hexadecimal): 128 random bits need no slow hash. */
export const empreinteDe = (secret) => createHash('sha256').update(secret).digest('hex');

/** A seat's secret: 128 random bits from the system's generator, URL-safe (22 characters). */
export const nouveauSecret = () => randomBytes(16).toString('base64url');

/** The secret a join carries, when it has the form of one; else null. */
export function lireSecret(options) {
  const secret = options !== null && typeof options === 'object' ? options.secret : undefined;
  return typeof secret === 'string' && SECRET.test(secret) ? secret : null;
}

/** The seat a newcomer takes: the one asked for when free, else the first free, else -1. */
export function siegeLibre(places, campVoulu = -1) {
  if (campVoulu >= 0 && places[campVoulu].empreinte === null) return campVoulu;
  return places.findIndex((p) => p.empreinte === null);
}

/** The seat of a session, -1 for a spectator. */
export function campDe(places, sessionId) {
  return places.findIndex((p) => p.session !== null && p.session === sessionId);
}

/** The seat whose secret this is (its imprint compared in constant time), -1 for none. */
export function campDuSecret(places, secret) {
  if (secret === null) return -1;
  const octets = Buffer.from(empreinteDe(secret));
  return places.findIndex((p) => p.empreinte !== null && timingSafeEqual(Buffer.from(p.empreinte), octets));
}
