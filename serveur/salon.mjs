// The public room `salon`: the queue of players looking for an opponent, and the list of the games
// one may watch. One room for the whole server (the framework's joinOrCreate finds it, on whichever
// process holds it, through Redis when there are several), so that every waiting player is in one
// list: a newcomer is paired on arrival with the player waiting longest for a control he takes, in
// a game room opened for them (salle.mjs, found by the pairing's key), colours drawn at random.
// The games paired are listed by their rooms through the framework's lobby channel
// (`enableRealtimeListing`, `updateLobby`), which this room follows (`subscribeLobby`).
import { randomInt } from 'node:crypto';
import { Schema, ArraySchema, defineTypes } from '@colyseus/schema';
import { matchMaker, subscribeLobby } from '@colyseus/core';
import { SalleAdaptee, refusDuClient } from './adaptateur.mjs';
import { ecrireAppariement } from './appariement.mjs';
import { lireOptionsSalon } from './messages.mjs';
import { nouveauSecret } from './sieges.mjs';
import { RAISONS } from './textes.mjs';
import { AVIS, PENDULES, PENDULE_LIBRE, SALLE } from './protocole.mjs';

/** The control of a game between two players who both take any: strangers play with clocks. */
export const PENDULE_ENTRE_INCONNUS = 2;
/** The games one may watch, sent at most so many, best first. */
const PARTIES_MAX = 50;

export class EtatSalon extends Schema {
  constructor() {
    super();
    // Players waiting, by the control they look for: index 0 any, then each control's number + 1.
    this.attentes = new ArraySchema(...new Array(PENDULES.length + 1).fill(0));
    this.enJeu = 0;  // players of the games the queue paired, under way
  }
}
defineTypes(EtatSalon, { attentes: ['uint16'], enJeu: 'uint16' });

const compatibles = (a, b) => a === PENDULE_LIBRE || b === PENDULE_LIBRE || a === b;
const penduleCommune = (a, b) => {
  const choisie = a === PENDULE_LIBRE ? b : a;
  return choisie === PENDULE_LIBRE ? PENDULE_ENTRE_INCONNUS : choisie;
};

/** The games one may watch, best first: the longest, then the closest in score. */
export function trierParties(parties) {
  return [...parties].sort((p, q) => q.decisions - p.decisions || p.ecart - q.ecart).slice(0, PARTIES_MAX);
}

export class SalleSalon extends SalleAdaptee {
  async onCreate() {
    // Found by joinOrCreate, never offered among the games to watch.
    this.listing.unlisted = true;
    this.setState(new EtatSalon());
    this.setPatchRate(null);
    this.file = [];             // { client, pendule }, longest waiting first
    this.regards = new Set();   // the clients who only follow the games one may watch
    this.parties = new Map();   // the games listed, by code: what AVIS.PARTIES says of each
    this.desabonner = await subscribeLobby((code, annonce) => this.suivrePartie(code, annonce));
    for (const annonce of await matchMaker.query({ name: SALLE, private: false })) this.suivrePartie(annonce.roomId, annonce);
  }

  onJoin(client, options) {
    const voulu = lireOptionsSalon(options);
    if (voulu.raison) throw refusDuClient(voulu.raison);
    if (voulu.pendule === undefined) {
      this.regards.add(client);
      client.send(AVIS.PARTIES, this.liste());
      return;
    }
    const i = this.file.findIndex((attendant) => compatibles(attendant.pendule, voulu.pendule));
    if (i < 0) {
      this.file.push({ client, pendule: voulu.pendule });
      this.compter();
      return;
    }
    const [attendant] = this.file.splice(i, 1);
    this.compter();
    this.apparier(attendant, { client, pendule: voulu.pendule }).catch((erreur) => {
      this.onUncaughtException(erreur, 'apparier');
      // Both wait again, first in the queue, and are told so.
      this.file.unshift(attendant, { client, pendule: voulu.pendule });
      this.compter();
      for (const c of [attendant.client, client]) c.send(AVIS.REFUS, { raison: RAISONS.rencontreManquee });
    });
  }

  // Two players paired: a game opened for them, each told its code and the token of his seat.
  async apparier(a, b) {
    const jetons = [nouveauSecret(), nouveauSecret()];
    const cle = await ecrireAppariement(this.presence, { pendule: penduleCommune(a.pendule, b.pendule), jetons });
    const salle = await matchMaker.createRoom(SALLE, { appariement: cle });
    const blancs = randomInt(2);
    [a, b][blancs].client.send(AVIS.ADVERSAIRE, { code: salle.roomId, jeton: jetons[0] });
    [a, b][1 - blancs].client.send(AVIS.ADVERSAIRE, { code: salle.roomId, jeton: jetons[1] });
  }

  onLeave(client) {
    this.regards.delete(client);
    const i = this.file.findIndex((attendant) => attendant.client === client);
    if (i < 0) return;
    this.file.splice(i, 1);
    this.compter();
  }

  onDispose() {
    this.desabonner?.();
  }

  // Nothing is asked of this room by message: joining and leaving say it all.
  recevoir(client) {
    client.send(AVIS.REFUS, { raison: RAISONS.inconnu });
  }

  compter() {
    const attentes = new Array(PENDULES.length + 1).fill(0);
    for (const { pendule } of this.file) attentes[pendule + 1]++;
    attentes.forEach((n, k) => { this.state.attentes[k] = n; });
    this.state.enJeu = 2 * this.parties.size;
    this.broadcastPatch();
  }

  // A game of the lobby channel listed, changed or gone (`annonce` null, or no longer public).
  suivrePartie(code, annonce) {
    if (annonce && annonce.name === SALLE && !annonce.private && annonce.metadata) {
      const { blancs, noirs, pendule, decisions, ecart } = annonce.metadata;
      this.parties.set(code, { code, blancs, noirs, pendule, decisions, ecart });
    } else if (!this.parties.delete(code)) return;
    this.compter();
    const liste = this.liste();
    for (const client of this.regards) client.send(AVIS.PARTIES, liste);
  }

  liste() {
    return trierParties(this.parties.values());
  }
}
