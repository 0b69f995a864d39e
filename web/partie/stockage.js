// What the page keeps for the next visit, in the browser's localStorage: the machine's level,
// the game under way (its one-line record, which the engine reads back), the count of games
// won, drawn and lost at each level, the size, the numbers and the look chosen, whether the
// guided first game was seen, and the days whose problem was solved or failed. Each record is
// JSON with its format's version, so that a record of another version, or damaged, is recognised
// and set aside rather than misread, and what it holds is checked before use. Storage refused or
// full never stops the game: whoever listens (quandNonGarde) is told once that nothing will be
// kept, and why.
import { NIVEAUX, NIVEAU_DEFAUT } from '../moteur/constantes.js';

const VERSION = 1;
const CLE_NIVEAU = 'zerodovez-niveau';
const CLE_PARTIE = 'zerodovez-partie';
const CLE_STATISTIQUES = 'zerodovez-statistiques';
const CLE_AGRANDI = 'zerodovez-agrandi';  // the player's choice of size
const CLE_NUMEROS = 'zerodovez-numeros';  // and of the numbers at the window's actual size
const CLE_APPARENCE = 'zerodovez-apparence';  // light, dark or as the system says
const CLE_GUIDE = 'zerodovez-guide';  // the guided first game done or skipped
const GUIDE_EN_COURS = 'montre';  // shown, and neither done nor skipped yet
const CLE_PROBLEMES = 'zerodovez-problemes';
const REFUS = Symbol('refus');
const DATE = /^\d{4}-\d{2}-\d{2}$/u;
export const ISSUES = ['gagnees', 'nulles', 'perdues'];
const MAX_PARTIES = 1e9;  // more games than anyone plays: a count above it is damage

let nonGarde = null;  // told once; a write refused before it listens is told by the next
let dejaDit = false;
/**
 * `f(pourquoi)` is told, the first time, that storage refuses what is written (the game is then
 * not kept): 'plein' when it is full, 'refuse' when the browser keeps nothing for the site.
 */
export function quandNonGarde(f) {
  nonGarde = f;
}

function lireTexte(cle, refus = null) {
  try {
    return localStorage.getItem(cle);
  } catch {
    return refus;  // storage refused (private browsing, settings): nothing kept
  }
}

// Null once written; else why not: 'plein' (full) or 'refuse' (refused by the browser).
function ecrireOuPourquoi(cle, texte) {
  try {
    localStorage.setItem(cle, texte);
    return null;
  } catch (e) {
    return e?.name === 'QuotaExceededError' ? 'plein' : 'refuse';
  }
}
const essayerEcrire = (cle, texte) => ecrireOuPourquoi(cle, texte) === null;

function ecrireTexte(cle, texte) {
  // Storage full or refused: the game goes on, unkept, and the player is told once.
  const pourquoi = ecrireOuPourquoi(cle, texte);
  if (pourquoi === null || dejaDit || !nonGarde) return;
  nonGarde(pourquoi);
  dejaDit = true;
}

// A record of ours, or null when there is none; `undefined` when it cannot be read.
function lire(cle) {
  const texte = lireTexte(cle);
  if (texte === null) return null;
  try {
    const record = JSON.parse(texte);
    return record?.version === VERSION ? record : undefined;
  } catch {
    return undefined;
  }
}

const ecrire = (cle, contenu) => ecrireTexte(cle, JSON.stringify({ version: VERSION, ...contenu }));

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

/** Whether the page is drawn larger than the window's own size: null while the player never chose. */
export function lireAgrandi() {
  const choix = lireTexte(CLE_AGRANDI);
  return choix === 'oui' || choix === 'non' ? choix === 'oui' : null;
}
const texteAgrandi = (oui) => (oui ? 'oui' : 'non');
export const garderAgrandi = (oui) => ecrireTexte(CLE_AGRANDI, texteAgrandi(oui));
/**
 * The size a first visit opened at, kept as the player's where storage allows, silently: storage
 * refused is told by the game's own writes, of the game then under way.
 */
export const retenirAgrandi = (oui) => essayerEcrire(CLE_AGRANDI, texteAgrandi(oui));

/**
 * Whether the pieces' and columns' numbers are drawn at the window's actual size too: yes unless
 * the player turned them off, since the hints and the machine's sentences name pieces and
 * columns by number.
 */
export const lireNumeros = () => lireTexte(CLE_NUMEROS) !== 'non';
export const garderNumeros = (oui) => ecrireTexte(CLE_NUMEROS, oui ? 'oui' : 'non');

/** The look chosen, as written ('clair', 'sombre', 'systeme'), or null: apparence.js checks it. */
export const lireApparence = () => lireTexte(CLE_APPARENCE);
export const garderApparence = (choix) => ecrireTexte(CLE_APPARENCE, choix);

/**
 * Whether the guided first game is still to be shown: never once done or skipped, nor where
 * storage is refused or full (its end could not be kept, and it would come back at every visit).
 */
export function guideAMontrer() {
  const lu = lireTexte(CLE_GUIDE, REFUS);
  return (lu === null || lu === GUIDE_EN_COURS) && essayerEcrire(CLE_GUIDE, GUIDE_EN_COURS);
}
export const guideVu = () => ecrireTexte(CLE_GUIDE, 'vu');

const compteJuste = (n) => n === undefined || (Number.isInteger(n) && n >= 0 && n <= MAX_PARTIES);

/**
 * Games won, drawn and lost, per level: `{parNiveau: {Facile: {gagnees, nulles, perdues}, ...},
 * remises}`; a count kept that is not a whole number in range (damage, another program) puts
 * them all back to zero, and `remises` says so.
 */
export function lireStatistiques() {
  const record = lire(CLE_STATISTIQUES);
  const par = record?.parNiveau ?? {};
  const remises = record === undefined || par === null || typeof par !== 'object'
    || !NIVEAUX.every((nom) => ISSUES.every((issue) => compteJuste(par[nom]?.[issue])));
  const parNiveau = Object.fromEntries(NIVEAUX.map((nom) => [nom,
    Object.fromEntries(ISSUES.map((issue) => [issue, remises ? 0 : par[nom]?.[issue] ?? 0]))]));
  if (remises) ecrire(CLE_STATISTIQUES, { parNiveau });
  return { parNiveau, remises };
}

/** Counts one game at `niveau` ended with the human's `score` (his chain minus the machine's). */
export function compterPartie(niveau, score) {
  const { parNiveau } = lireStatistiques();
  ++parNiveau[NIVEAUX[niveau]][ISSUES[score > 0 ? 0 : score === 0 ? 1 : 2]];
  ecrire(CLE_STATISTIQUES, { parNiveau });
}

/**
 * The days whose problem was answered: `{'AAAA-MM-JJ': true (solved) or false (failed)}`; an
 * entry that is not one (damage, another program) is left out.
 */
export function lireProblemes() {
  const jours = lire(CLE_PROBLEMES)?.jours;
  if (jours === null || typeof jours !== 'object') return {};
  return Object.fromEntries(Object.entries(jours).filter(([date, resolu]) => DATE.test(date) && typeof resolu === 'boolean'));
}

/**
 * A day's problem answered: its first answer stays its result. False when storage refuses it
 * (the caller says so; the game's own notice is not given for it).
 */
export function noterProbleme(date, resolu) {
  const jours = lireProblemes();
  if (date in jours) return true;
  return essayerEcrire(CLE_PROBLEMES, JSON.stringify({ version: VERSION, jours: { ...jours, [date]: resolu } }));
}
