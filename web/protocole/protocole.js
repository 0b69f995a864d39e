// The online protocol between the page and the game server, in one place for both: the room a
// game is, the messages each side sends, their fields and bounds, and the limits of what a client
// may send. The page's online play (en-ligne/) and the server (serveur/protocole.mjs, which loads
// the build's copy, beside the engine's numbers) import this module; neither spells a message's
// name itself. Plain data, and the words of a duration both sides say: nothing of the browser or
// of node.
import { BLANC, NOIR, NB_COLONNES, NB_PIECES } from '../moteur/constantes.js';

/** The sorts of a field: a whole number between bounds, or true or false. */
export const SORTES = Object.freeze({ ENTIER: 'entier', BOOLEEN: 'booleen' });
const entier = (min, max) => Object.freeze({ sorte: SORTES.ENTIER, min, max });
const BOOLEEN = Object.freeze({ sorte: SORTES.BOOLEEN });

/** Where the page asks whether its server plays online (GET, beside the page): {"enLigne": true}. */
export const ADRESSE_ETAT = 'salons/etat';
/** The room a game is: `client.create(SALLE, OPTIONS_SALLE)`, found by its code only. */
export const SALLE = 'partie';
/**
 * The public room of players looking for an opponent and of people looking for a game to watch:
 * `client.joinOrCreate(SALON, { pendule })` waits in the queue for that control (PENDULE_LIBRE: any),
 * `client.joinOrCreate(SALON)` only follows the counts and the games one may watch (AVIS.PARTIES).
 * Leaving it leaves the queue. Two players paired are each sent AVIS.ADVERSAIRE, with the code of
 * their game and the token of their seat there: `client.joinById(code, { jeton })`.
 */
export const SALON = 'salon';
/** Where the page has a name checked before keeping it (GET, beside the page, `?nom=`): {nom} or {raison}. */
export const ADRESSE_NOM = 'salons/nom';

/**
 * The time controls an invitation offers, by their number: the time each side has for the whole
 * game and the seconds added after each of its decisions; the first plays without a clock. A
 * side makes ten decisions: the short one leaves it seven seconds a decision.
 */
export const PENDULES = Object.freeze([
  Object.freeze({ nom: 'Sans pendule', secondes: 0, increment: 0 }),
  Object.freeze({ nom: '1 min + 1 s', secondes: 60, increment: 1 }),
  Object.freeze({ nom: '3 min + 2 s', secondes: 180, increment: 2 }),
  Object.freeze({ nom: '10 min + 5 s', secondes: 600, increment: 5 }),
]);

/**
 * The room's options: the creator's colour, white (who gives first, the default) or black, and
 * its time control (a number of PENDULES, none by default).
 */
export const OPTIONS_SALLE = Object.freeze({ camp: entier(BLANC, NOIR), pendule: entier(0, PENDULES.length - 1) });

/** "N'importe laquelle": a player in the queue who takes any time control. */
export const PENDULE_LIBRE = -1;
/** The queue's option: the time control looked for, or any. */
export const OPTIONS_SALON = Object.freeze({ pendule: entier(PENDULE_LIBRE, PENDULES.length - 1) });

/**
 * A seat's secret, given to its player as he sits: 128 random bits, URL-safe. Joining with it
 * (`client.joinById(code, { secret })`) takes that seat back at once, wherever its player was.
 */
export const SECRET = /^[A-Za-z0-9_-]{22}$/;

/**
 * A player key: 128 random bits, URL-safe, made and kept by the page (no account, no name), sent
 * with every join (`{ cle }`) and to the archive's addresses. The server keeps only its hash, to
 * list the finished games of that browser.
 */
export const CLE_JOUEUR = /^[A-Za-z0-9_-]{22}$/;

/**
 * The finished games kept by the server (beside the page): GET `archive/ID` gives one, by the ID of
 * its permanent link (`…/#archive=ID`); POST `archives/miennes` lists a key's games, newest first,
 * and POST `archives/oublier` forgets them, the key in the header ENTETE_CLE (never in an address).
 */
export const ARCHIVES = Object.freeze({
  PARTIE: 'archive/',
  MIENNES: 'archives/miennes',
  OUBLIER: 'archives/oublier',
  ENTETE_CLE: 'zerodovez-cle',
  ID: /^[A-Za-z0-9_-]{22}$/,
});

/** Why the server refuses to let someone in, the framework's error code of a join. */
export const CODES = Object.freeze({
  COMPLET: 4290,     // both seats taken and no watcher's place left
  INTROUVABLE: 4212, // the framework's: no room has that code (over, or the server restarted)
});

/** How the server closes a connection of its own accord (the socket's close code). */
export const FERMETURES = Object.freeze({
  REPRISE: 4010,  // its seat was taken back by another connection of its player (another tab)
});

/** The heartbeat: each side hears from the other this often, or says the connection is lost. */
export const POULS = Object.freeze({
  PERIODE_MS: 2000,  // a page asks (DEMANDES.POULS), the server answers (AVIS.POULS)
  SILENCE_MS: 6000,  // nothing heard for this long: the connection is lost
});

/** What a player sends the server. */
export const DEMANDES = Object.freeze({
  DONNER: 'donner',                        // {piece}
  PLACER: 'placer',                        // {colonne, retournee}
  ANNULER: 'annuler',                      // asks to take back the latest decision, or consents
  REFUSER_ANNULATION: 'refuserAnnulation',
  REVANCHE: 'revanche',                    // offers another game once this one is over, or consents
  ABANDONNER: 'abandonner',                // resigns the game under way: it is lost
  RECLAMER: 'reclamer',                    // claims the win from an opponent gone, or idle, too long
  POULS: 'pouls',                          // the heartbeat, from players and watchers alike
});

/** What the server sends a client. */
export const AVIS = Object.freeze({
  SIEGE: 'siege',      // {camp, attente, secret}: the seat (-1 watching), the seconds a lost connection's
                       // seat is held, and the seat's secret when it was just given (else absent)
  REFUS: 'refus',      // {raison, modele?, valeurs?}: why a message was refused, in French, and as its
                       // catalogue message with its {values}, which the page says in its language
  INFO: 'info',        // {texte, modele?, valeurs?}: the other player's comings and goings, requests and offers
  ABSENCE: 'absence',  // {camp, secondes}: the seat held that much longer for its absent player
  POULS: 'pouls',      // the heartbeat's answer: {tempsBlancs, tempsNoirs, enCours}, the clocks of a timed game
  ADVERSAIRE: 'adversaire',  // {code, jeton}: from the queue, an opponent found, the game and this player's seat token
  PARTIES: 'parties',  // [{code, blancs, noirs, pendule, decisions, ecart}]: the games one may watch, best first
});

/**
 * Each request's fields, all required and no other: a whole number within its bounds (columns
 * from 0, the left one) or true or false. A request without fields carries
 * nothing (or null, or {}).
 */
export const CHAMPS = Object.freeze({
  [DEMANDES.DONNER]: Object.freeze({ piece: entier(0, NB_PIECES - 1) }),
  [DEMANDES.PLACER]: Object.freeze({ colonne: entier(0, NB_COLONNES - 1), retournee: BOOLEEN }),
  [DEMANDES.ANNULER]: Object.freeze({}),
  [DEMANDES.REFUSER_ANNULATION]: Object.freeze({}),
  [DEMANDES.REVANCHE]: Object.freeze({}),
  [DEMANDES.ABANDONNER]: Object.freeze({}),
  [DEMANDES.RECLAMER]: Object.freeze({}),
  [DEMANDES.POULS]: Object.freeze({}),
});

/** A duration in words, the units that are not zero: "2 min 27 s", "2 min", "45 s", "1 h 5 min". */
export function duree(secondes) {
  const parties = [[Math.floor(secondes / 3600), 'h'], [Math.floor(secondes / 60) % 60, 'min'], [secondes % 60, 's']]
    .filter(([n]) => n > 0).map(([n, unite]) => `${n} ${unite}`);
  return parties.length > 0 ? parties.join(' ') : '0 s';
}

/** What one client may send: beyond these its messages are refused, the game unchanged. */
export const LIMITES = Object.freeze({
  MESSAGE: 256,       // bytes of one message; a move takes about 30
  TRAME: 16 * 1024,   // bytes of a WebSocket frame: past this the connection is closed
  REQUETE: 4096,      // bytes of a request to open or join a room
  RAFALE: 20,         // messages at once
  PAR_SECONDE: 10,    // messages a second, over time
});
