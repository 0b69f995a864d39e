// The room `partie`: two seats by colour, each its player's by a secret, spectators, the game's
// line refereed by the engine, and the game's clocks, kept here. Every change of the game is
// written to the store (serveur/magasin/) before anyone hears of it, one change after the other;
// a room whose code the store knows is taken back up as it was last written, by any process. Each
// game finished is kept for good in the store, at an address of its own.
import { randomBytes } from 'node:crypto';
import { Protocol, ServerError, updateLobby } from '@colyseus/core';
import { SalleAdaptee, refusDuClient } from './adaptateur.mjs';
import { arbitre } from './arbitre.mjs';
import { lireAppariement } from './appariement.mjs';
import { EtatPartie, marquerSiege, nommerSiege, echangerMarques } from './etat.mjs';
import { lireOptionsSalle } from './messages.mjs';
import { lireNom } from './noms.mjs';
import { traiterMessage } from './partie.mjs';
import { Pendule } from './pendule.mjs';
import { campDe, campDuSecret, empreinteDe, lireSecret, nouveauSecret, placeLibre, siegeLibre } from './sieges.mjs';
import { RAISONS, TEXTES, enMots } from './textes.mjs';
import { lireCle } from './archives.mjs';
import { BLANC, NOIR, FIN } from './constantes.mjs';
import { AVIS, CODES, DEMANDES, FERMETURES, PENDULES } from './protocole.mjs';

/** The games this process is taking back up, read from the store, by code, until their room is made (demarrer.mjs). */
export const reprises = new Map();

/** A write the store refused: another process holds the game now. */
export class PartieTenueAilleurs extends Error {}

/** Seconds a seat waits for its player after a lost connection, unless the server says otherwise. */
export const ATTENTE_PAR_DEFAUT = 150;
/**
 * Seconds a player, connected, may leave his turn unplayed in a game without clocks before the
 * other may claim the win; he is warned before (AVERTI: the share of it then gone).
 */
export const INACTIVITE_PAR_DEFAUT = 300;
const AVERTI = 0.8;
const SPECTATEURS_MAX = 30;
// Seconds the seats of a game the queue paired wait for their players (or the server's hold of a
// seat, when shorter): a stranger who does not come is not waited for long.
const VENUE = 20;
// Connections beyond the seats and the watchers: a player taking his seat back from another tab
// holds two for a moment.
const MARGE = 4;

/** A room's code: 128 random bits, URL-safe (22 characters). */
const nouveauCode = () => randomBytes(16).toString('base64url');
const estDecision = (type) => type === DEMANDES.DONNER || type === DEMANDES.PLACER;
// What a write changes: the game, not the time passing on its clocks.
const sansLeTemps = (partie) => JSON.stringify({ ...partie, resteBlancs: 0, resteNoirs: 0, traitDepuis: 0 });

export class SallePartie extends SalleAdaptee {
  maxClients = 2 + SPECTATEURS_MAX + MARGE;
  attente = ATTENTE_PAR_DEFAUT;        // seconds a seat is held (sallePour)
  inactivite = INACTIVITE_PAR_DEFAUT;  // seconds a turn may stay unplayed, without clocks
  basePendule = undefined;             // the tests' hook: ms each side has in a timed game
  magasin = null;                      // the store, and this process's name and lease there (sallePour)
  titulaire = '';
  bail = 0;

  async onCreate(options) {
    // Each seat: its player's secret's imprint, his session now, and when the hold of a lost
    // connection ends, on this process's monotonic clock (only the seconds left ever leave it).
    this.places = [placeLibre(), placeLibre()];
    this.attentes = new Map();     // the framework's hold of each lost connection, by its session
    this.minuteries = new Map();
    this.file = Promise.resolve();  // the changes of the game, one after the other
    this.retenus = null;            // what a change being written will send, once it is
    this.ecrite = null;             // the game as last written
    // The state changes only on a message, a coming or going, or a timer here, and is sent at once
    // then: no clock sends it twenty times a second in every room.
    this.setPatchRate(null);
    this.jetons = null;  // the seats' tokens of a game the queue paired, until both players came
    // Only this process puts a game in `reprises`: no client's option takes one back up.
    const reprise = reprises.get(options?.reprise);
    if (reprise) {
      this.roomId = reprise.code;
      this.setPrivate(true);
      this.reprendrePartie(reprise);
      return;
    }
    // A game the queue paired (salon.mjs) takes its control and its seats' tokens from the queue.
    const appariement = await lireAppariement(this.presence, options);
    const voulu = appariement ?? lireOptionsSalle(options);
    if (voulu.raison) throw refusDuClient(voulu.raison);
    this.roomId = nouveauCode();
    // Found by its code only: never handed to whoever asks for any room (a paired game is listed
    // for watchers while it is played: lister).
    this.setPrivate(true);
    this.campCreateur = voulu.camp ?? BLANC;
    this.createurVenu = appariement !== null;
    this.jetons = appariement?.jetons ?? null;
    this.creeLe = Date.now();
    this.setState(new EtatPartie(arbitre.nouvelle(), voulu.pendule));
    this.nouvelleManche();
    await this.ecrire();
    if (this.jetons) this.programmer('venue', 1000 * Math.min(this.attente, VENUE), () => this.oublierJetons());
  }

  // A game read from the store: as it was last written, nobody connected yet, each seated player
  // awaited as after a lost connection. Its clocks were stopped while no process held it: they
  // go on from what each side had then.
  reprendrePartie(partie) {
    this.campCreateur = partie.campCreateur;
    this.createurVenu = partie.createurVenu;
    this.creeLe = partie.creeLe;
    this.setState(new EtatPartie(partie.ligne, partie.pendule));
    Object.assign(this.state, {
      annulation: partie.annulation, revanche: partie.revanche, reclamation: partie.reclamation,
      nomBlancs: partie.nomBlancs ?? '', nomNoirs: partie.nomNoirs ?? '',
    });
    this.nouvelleManche();
    this.pendule.restes = [partie.resteBlancs, partie.resteNoirs];
    const fin = performance.now() + 1000 * this.attente;
    for (const [camp, empreinte] of [[BLANC, partie.empreinteBlancs], [NOIR, partie.empreinteNoirs]]) {
      if (empreinte === null) continue;
      this.places[camp] = { ...placeLibre(), empreinte, fin };
      marquerSiege(this.state, camp, true, false);
      this.programmer(`absent${camp}`, 1000 * this.attente, () => {
        if (this.places[camp].session === null) this.finirAttente(camp);
      });
    }
    this.ecrite = partie;
    this.suivreTour();
  }

  /** The game as the store keeps it (magasin.mjs), its clocks read now. */
  instantane() {
    const t = performance.now();
    const { ligne, pendule, annulation, revanche, reclamation, nomBlancs, nomNoirs } = this.state;
    const finie = arbitre.etat(ligne).quoi === 'fin';
    return {
      code: this.roomId, ligne, pendule, campCreateur: this.campCreateur, createurVenu: this.createurVenu,
      empreinteBlancs: this.places[BLANC].empreinte, empreinteNoirs: this.places[NOIR].empreinte,
      annulation, revanche, reclamation,
      resteBlancs: Math.round(this.pendule.reste(BLANC, t)), resteNoirs: Math.round(this.pendule.reste(NOIR, t)),
      trait: this.pendule.enCours, traitDepuis: Date.now(), creeLe: this.creeLe,
      finieLe: finie ? (this.ecrite?.finieLe ?? Date.now()) : null, nomBlancs, nomNoirs,
    };
  }

  // The game written, once committed; refused when another process holds it now.
  async ecrire() {
    const partie = this.instantane();
    if (!(await this.magasin.ecrirePartie(partie, this.titulaire, this.bail))) throw new PartieTenueAilleurs();
    this.ecrite = partie;
  }

  // A change of the game (`faire`), after those before it: made here, written when it changed the
  // game, and only then sent to anyone. A write that fails leaves the room as it was, nothing sent.
  changer(faire) {
    const fait = this.file.then(async () => {
      const avant = this.memoire();
      const retenus = [];
      this.retenus = retenus;
      try {
        const resultat = await faire();
        if (sansLeTemps(this.instantane()) !== sansLeTemps(this.ecrite)) await this.ecrire();
        this.retenus = null;
        for (const envoyer of retenus) envoyer();
        return resultat;
      } catch (erreur) {
        this.retenus = null;
        this.rappeler(avant);
        throw erreur;
      }
    });
    this.file = fait.catch(() => {});
    return fait;
  }

  // What a change may alter, to put back when its write fails.
  memoire() {
    return {
      etat: this.state.toJSON(), places: this.places.map((p) => ({ ...p })), tour: { ...this.tour },
      pendule: Object.assign(Object.create(Object.getPrototypeOf(this.pendule)), this.pendule, { restes: [...this.pendule.restes] }),
      createurVenu: this.createurVenu,
    };
  }

  rappeler({ etat, places, tour, pendule, createurVenu }) {
    Object.assign(this.state, etat);
    Object.assign(this, { places, tour, pendule, createurVenu });
    this.programmerDrapeau(performance.now());
    this.programmerInactivite();
  }

  // A change that could not be written: the sender told so, or, when another process holds the
  // game now, every player sent there (their pages come back to it by themselves).
  echec(client, erreur) {
    if (erreur instanceof PartieTenueAilleurs) {
      this.lacher();
      return;
    }
    this.onUncaughtException(erreur, 'ecrire');
    if (client) this.retenir(() => client.send(AVIS.REFUS, { raison: RAISONS.enregistrement, ...enMots(RAISONS.enregistrement) }));
  }

  lacher() {
    if (this.fermeture) return;
    this.fermeture = true;
    this.disconnect(Protocol.WS_CLOSE_GOING_AWAY);
  }

  // What leaves the room, held while the change that causes it is being written.
  retenir(envoyer) {
    if (this.retenus) this.retenus.push(envoyer);
    else envoyer();
  }
  broadcastPatch() { this.retenir(() => super.broadcastPatch()); }

  // A game begins (the room's first, or another): fresh clocks, nobody's turn counted yet.
  nouvelleManche() {
    this.pendule = new Pendule(PENDULES[this.state.pendule], this.basePendule);
    this.tour = { camp: -1, depuis: 0 };
  }

  // Whoever joins: back to his seat by its secret, else the free seat, else watching, while
  // there is room to watch.
  onJoin(client, options) {
    const nom = lireNom(options);
    if (nom.raison) throw refusDuClient(nom.raison);
    // A seat that could not be written is not taken: the join fails, and the page tries again.
    return this.changer(() => this.accueillir(client, options, nom.nom)).catch((erreur) => {
      if (erreur instanceof ServerError) throw erreur;
      this.echec(null, erreur);
      throw refusDuClient(RAISONS.enregistrement);
    });
  }

  accueillir(client, options, nom) {
    const repris = campDuSecret(this.places, lireSecret(options));
    if (repris >= 0) {
      this.noterCle(repris, options);
      this.reprendre(client, repris);
      return;
    }
    const camp = this.siegeDuNouveau(options);
    if (camp < 0 && this.nbSpectateurs() > SPECTATEURS_MAX) throw new ServerError(CODES.COMPLET, 'complet');
    this.createurVenu = true;
    if (camp >= 0) {
      this.noterCle(camp, options);
      this.asseoir(client, camp, nom);
    } else {
      this.retenir(() => client.send(AVIS.SIEGE, { camp, attente: this.attente }));
      this.direAbsences(client);
      this.diffuser();
    }
  }

  // The seat of a newcomer: in a game the queue paired, the one his token names until both came;
  // else the creator's, then any free one; -1 to watch.
  siegeDuNouveau(options) {
    if (!this.jetons?.some((jeton) => jeton !== null))
      return siegeLibre(this.places, this.createurVenu ? -1 : this.campCreateur);
    const camp = campDuSecret(this.jetons.map((jeton) => ({ empreinte: jeton && empreinteDe(jeton) })),
      lireSecret({ secret: options?.jeton }));
    if (camp >= 0) this.jetons[camp] = null;
    return camp;
  }

  // The paired players who did not come in time: whoever came is told, and may look for another.
  oublierJetons() {
    if (!this.jetons.some((jeton) => jeton !== null)) return;
    this.jetons = [null, null];
    for (const camp of [BLANC, NOIR]) this.dire(camp, TEXTES.pasVenu);
  }

  // A newcomer sits at a free seat under his name, given its secret.
  asseoir(client, camp, nom) {
    const secret = nouveauSecret();
    Object.assign(this.places[camp], { empreinte: empreinteDe(secret), session: client.sessionId, fin: null });
    marquerSiege(this.state, camp, true, true);
    nommerSiege(this.state, camp, nom);
    this.retenir(() => client.send(AVIS.SIEGE, { camp, attente: this.attente, secret }));
    this.direAbsences(client);
    this.suivreTour();
    this.diffuser();
    // A free seat is one that no game under way holds: the first game's, or one that is over.
    const commencee = arbitre.etat(this.state.ligne).nbDecisions > 0;
    if (this.places[1 - camp].empreinte !== null) this.dire(1 - camp, commencee ? TEXTES.nouvelAdversaire : TEXTES.arrive);
  }

  // The hash of the player key a seat's player joined with (lireCle): his finished games are listed
  // by it. The key itself is neither kept nor written anywhere.
  noterCle(camp, options) {
    const cle = lireCle(options !== null && typeof options === 'object' ? options.cle : undefined);
    if (cle !== null) this.places[camp].empreinteCle = empreinteDe(cle);
  }

  // A player back at his seat by its secret, whatever became of his old connection: still open
  // (another tab: closed now), held (the hold ends), or gone past its hold.
  reprendre(client, camp) {
    const place = this.places[camp];
    const ancien = this.clientDe(camp);
    const tenue = this.attentes.get(place.session);
    this.attentes.delete(place.session);
    this.deprogrammer(`absent${camp}`);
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
    this.retenir(() => client.send(AVIS.SIEGE, { camp, attente: this.attente }));
    this.direAbsences(client);
    if (absent) this.dire(1 - camp, TEXTES.revenu);
  }

  async onLeave(client, consenti) {
    const camp = campDe(this.places, client.sessionId);
    if (this.fermeture) return;
    // A spectator, or a connection whose seat its player has taken back.
    if (camp < 0) await this.changer(() => this.diffuser()).catch((e) => this.echec(null, e));
    else if (consenti) await this.changer(() => this.partir(camp)).catch((e) => this.echec(null, e));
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
    const tenue = this.allowReconnection(client, this.attente);
    this.attentes.set(client.sessionId, tenue);
    this.changer(() => {
      marquerSiege(this.state, camp, true, false);
      this.places[camp].fin = performance.now() + 1000 * this.attente;
      this.diffuser();
      this.dire(1 - camp, TEXTES.deconnecte);
      this.retenir(() => this.broadcast(AVIS.ABSENCE, { camp, secondes: this.attente }));
    }).catch((e) => this.echec(null, e));
    let revenu;
    try {
      revenu = await tenue;
    } catch {
      // Ended by its player taking the seat back by its secret, or run out.
      if (this.attentes.get(client.sessionId) !== tenue) return;
      this.attentes.delete(client.sessionId);
      await this.changer(() => {
        const ici = campDe(this.places, client.sessionId);
        if (ici >= 0) this.finirAttente(ici);
      }).catch((e) => this.echec(null, e));
      return;
    }
    this.attentes.delete(client.sessionId);
    await this.changer(() => {
      // The seat is looked up again: another game, begun meanwhile, may have swapped them.
      const ici = campDe(this.places, revenu.sessionId);
      this.places[ici].fin = null;
      this.revenir(revenu, ici, true);
    }).catch((e) => this.echec(revenu, e));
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
      if (fin !== null) this.retenir(() => client.send(AVIS.ABSENCE, { camp, secondes: Math.max(0, Math.ceil((fin - maintenant) / 1000)) }));
    }
  }

  // A server that stops closes its rooms as "going away" (1001): a client tells it from the
  // framework's 4000, which is its own leaving.
  onBeforeShutdown() {
    this.fermeture = true;
    this.disconnect(Protocol.WS_CLOSE_GOING_AWAY);
  }

  // The game let go once its changes are written: taken back up by the next process at once when
  // this one stops, or by whoever comes back with a seat's secret while it is under way; closed
  // for good when it is over or was never begun.
  async onDispose() {
    for (const minuterie of this.minuteries.values()) clearTimeout(minuterie);
    await this.file;
    if (this.ecrite === null) return;
    if (this.fermeture || this.enJeu()) await this.magasin.rendrePartie(this.roomId, this.titulaire);
    else await this.magasin.fermerPartie(this.roomId, this.titulaire);
  }

  // Each room message, read by the adapter (SalleAdaptee): the game's, the referee's to judge.
  recevoir(client, type, contenu) {
    this.changer(() => this.traiter(client, type, contenu)).catch((e) => this.echec(client, e));
  }

  traiter(client, type, contenu) {
    this.verifierDrapeau();
    const camp = campDe(this.places, client.sessionId);
    const { ligne, annulation, revanche, reclamation } = this.state;
    const r = traiterMessage(arbitre, { ligne, annulation, revanche, reclamation }, camp, this.complet(), type, contenu);
    if (r.raison) {
      this.retenir(() => client.send(AVIS.REFUS, { raison: r.raison, ...enMots(r.raison) }));
      return;
    }
    if (type === DEMANDES.POULS) {
      this.retenir(() => client.send(AVIS.POULS, this.pendule.active ? this.lirePendule() : {}));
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
      this.changer(faire).catch((erreur) => this.echec(null, erreur));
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
    this.archiver();
    this.state.spectateurs = this.nbSpectateurs();
    if (this.pendule.active) Object.assign(this.state, this.lirePendule());
    this.broadcastPatch();
    this.lister();
  }

  // A game the queue paired is listed for watchers while both its players sit and it is not over,
  // with what the list shows and sorts by; its listing changed, the lobby channel is told.
  lister() {
    if (this.jetons === null) return;
    const e = arbitre.etat(this.state.ligne);
    const montree = this.complet() && e.quoi !== 'fin';
    if (montree) {
      const { nomBlancs: blancs, nomNoirs: noirs, pendule } = this.state;
      this.setMetadata({ blancs, noirs, pendule, decisions: e.nbDecisions, ecart: e.ecart })
        .then(() => { if (!this.listing.private) updateLobby(this); });
    }
    if (this.listing.private === montree) this.setPrivate(!montree);
  }

  // A game just finished is kept for good (its line, its players' names as this room knows them,
  // its time control, its result and how it ended, its date) under an unguessable ID, linked to
  // the keys its players joined with; once written, the ID is in the state for every page (the
  // permanent link). A new game clears it. The store failing loses the archive, never the game.
  archiver() {
    const { ligne } = this.state;
    if (ligne === this.ligneVue) return;
    this.ligneVue = ligne;
    this.state.archive = '';
    const e = arbitre.etat(ligne);
    // A game taken back up already over was kept by the process that saw it end.
    const dejaFinie = this.ecrite?.ligne === ligne && this.ecrite.finieLe !== null;
    if (e.quoi !== 'fin' || !e.valide || !this.magasin || dejaFinie) return;
    const archive = {
      id: nouveauCode(), ligne, nomBlancs: this.state.nomBlancs, nomNoirs: this.state.nomNoirs,
      pendule: this.state.pendule, resultat: e.resultat, fin: e.fin, perdant: e.perdant, finieLe: Date.now(),
    };
    const joueurs = [BLANC, NOIR].filter((c) => this.places[c].empreinteCle)
      .map((c) => ({ empreinte: this.places[c].empreinteCle, camp: c }));
    this.magasin.archiverPartie(archive, joueurs).then(() => {
      if (this.state.ligne !== ligne) return;
      this.state.archive = archive.id;
      this.broadcastPatch();
    }, (erreur) => this.onUncaughtException(erreur, 'archiver'));
  }

  // Another game has begun, the seats swapped: each player told his new colour, as on joining,
  // and each spectator that the game he watches is a new one; an absent player's wait goes on at
  // his new seat.
  direRevanche() {
    for (const c of [BLANC, NOIR]) {
      const client = this.clientDe(c);
      if (client) this.retenir(() => client.send(AVIS.SIEGE, { camp: c, attente: this.attente }));
    }
    this.direAuxSpectateurs(TEXTES.revancheSpectateur);
    for (const client of this.clients) this.direAbsences(client);
  }

  direAuxSpectateurs(texte) {
    for (const client of this.clients)
      if (campDe(this.places, client.sessionId) < 0) this.retenir(() => client.send(AVIS.INFO, { texte, ...enMots(texte) }));
  }

  liberer(camp, texte) {
    this.places[camp] = placeLibre();
    marquerSiege(this.state, camp, false, false);
    nommerSiege(this.state, camp, '');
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
    return this.places.every((p) => p.empreinte !== null);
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
    const client = this.clientDe(camp);
    if (client) this.retenir(() => client.send(AVIS.INFO, { texte, ...enMots(texte) }));
  }
}

/**
 * The room's class for a server whose seats wait `attente` seconds for a player whose connection
 * was lost, whose players may leave a turn unplayed `inactivite` seconds (without clocks), whose
 * timed games give each side `basePendule` ms, when given (the tests' hook), and whose games are
 * kept in `magasin` (ouvrirMagasin) by `titulaire`, this process, each held by a lease of `bail` ms,
 * the finished ones for good.
 */
export const sallePour = ({ attente = ATTENTE_PAR_DEFAUT, inactivite = INACTIVITE_PAR_DEFAUT, basePendule,
  magasin, titulaire, bail } = {}) =>
  class extends SallePartie {
    attente = attente;
    inactivite = inactivite;
    basePendule = basePendule;
    magasin = magasin;
    titulaire = titulaire;
    bail = bail;
  };
