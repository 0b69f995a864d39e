// Who sits where: two seats by colour (0 white, 1 black), each belonging to its player by a secret
// given as he sits, whatever connection (a session) he holds now; others watch. A seat is free
// when it has no secret.
import { randomBytes, timingSafeEqual } from 'node:crypto';
import { SECRET } from './protocole.mjs';

/**
 * A seat nobody holds: its player's secret, the session he is connected by (or was, while his
 * seat waits for him), and when that wait ends (the room's monotonic clock; null: none).
 */
export const placeLibre = () => ({ secret: null, session: null, fin: null });

/** A seat's secret: 128 random bits from the system's generator, URL-safe (22 characters). */
export const nouveauSecret = () => randomBytes(16).toString('base64url');

/** The secret a join carries, when it has the form of one; else null. */
export function lireSecret(options) {
  const secret = options !== null && typeof options === 'object' ? options.secret : undefined;
  return typeof secret === 'string' && SECRET.test(secret) ? secret : null;
}

/** The seat a newcomer takes: the one asked for when free, else the first free, else -1. */
export function siegeLibre(places, campVoulu = -1) {
  if (campVoulu >= 0 && places[campVoulu].secret === null) return campVoulu;
  return places.findIndex((p) => p.secret === null);
}

/** The seat of a session, -1 for a spectator. */
export function campDe(places, sessionId) {
  return places.findIndex((p) => p.session !== null && p.session === sessionId);
}

/** The seat whose secret this is (compared in constant time), -1 for none. */
export function campDuSecret(places, secret) {
  if (secret === null) return -1;
  const octets = Buffer.from(secret);
  return places.findIndex((p) => p.secret !== null && timingSafeEqual(Buffer.from(p.secret), octets));
}
