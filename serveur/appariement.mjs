// Two players the queue paired, handed to the game room it opens for them. What the room is (its
// time control, the tokens that seat each colour's player) goes through the framework's presence,
// shared by every process, under a key only the queue knows: a request naming a key of its own
// opens nothing, and no client can make a room listed for watchers.
import { nouveauSecret, lireSecret } from './sieges.mjs';
import { refusDuClient } from './adaptateur.mjs';

const CLE = (cle) => `zerodovez:appariement:${cle}`;
const DUREE = 60;  // seconds the pairing waits in the presence for its room to be opened

/** Writes a pairing (the control, each colour's token); resolves to the key the room is opened with. */
export async function ecrireAppariement(presence, { pendule, jetons }) {
  const cle = nouveauSecret();
  await presence.setex(CLE(cle), JSON.stringify({ pendule, jetons }), DUREE);
  return cle;
}

/**
 * The pairing a room is opened for (its creation's `appariement`, read once and forgotten): null
 * when the request names none; a refusal when it names one the queue did not write.
 */
export async function lireAppariement(presence, options) {
  if (options === null || typeof options !== 'object' || !Object.hasOwn(options, 'appariement')) return null;
  const cle = lireSecret({ secret: options.appariement });
  const texte = cle === null ? null : await presence.get(CLE(cle));
  if (!texte) throw refusDuClient('Cette partie ne vient pas de la recherche d\'un adversaire.');
  await presence.del(CLE(cle));
  return JSON.parse(texte);
}
