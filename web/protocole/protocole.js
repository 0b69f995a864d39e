// The online protocol between the page and the game server, in one place for both: the room a
// game is, the messages each side sends, their fields and bounds, and the limits of what a client
// may send. The page's online play (en-ligne/) and the server (serveur/protocole.mjs, which loads
// the build's copy, beside the engine's numbers) import this module; neither spells a message's
// name itself. Plain data: nothing of the browser or of node.
import { BLANC, NOIR, NB_COLONNES, NB_PIECES } from '../moteur/constantes.js';

/** The sorts of a field: a whole number between bounds, or true or false. */
export const SORTES = Object.freeze({ ENTIER: 'entier', BOOLEEN: 'booleen' });
const entier = (min, max) => Object.freeze({ sorte: SORTES.ENTIER, min, max });
const BOOLEEN = Object.freeze({ sorte: SORTES.BOOLEEN });

/** Where the page asks whether its server plays online (GET, beside the page): {"enLigne": true}. */
export const ADRESSE_ETAT = 'salons/etat';
/** The room a game is: `client.create(SALLE, OPTIONS_SALLE)`, found by its code only. */
export const SALLE = 'partie';
/** The room's options: the creator's colour, white (who gives first, the default) or black. */
export const OPTIONS_SALLE = Object.freeze({ camp: entier(BLANC, NOIR) });

/** What a player sends the server. */
export const DEMANDES = Object.freeze({
  DONNER: 'donner',                        // {piece}
  PLACER: 'placer',                        // {colonne, retournee}
  ANNULER: 'annuler',                      // asks to take back the latest decision, or consents
  REFUSER_ANNULATION: 'refuserAnnulation',
  REVANCHE: 'revanche',                    // offers another game once this one is over, or consents
});

/** What the server sends a client. */
export const AVIS = Object.freeze({
  SIEGE: 'siege',      // {camp, attente}: the seat (-1 watching), the seconds a lost connection's seat is held
  REFUS: 'refus',      // {raison}: why a message was refused, in French
  INFO: 'info',        // {texte}: the other player's comings and goings, requests and offers
  ABSENCE: 'absence',  // {camp, secondes}: the seat held that much longer for its absent player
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
});

/** What one client may send: beyond these its messages are refused, the game unchanged. */
export const LIMITES = Object.freeze({
  MESSAGE: 256,       // bytes of one message; a move takes about 30
  TRAME: 16 * 1024,   // bytes of a WebSocket frame: past this the connection is closed
  REQUETE: 4096,      // bytes of a request to open or join a room
  RAFALE: 20,         // messages at once
  PAR_SECONDE: 10,    // messages a second, over time
});
