// What the page keeps for the next visit, in the browser's localStorage: the machine's level,
// the game under way (its one-line record, which the engine reads back) and the count of games
// won, drawn and lost at each level. Each record is JSON with its format's version, so that a
// record of another version, or damaged, is recognised and set aside rather than misread.
import { NIVEAUX, NIVEAU_DEFAUT } from './constantes.js';

const VERSION = 1;
const CLE_NIVEAU = 'zerodovez-niveau';
const CLE_PARTIE = 'zerodovez-partie';
const CLE_STATISTIQUES = 'zerodovez-statistiques';
export const ISSUES = ['gagnees', 'nulles', 'perdues'];

// A record of ours, or null when there is none; `undefined` when it cannot be read.
function lire(cle) {
  let texte;
  try {
    texte = localStorage.getItem(cle);
  } catch {
    return null;  // storage refused (private browsing, settings): nothing kept
  }
  if (texte === null) return null;
  try {
    const record = JSON.parse(texte);
    return record?.version === VERSION ? record : undefined;
  } catch {
    return undefined;
  }
}

function ecrire(cle, contenu) {
  try {
    localStorage.setItem(cle, JSON.stringify({ version: VERSION, ...contenu }));
  } catch {
    // Storage full or refused: the game goes on, unkept.
  }
}

/** The level kept, an index of NIVEAUX (the default when none or unreadable). */
export function lireNiveau() {
  const n = lire(CLE_NIVEAU)?.niveau;
  return Number.isInteger(n) && n >= 0 && n < NIVEAUX.length ? n : NIVEAU_DEFAUT;
}
export const garderNiveau = (niveau) => ecrire(CLE_NIVEAU, { niveau });

/**
 * The game kept: `{ligne, comptee, choisie, fleche}` (its one-line record, whether its result is
 * already counted, the piece chosen to give and whether its arrow shows), null when none,
 * `{illisible: true}` when the record is damaged or of an unknown version.
 */
export function lirePartie() {
  const record = lire(CLE_PARTIE);
  if (record === null) return null;
  if (typeof record?.ligne !== 'string') return { illisible: true };
  return { ligne: record.ligne, comptee: record.comptee === true, choisie: Number.isInteger(record.choisie) ? record.choisie : -1,
    fleche: record.fleche === true };
}
export const garderPartie = (ligne, comptee, { choisie, fleche }) => ecrire(CLE_PARTIE, { ligne, comptee, choisie, fleche });

/** Games won, drawn and lost, per level: `{Facile: {gagnees, nulles, perdues}, ...}`. */
export function lireStatistiques() {
  const par = lire(CLE_STATISTIQUES)?.parNiveau ?? {};
  return Object.fromEntries(NIVEAUX.map((nom) => [nom,
    Object.fromEntries(ISSUES.map((issue) => [issue, Number.isInteger(par[nom]?.[issue]) ? par[nom][issue] : 0]))]));
}

/** Counts one game at `niveau` ended with the human's `score` (his chain minus the machine's). */
export function compterPartie(niveau, score) {
  const parNiveau = lireStatistiques();
  ++parNiveau[NIVEAUX[niveau]][ISSUES[score > 0 ? 0 : score === 0 ? 1 : 2]];
  ecrire(CLE_STATISTIQUES, { parNiveau });
}
