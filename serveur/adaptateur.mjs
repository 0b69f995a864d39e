// The server's one door into the framework's insides: what it needs of Colyseus that the public
// API does not give, written against the versions in VERSIONS and checked against them at start
// (verifierCadre), since another version may change these insides without a word (a room's
// messages read again by the framework's own reader, which closes the connection on content it
// cannot decode; a frame no longer counted; stack traces written again for every forged token).
// - the room's entry of every frame (Room._onMessage), overridden by SalleAdaptee;
// - the transport's connections (WebSocketTransport.wss) and its listener of their errors;
// - the framework's logger, and the room requests' route and answer as it writes them.
import { AsyncLocalStorage } from 'node:async_hooks';
import { Room, ClientState, ErrorCode, Protocol, ServerError, matchMaker } from '@colyseus/core';
import { Debit } from './debit.mjs';
import { estMessage, lireTrame } from './trame.mjs';
import { LIMITES_DITES, RAISONS, enMots } from './textes.mjs';
import { AVIS } from './protocole.mjs';

/** The framework's packages, at the versions whose insides this module knows. */
export const VERSIONS = Object.freeze({ '@colyseus/core': '0.16.26', '@colyseus/ws-transport': '0.16.5' });

/** Throws, naming both, when `version` of `paquet` is not the one this module was written for. */
export function verifierVersion(paquet, version) {
  if (version === VERSIONS[paquet]) return;
  throw new Error(`${paquet} ${version} est installé, mais le serveur est écrit pour ${paquet} ${VERSIONS[paquet]} `
    + `(serveur/adaptateur.mjs) : installez les versions de package-lock.json (npm ci), ou revoyez l'adaptateur.`);
}

/** At start: the framework installed is the one this module knows, else an error that says so. */
export async function verifierCadre() {
  for (const paquet of Object.keys(VERSIONS)) {
    // Its package.json by its file (the package exports only its code), read as the loader reads it.
    const fichier = new URL('../package.json', import.meta.resolve(paquet));
    const { default: { version } } = await import(fichier, { with: { type: 'json' } });
    verifierVersion(paquet, version);
  }
  if (typeof Room.prototype._onMessage !== 'function') throw new Error('Room._onMessage est introuvable : revoyez serveur/adaptateur.mjs.');
}

// The client's address while the framework handles a WebSocket's arrival (auNomDe), so that what
// its logger writes then is told as that client's fault.
const contexte = new AsyncLocalStorage();

/** Runs `f` (a connection's arrival) on behalf of `adresse`. */
export const auNomDe = (adresse, f) => contexte.run({ adresse }, f);

/**
 * The framework's logger (the Server's `logger` option): what it writes during a client's arrival
 * is that client's fault, one line; its hints to developers are left out; the rest is the
 * server's own error, written whole.
 */
export function journalDuCadre(journal) {
  const ecrire = (...quoi) => {
    const adresse = contexte.getStore()?.adresse;
    if (adresse !== undefined) journal.faute(adresse, quoi[0]);
    else journal.erreur(...quoi);
  };
  const rien = () => {};
  return { error: ecrire, warn: ecrire, info: rien, debug: rien, trace: rien };
}

/** A refusal of a room's creation that the framework sends its client and does not write out. */
export const refusDuClient = (texte) => new ServerError(ErrorCode.APPLICATION_ERROR, texte);

/** Whether a request is one of the framework's room requests (its route, as it tells them). */
export const estRequeteDeSalle = (req) => req.url?.includes(`/${matchMaker.controller.matchmakeRoute}`) ?? false;

// A room request's words after the framework's route: its method, then the room's name or code.
function motsDeSalle(req) {
  const { allowedRoomNameChars, matchmakeRoute } = matchMaker.controller;
  const mots = req.url.match(allowedRoomNameChars) ?? [];
  const i = mots.indexOf(matchmakeRoute);
  return i >= 0 ? mots.slice(i + 1) : [];
}

/** The method of a room request ('create', 'joinById', 'reconnect'...), read as the framework reads it. */
export const methodeDeSalle = (req) => motsDeSalle(req)[0] ?? '';

/** The room a room request names (its name, or its code for joinById), read as the framework reads it. */
export const salleDeRequete = (req) => motsDeSalle(req)[1] ?? '';

/** The methods that create a room (a room is private: joinOrCreate always creates one). */
export const CREATIONS = new Set(['create', 'joinOrCreate']);

/** Calls `refus(texte)` when the framework answers a room request with its refusal ({ code, error }). */
export function observerRefus(res, refus) {
  const ecrire = res.write;
  res.write = function ecrireEnObservant(morceau, ...reste) {
    const texte = String(morceau);
    if (texte.includes('"error"')) {
      try {
        const { error } = JSON.parse(texte);
        if (typeof error === 'string') refus(error);
      } catch { /* not the framework's answer: nothing to tell */ }
    }
    return ecrire.call(this, morceau, ...reste);
  };
}

// Each connection's pace, by its socket (a player back after a lost connection has a new one).
const debits = new WeakMap();
const debitDe = (ws) => {
  let debit = debits.get(ws);
  if (!debit) debits.set(ws, (debit = new Debit()));
  return debit;
};
const entrees = new WeakSet();  // the sockets whose client has joined its room

const FERMETURE = 1008;  // the WebSocket's "policy violation"
const DELAI_POLI = 1000;  // ms a closed connection has to answer before it is cut

/** Closes a connection with its reason, told to the journal; cut if its client does not answer. */
function fermer(ws, raison, adresse, journal) {
  if (ws.readyState !== ws.OPEN) return;
  journal.faute(adresse, raison);
  ws.close(FERMETURE, raison);
  setTimeout(() => ws.terminate(), DELAI_POLI).unref();
}

/**
 * Watches every WebSocket connection the transport accepts: each frame counted (pings and pongs
 * included) and the connection closed past the flood's bound; closed too when its client has
 * not joined its room within `entree` seconds; its protocol's errors (a frame too large, not
 * WebSocket) told to the journal as its client's faults, one line, instead of a stack each.
 */
export function surveillerConnexions(transport, journal, entree) {
  transport.wss.on('connection', (ws) => {
    const adresse = contexte.getStore()?.adresse ?? '?';
    ws.removeAllListeners('error');
    ws.on('error', (erreur) => journal.faute(adresse, erreur));
    const compter = () => {
      if (!debitDe(ws).compter(Date.now())) fermer(ws, LIMITES_DITES.flot, adresse, journal);
    };
    for (const evenement of ['message', 'ping', 'pong']) ws.on(evenement, compter);
    const minuterie = setTimeout(() => {
      if (!entrees.has(ws)) fermer(ws, LIMITES_DITES.entree, adresse, journal);
    }, entree * 1000);
    ws.once('close', () => clearTimeout(minuterie));
  });
}

/**
 * A room whose clients' frames pass here first (the framework's entry of each): its rate and size,
 * then a room message read here and handed to `recevoir(client, type, contenu)`, which the room
 * defines; the framework's own frames (joining, leaving) go on to it. Reading a message here, not
 * by the framework's reader, any frame either reads or is refused, and the connection holds.
 */
export class SalleAdaptee extends Room {
  // The framework's report of an exception in one of the room's methods (each is wrapped, the room
  // having this one): a refusal of the client's (refusDuClient) is his answer, not the server's error.
  onUncaughtException(erreur, methode) {
    if (erreur?.cause instanceof ServerError) return;
    console.error(`salle ${this.roomId} : ${methode} : ${erreur?.stack ?? erreur}`);
  }

  _onMessage(client, trame) {
    if (client.state === ClientState.LEAVING) return;
    // Leaving is never refused as a flood: a seat must not stay held for who has left it.
    if (trame?.[0] === Protocol.LEAVE_ROOM) {
      super._onMessage(client, trame);
      return;
    }
    const avis = debitDe(client.ref).admettre(trame?.byteLength ?? 0);
    if (avis !== '') {
      if (avis) client.send(AVIS.REFUS, { raison: avis, ...enMots(avis) });
      return;
    }
    if (!trame || trame.byteLength === 0 || !estMessage(trame)) {
      super._onMessage(client, trame);
      if (client.state === ClientState.JOINED) entrees.add(client.ref);
      return;
    }
    let message;
    try {
      message = lireTrame(trame);
    } catch {
      client.send(AVIS.REFUS, { raison: RAISONS.illisible, ...enMots(RAISONS.illisible) });
      return;
    }
    try {
      this.recevoir(client, message.type, message.contenu);
    } catch (erreur) {
      this.onUncaughtException(erreur, 'recevoir');
      client.send(AVIS.REFUS, { raison: RAISONS.refusArbitre, ...enMots(RAISONS.refusArbitre) });
    }
  }
}
