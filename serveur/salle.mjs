// The room `partie`: two seats by colour, each its player's by a secret, spectators, the game's
// line refereed by the engine, and the game's clocks, kept here.
import { randomBytes } from 'node:crypto';
import { Protocol, ServerError } from '@colyseus/core';
import { SalleAdaptee, refusDuClient } from './adaptateur.mjs';
import { arbitre } from './arbitre.mjs';
import { EtatPartie, marquerSiege, echangerMarques } from './etat.mjs';
import { lireOptionsSalle } from './messages.mjs';
import { traiterMessage } from './partie.mjs';
import { Pendule } from './pendule.mjs';
import { campDe, campDuSecret, lireSecret, nouveauSecret, placeLibre, siegeLibre } from './sieges.mjs';
import { TEXTES, enMots } from './textes.mjs';
import { BLANC, NOIR, FIN } from './constantes.mjs';
import { AVIS, CODES, DEMANDES, FERMETURES, PENDULES } from './protocole.mjs';

/** Seconds a seat waits for its player after a lost connection, unless the server says otherwise. */
export const ATTENTE_PAR_DEFAUT = 150;
/**
 * Seconds a player, connected, may leave his turn unplayed in a game without clocks before the
 * other may claim the win; he is warned before (AVERTI: the share of it then gone).
 */
export const INACTIVITE_PAR_DEFAUT = 300;
const AVERTI = 0.8;
const SPECTATEURS_MAX = 30;
// Connections beyond the seats and the watchers: a player taking his seat back from another tab
// holds two for a moment.
const MARGE = 4;

/** A room's code: 128 random bits, URL-safe (22 characters). */
const nouveauCode = () => randomBytes(16).toString('base64url');
const estDecision = (type) => type === DEMANDES.DONNER || type === DEMANDES.PLACER;

export class SallePartie extends SalleAdaptee {
  maxClients = 2 + SPECTATEURS_MAX + MARGE;
  attente = ATTENTE_PAR_DEFAUT;        // seconds a seat is held (sallePour)
  inactivite = INACTIVITE_PAR_DEFAUT;  // seconds a turn may stay unplayed, without clocks
  basePendule = undefined;             // the tests' hook: ms each side has in a timed game

  onCreate(options) {
    const voulu = lireOptionsSalle(options);
    if (voulu.raison) throw refusDuClient(voulu.raison);
    this.roomId = nouveauCode();
    // Found by its code only: never handed to whoever asks for any room.
    this.setPrivate(true);
    this.campCreateur = voulu.camp;
    this.createurVenu = false;
    // Each seat: its player's secret, his session now, and when the hold of a lost connection
    // ends, on this process's monotonic clock (only the seconds left ever leave it).
    this.places = [placeLibre(), placeLibre()];
    this.attentes = new Map();     // the framework's hold of each lost connection, by its session
    this.minuteries = new Map();
    this.setState(new EtatPartie(arbitre.nouvelle(), voulu.pendule));
    this.nouvelleManche();
    // The state changes only on a message, a coming or going, or a timer here, and is sent at once
    // then: no clock sends it twenty times a second in every room.
    this.setPatchRate(null);
  }

  // A game begins (the room's first, or another): fresh clocks, nobody's turn counted yet.
  nouvelleManche() {
    this.pendule = new Pendule(PENDULES[this.state.pendule], this.basePendule);
    this.tour = { camp: -1, depuis: 0 };
  }

  // Whoever joins: back to his seat by its secret, else the free seat, else watching, while
  // there is room to watch.
  onJoin(client, options) {
    const repris = campDuSecret(this.places, lireSecret(options));
    if (repris >= 0) {
      this.reprendre(client, repris);
      return;
    }
    const camp = siegeLibre(this.places, this.createurVenu ? -1 : this.campCreateur);
    if (camp < 0 && this.nbSpectateurs() > SPECTATEURS_MAX) throw new ServerError(CODES.COMPLET, 'complet');
    this.createurVenu = true;
    if (camp >= 0) this.asseoir(client, camp);
    else {
      client.send(AVIS.SIEGE, { camp, attente: this.attente });
      this.direAbsences(client);
      this.diffuser();
    }
  }

  // A newcomer sits at a free seat, given its secret.
  asseoir(client, camp) {
    const place = this.places[camp];
    Object.assign(place, { secret: nouveauSecret(), session: client.sessionId, fin: null });
    marquerSiege(this.state, camp, true, true);
    client.send(AVIS.SIEGE, { camp, attente: this.attente, secret: place.secret });
    this.direAbsences(client);
    this.suivreTour();
    this.diffuser();
    // A free seat is one that no game under way holds: the first game's, or one that is over.
    const commencee = arbitre.etat(this.state.ligne).nbDecisions > 0;
    if (this.places[1 - camp].secret !== null) this.dire(1 - camp, commencee ? TEXTES.nouvelAdversaire : TEXTES.arrive);
  }

  // A player back at his seat by its secret, whatever became of his old connection: still open
  // (another tab: closed now), held (the hold ends), or gone past its hold.
  reprendre(client, camp) {
    const place = this.places[camp];
    const ancien = this.clientDe(camp);
    const tenue = this.attentes.get(place.session);
    this.attentes.delete(place.session);
    Object.assign(place, { session: client.sessionId, fin: null });
    tenue?.reject();
    ancien?.leave(FERMETURES.REPRISE);
    this.revenir(client, camp, ancien === undefined);
  }

  // A player's connection back at his seat: nothing is claimed of him for his absence (his idle
  // turn, if it is, still counts).
  revenir(client, camp, absent) {
    marquerSiege(this.state, camp, true, true);
    if (this.state.reclamation === 1 - camp && !this.inactifTropLongtemps(camp)) this.state.reclamation = -1;
    this.diffuser();
    client.send(AVIS.SIEGE, { camp, attente: this.attente });
    this.direAbsences(client);
    if (absent) this.dire(1 - camp, TEXTES.revenu);
  }

  async onLeave(client, consenti) {
    const camp = campDe(this.places, client.sessionId);
    if (this.fermeture) return;
    // A spectator, or a connection whose seat its player has taken back.
    if (camp < 0) this.diffuser();
    else if (consenti) this.partir(camp);
    else await this.tenir(client, camp);
  }

  // A player leaves of his own will: a game under way keeps his seat, which the other may claim
  // the win from; otherwise it is free.
  partir(camp) {
    if (!this.enJeu()) {
      this.liberer(camp, TEXTES.parti);
      return;
    }
    marquerSiege(this.state, camp, true, false);
    if (this.state.annulation === camp) this.state.annulation = -1;
    this.state.reclamation = 1 - camp;
    this.diffuser();
    this.dire(1 - camp, TEXTES.partiReclamer);
  }

  // A player's connection lost: his seat held for him a while, the others told how long.
  async tenir(client, camp) {
    marquerSiege(this.state, camp, true, false);
    this.places[camp].fin = performance.now() + 1000 * this.attente;
    this.diffuser();
    this.dire(1 - camp, TEXTES.deconnecte);
    this.broadcast(AVIS.ABSENCE, { camp, secondes: this.attente });
    const tenue = this.allowReconnection(client, this.attente);
    this.attentes.set(client.sessionId, tenue);
    let revenu;
    try {
      revenu = await tenue;
    } catch {
      // Ended by its player taking the seat back by its secret, or run out.
      if (this.attentes.get(client.sessionId) !== tenue) return;
      this.attentes.delete(client.sessionId);
      const ici = campDe(this.places, client.sessionId);
      if (ici >= 0) this.finirAttente(ici);
      return;
    }
    this.attentes.delete(client.sessionId);
    // The seat is looked up again: another game, begun meanwhile, may have swapped them.
    const ici = campDe(this.places, revenu.sessionId);
    this.places[ici].fin = null;
    this.revenir(revenu, ici, true);
  }

  // A hold run out: a game under way keeps the seat, which the other may claim the win from;
  // otherwise it is free.
  finirAttente(camp) {
    this.places[camp].fin = null;
    if (!this.enJeu()) {
      this.liberer(camp, TEXTES.pasRevenu);
      return;
    }
    this.state.reclamation = 1 - camp;
    this.diffuser();
    this.dire(1 - camp, TEXTES.pasRevenuReclamer);
  }

  /** Tells a newcomer, or a player back, how long each seat held for its absent player still waits. */
  direAbsences(client) {
    const maintenant = performance.now();
    for (const camp of [BLANC, NOIR]) {
      const { fin } = this.places[camp];
      if (fin !== null) client.send(AVIS.ABSENCE, { camp, secondes: Math.max(0, Math.ceil((fin - maintenant) / 1000)) });
    }
  }

  // A server that stops closes its rooms as "going away" (1001): a client tells it from the
  // framework's 4000, which is its own leaving.
  onBeforeShutdown() {
    this.fermeture = true;
    this.disconnect(Protocol.WS_CLOSE_GOING_AWAY);
  }

  onDispose() {
    for (const minuterie of this.minuteries.values()) clearTimeout(minuterie);
  }

  // Each room message, read by the adapter (SalleAdaptee): the game's, the referee's to judge.
  recevoir(client, type, contenu) {
    this.verifierDrapeau();
    const camp = campDe(this.places, client.sessionId);
    const { ligne, annulation, revanche, reclamation } = this.state;
    const r = traiterMessage(arbitre, { ligne, annulation, revanche, reclamation }, camp, this.complet(), type, contenu);
    if (r.raison) {
      client.send(AVIS.REFUS, { raison: r.raison, ...enMots(r.raison) });
      return;
    }
    if (type === DEMANDES.POULS) {
      client.send(AVIS.POULS, this.pendule.active ? this.lirePendule() : {});
      return;
    }
    Object.assign(this.state, r.partie);
    if (r.echange) {
      this.places.reverse();
      echangerMarques(this.state);
      this.nouvelleManche();
    }
    this.suivreTour(estDecision(type) ? camp : -1);
    this.diffuser();
    // The other player sits where the sender sat when the seats have swapped.
    if (r.pourAdversaire) this.dire(r.echange ? camp : 1 - camp, r.pourAdversaire);
    if (r.echange) this.direRevanche();
    else if (revanche < 0 && this.state.revanche >= 0) this.direAuxSpectateurs(TEXTES.offreRevanche(camp));
  }

  // Whose turn it is, and since when (both seats taken, the game not over; else nobody's): his
  // clock runs, his idleness counts. `decide`: the side whose decision was just played, its
  // clock given its increment and its next decision's time counted afresh.
  suivreTour(decide = -1) {
    const t = performance.now();
    const e = arbitre.etat(this.state.ligne);
    const camp = this.complet() && e.quoi !== 'fin' ? e.camp : -1;
    if (camp === this.tour.camp && decide < 0) return;
    // A game nobody has played in starts afresh with whoever sits next (one lost on time before its
    // first decision keeps its clocks as they fell).
    if (camp < 0 && e.nbDecisions === 0 && e.quoi !== 'fin') this.nouvelleManche();
    this.tour = { camp, depuis: t };
    this.pendule.suivre(camp, t, decide);
    this.programmerDrapeau(t);
    this.programmerInactivite();
  }

  // The running side's flag, watched until it falls.
  programmerDrapeau(t) {
    const echeance = this.pendule.echeance(t);
    if (echeance === null) this.deprogrammer('drapeau');
    else this.programmer('drapeau', echeance + 1, () => this.verifierDrapeau());
  }

  // A flag fallen ends the game, lost on time by that side, before anything else is read.
  verifierDrapeau() {
    const camp = this.pendule.enCours;
    const t = performance.now();
    if (camp < 0) return;
    if (this.pendule.reste(camp, t) > 0) {
      this.programmerDrapeau(t);
      return;
    }
    const r = arbitre.finir(this.state.ligne, FIN.TEMPS, camp);
    if (r.refus !== 0) return;
    Object.assign(this.state, { ligne: r.ligne, annulation: -1, revanche: -1, reclamation: -1 });
    this.suivreTour();
    this.diffuser();
  }

  // Without clocks, a connected player who leaves his turn unplayed is warned, then the other
  // may claim the win.
  programmerInactivite() {
    const { camp } = this.tour;
    if (camp < 0 || this.pendule.active) {
      this.deprogrammer('avertir');
      this.deprogrammer('inactif');
      return;
    }
    const limite = this.inactivite;
    const averti = Math.round(AVERTI * limite);
    this.programmer('avertir', 1000 * averti, () => this.dire(camp, TEXTES.inactifAverti(averti, limite - averti)));
    this.programmer('inactif', 1000 * limite, () => {
      this.state.reclamation = 1 - camp;
      this.diffuser();
      this.dire(1 - camp, TEXTES.inactifReclamer(limite));
      this.dire(camp, TEXTES.inactifPrevenu);
    });
  }

  inactifTropLongtemps(camp) {
    return !this.pendule.active && this.tour.camp === camp && performance.now() - this.tour.depuis >= 1000 * this.inactivite;
  }

  programmer(nom, ms, faire) {
    this.deprogrammer(nom);
    this.minuteries.set(nom, setTimeout(() => {
      this.minuteries.delete(nom);
      try {
        faire();
      } catch (erreur) {
        this.onUncaughtException(erreur, nom);
      }
    }, ms));
  }

  deprogrammer(nom) {
    clearTimeout(this.minuteries.get(nom));
    this.minuteries.delete(nom);
  }

  /** The clocks as they stand now: each side's ms left, and the side whose clock runs (-1 none). */
  lirePendule() {
    const t = performance.now();
    const reste = (camp) => Math.max(0, Math.round(this.pendule.reste(camp, t)));
    return { tempsBlancs: reste(BLANC), tempsNoirs: reste(NOIR), enCours: this.pendule.enCours };
  }

  // The state sent to everyone, the clocks read as it leaves.
  diffuser() {
    this.state.spectateurs = this.nbSpectateurs();
    if (this.pendule.active) Object.assign(this.state, this.lirePendule());
    this.broadcastPatch();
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
      if (campDe(this.places, client.sessionId) < 0) client.send(AVIS.INFO, { texte, ...enMots(texte) });
  }

  liberer(camp, texte) {
    this.places[camp] = placeLibre();
    marquerSiege(this.state, camp, false, false);
    if (this.state.annulation === camp) this.state.annulation = -1;
    // Another game is between the two who played this one: a newcomer to the seat did not.
    this.state.revanche = -1;
    this.state.reclamation = -1;
    this.suivreTour();
    this.diffuser();
    this.dire(1 - camp, texte);
  }

  /** Both seats have their players, here or awaited. */
  complet() {
    return this.places.every((p) => p.secret !== null);
  }

  /** A game is under way: begun and not over. */
  enJeu() {
    const e = arbitre.etat(this.state.ligne);
    return e.quoi !== 'fin' && e.nbDecisions > 0;
  }

  nbSpectateurs() {
    return this.clients.filter((c) => campDe(this.places, c.sessionId) < 0).length;
  }

  /** The player of a seat, when he is connected. */
  clientDe(camp) {
    const id = this.places[camp].session;
    return id === null ? undefined : this.clients.getById(id);
  }

  /** Tells the player of a seat, when he is connected. */
  dire(camp, texte) {
    this.clientDe(camp)?.send(AVIS.INFO, { texte, ...enMots(texte) });
  }
}

/**
 * The room's class for a server whose seats wait `attente` seconds for a player whose connection
 * was lost, whose players may leave a turn unplayed `inactivite` seconds (without clocks), and
 * whose timed games give each side `basePendule` ms, when given (the tests' hook).
 */
export const sallePour = ({ attente = ATTENTE_PAR_DEFAUT, inactivite = INACTIVITE_PAR_DEFAUT, basePendule } = {}) =>
  class extends SallePartie {
    attente = attente;
    inactivite = inactivite;
    basePendule = basePendule;
  };
