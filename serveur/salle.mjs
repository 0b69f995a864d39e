// The room `partie`: two seats by colour, spectators, the game's line refereed by the engine.
import { randomBytes } from 'node:crypto';
import { Protocol } from '@colyseus/core';
import { SalleAdaptee, refusDuClient } from './adaptateur.mjs';
import { arbitre } from './arbitre.mjs';
import { EtatPartie, marquerSiege, echangerMarques } from './etat.mjs';
import { lireCampVoulu } from './messages.mjs';
import { traiterMessage } from './partie.mjs';
import { siegeLibre, campDe } from './sieges.mjs';
import { TEXTES } from './textes.mjs';
import { BLANC, NOIR } from './constantes.mjs';
import { AVIS } from './protocole.mjs';

/** Seconds a seat waits for its player after a lost connection, unless the server says otherwise. */
export const ATTENTE_PAR_DEFAUT = 150;
const SPECTATEURS_MAX = 30;

/** A room's code: 128 random bits, URL-safe (22 characters). */
const nouveauCode = () => randomBytes(16).toString('base64url');

export class SallePartie extends SalleAdaptee {
  maxClients = 2 + SPECTATEURS_MAX;
  attente = ATTENTE_PAR_DEFAUT;  // seconds a seat is held (sallePour)

  onCreate(options) {
    const voulu = lireCampVoulu(options);
    if (voulu.raison) throw refusDuClient(voulu.raison);
    this.roomId = nouveauCode();
    // Found by its code only: never handed to whoever asks for any room.
    this.setPrivate(true);
    this.campCreateur = voulu.camp;
    this.createurVenu = false;
    this.sieges = [null, null];
    // When each absent player's hold ends, by his session (which stays with him if the seats swap),
    // on this process's monotonic clock: only the seconds left ever leave it.
    this.absents = new Map();
    this.setState(new EtatPartie(arbitre.nouvelle()));
    // The state changes only on a message or a coming or going, and is sent at once then: no
    // clock sends it twenty times a second in every room.
    this.setPatchRate(null);
  }

  onJoin(client) {
    const camp = siegeLibre(this.sieges, this.createurVenu ? -1 : this.campCreateur);
    this.createurVenu = true;
    client.send(AVIS.SIEGE, { camp, attente: this.attente });
    this.direAbsences(client);
    if (camp < 0) return;
    this.sieges[camp] = client.sessionId;
    marquerSiege(this.state, camp, true, true);
    this.broadcastPatch();
    if (this.sieges[1 - camp] !== null) this.dire(1 - camp, TEXTES.arrive);
  }

  async onLeave(client, consenti) {
    const camp = campDe(this.sieges, client.sessionId);
    if (camp < 0 || this.fermeture) return;
    if (consenti) {
      this.liberer(camp, TEXTES.parti);
      return;
    }
    marquerSiege(this.state, camp, true, false);
    this.broadcastPatch();
    this.dire(1 - camp, TEXTES.deconnecte);
    this.absents.set(client.sessionId, performance.now() + 1000 * this.attente);
    this.broadcast(AVIS.ABSENCE, { camp, secondes: this.attente });
    let revenu;
    try {
      revenu = await this.allowReconnection(client, this.attente);
    } catch {
      this.absents.delete(client.sessionId);
      const ici = campDe(this.sieges, client.sessionId);
      if (ici >= 0) this.liberer(ici, TEXTES.pasRevenu);
      return;
    }
    this.absents.delete(client.sessionId);
    // The seat is looked up again: another game, begun meanwhile, may have swapped them.
    const ici = campDe(this.sieges, revenu.sessionId);
    marquerSiege(this.state, ici, true, true);
    this.broadcastPatch();
    revenu.send(AVIS.SIEGE, { camp: ici, attente: this.attente });
    this.direAbsences(revenu);
    this.dire(1 - ici, TEXTES.revenu);
  }

  /** Tells a newcomer, or a player back, how long each seat held for its absent player still waits. */
  direAbsences(client) {
    const maintenant = performance.now();
    for (const camp of [BLANC, NOIR]) {
      const fin = this.absents.get(this.sieges[camp]);
      if (fin !== undefined) {
        client.send(AVIS.ABSENCE, { camp, secondes: Math.max(0, Math.ceil((fin - maintenant) / 1000)) });
      }
    }
  }

  // A server that stops closes its rooms as "going away" (1001): a client tells it from the
  // framework's 4000, which is its own leaving.
  onBeforeShutdown() {
    this.fermeture = true;
    this.disconnect(Protocol.WS_CLOSE_GOING_AWAY);
  }

  // Each room message, read by the adapter (SalleAdaptee): the game's, the referee's to judge.
  recevoir(client, type, contenu) {
    const camp = campDe(this.sieges, client.sessionId);
    const { ligne, annulation, revanche } = this.state;
    const complet = this.sieges[0] !== null && this.sieges[1] !== null;
    const r = traiterMessage(arbitre, { ligne, annulation, revanche }, camp, complet, type, contenu);
    if (r.raison) {
      client.send(AVIS.REFUS, { raison: r.raison });
      return;
    }
    Object.assign(this.state, r.partie);
    if (r.echange) {
      this.sieges.reverse();
      echangerMarques(this.state);
    }
    this.broadcastPatch();
    // The other player sits where the sender sat when the seats have swapped.
    if (r.pourAdversaire) this.dire(r.echange ? camp : 1 - camp, r.pourAdversaire);
    if (r.echange) this.direRevanche();
    else if (revanche < 0 && this.state.revanche >= 0) this.direAuxSpectateurs(TEXTES.offreRevanche(camp));
  }

  // Another game has begun, the seats swapped: each player told his new colour, as on joining,
  // and each spectator that the game he watches is a new one; an absent player's wait goes on at
  // his new seat.
  direRevanche() {
    for (const c of [BLANC, NOIR]) this.clientDe(c)?.send(AVIS.SIEGE, { camp: c, attente: this.attente });
    this.direAuxSpectateurs(TEXTES.revancheSpectateur);
    for (const client of this.clients) this.direAbsences(client);
  }

  direAuxSpectateurs(texte) {
    for (const client of this.clients)
      if (campDe(this.sieges, client.sessionId) < 0) client.send(AVIS.INFO, { texte });
  }

  liberer(camp, texte) {
    this.sieges[camp] = null;
    marquerSiege(this.state, camp, false, false);
    if (this.state.annulation === camp) this.state.annulation = -1;
    // Another game is between the two who played this one: a newcomer to the seat did not.
    this.state.revanche = -1;
    this.broadcastPatch();
    this.dire(1 - camp, texte);
  }

  /** The player of a seat, when he is connected. */
  clientDe(camp) {
    const id = this.sieges[camp];
    return id === null ? undefined : this.clients.getById(id);
  }

  /** Tells the player of a seat, when he is connected. */
  dire(camp, texte) {
    this.clientDe(camp)?.send(AVIS.INFO, { texte });
  }
}

/** The room's class for a server whose seats wait `secondes` for a player whose connection was lost. */
export const sallePour = (secondes) => class extends SallePartie {
  attente = secondes;
};
