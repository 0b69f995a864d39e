// The analysis's marks: on each choice open to the side to play (a piece of the pool to give, or
// each half of an empty column, where the piece in hand goes as written or upside down), the
// exact outcome of that choice for that side, as the engine values it: a badge coloured by the
// outcome and carrying the margin in figures, and the same in words for the text twin.
import { POLICE, geometrie } from './geometrie.js';
import { GEOMETRIE } from '../moteur/constantes.js';
import { t } from '../langue/langue.js';
import { motMoteur } from '../langue/mots.js';

/**
 * The badges' colours, in one place so that a look can change them all: the fill by outcome,
 * the figures and the rim that parts a badge from a black stone. Each fill keeps the figures at
 * a contrast of 4.5 or more.
 */
export const COULEURS_ANALYSE = {
  gagnant: 'rgb(0,122,51)',
  nul: 'rgb(70,80,96)',
  perdant: 'rgb(190,20,20)',
  chiffres: '#ffffff',
  bord: '#ffffff',
};

const LARGEUR = 28;
const HAUTEUR_MARQUE = 17;
const TAILLE = 12;

/** The margin in figures: "+3", "0", "−2". */
export const marge = (valeur) => (valeur > 0 ? `+${valeur}` : valeur < 0 ? `\u2212${-valeur}` : '0');

const couleur = (valeur) => (valeur > 0 ? COULEURS_ANALYSE.gagnant : valeur < 0 ? COULEURS_ANALYSE.perdant : COULEURS_ANALYSE.nul);

/** One badge centred on (x, y), in the units the context draws in. */
export function peindreMarque(g, x, y, valeur) {
  g.beginPath();
  g.roundRect(x - LARGEUR / 2, y - HAUTEUR_MARQUE / 2, LARGEUR, HAUTEUR_MARQUE, 4);
  g.fillStyle = couleur(valeur);
  g.fill();
  g.strokeStyle = COULEURS_ANALYSE.bord;
  g.lineWidth = 1;
  g.stroke();
  g.font = `bold ${TAILLE}px ${POLICE}`;
  g.fillStyle = COULEURS_ANALYSE.chiffres;
  g.textAlign = 'center';
  g.textBaseline = 'middle';
  g.fillText(marge(valeur), x, y + 0.5);
  g.textAlign = 'left';
  g.textBaseline = 'top';
}

/**
 * The analysis of the position `jeu` shows, or null: the page's latest (`vue.analyse`) is drawn
 * and said only on the position it was made for (the game as it stands, or a review's).
 */
export const analyseDe = (vue, jeu) =>
  (vue.analyse && vue.analyse.ligne === jeu.ligne && vue.analyse.n === jeu.nbDecisions ? vue.analyse : null);

/**
 * Where the badges stand, in the window's pixels: on a pool piece, across its middle (between
 * its second and third stones); in a column, in the cell under the top one (the half that
 * places as written) and the cell over the bottom one (upside down), clear of the arrows.
 */
export const places = {
  piece: (q) => {
    const { x, y, h } = geometrie.zonePiece(q);
    return { x: x + GEOMETRIE.PIERRE / 2, y: y + h / 2 };
  },
  moitie: (c, retournee) => {
    const { x, y } = geometrie.cellule(c, retournee ? 1 : 2);
    return { x: x + GEOMETRIE.PIERRE / 2, y: y + GEOMETRIE.PIERRE / 2 };
  },
};

/** The badges of the pool: each piece the side to play may give. */
export function peindreMarquesReserve(g, analyse) {
  analyse?.dons.forEach((don, q) => {
    if (!don) return;
    const { x, y } = places.piece(q);
    peindreMarque(g, x, y, don.valeur);
  });
}

/** The badges of the board: each half of each column where the piece in hand may go. */
export function peindreMarquesPlateau(g, analyse) {
  analyse?.colonnes.forEach((moities, c) => moities.forEach((m, retournee) => {
    if (!m) return;
    const { x, y } = places.moitie(c, retournee === 1);
    peindreMarque(g, x, y, m.valeur);
  }));
}

/**
 * The whole analysis in words, for a position the twin does not say (a review's): "Analyse pour
 * les blancs, qui donnent : pièce 0, perdant de 3 ; pièce 2, nul ; …".
 */
export function phraseAnalyse(analyse) {
  const choix = analyse.piece < 0
    ? analyse.dons.map((d, q) => d && t('pièce {piece}, {verdict}', { piece: q, verdict: d.verdict }))
    : analyse.colonnes.map(([e, r], c) => e && t("colonne {colonne}, à l'endroit {endroit}, à l'envers {envers}",
      { colonne: c + 1, endroit: e.verdict, envers: r.verdict }));
  const valeurs = { camp: motMoteur(analyse.nomCamp), piece: analyse.piece, choix: choix.filter((x) => x).join(' ; ') };
  return analyse.piece < 0 ? t('Analyse pour les {camp}, qui donnent : {choix}.', valeurs)
    : t('Analyse pour les {camp}, qui placent la pièce {piece} : {choix}.', valeurs);
}

/** The twin's words for a pool piece: ", analyse : la donner, gagnant de 2 pour les blancs" ("" without a mark). */
export function motsPiece(analyse, q) {
  const don = analyse?.dons[q];
  return don ? t(', analyse : la donner, {verdict} pour les {camp}', { verdict: don.verdict, camp: motMoteur(analyse.nomCamp) }) : '';
}

/** The twin's words for a column: its two halves' outcomes ("" without a mark). */
export function motsColonne(analyse, c) {
  const [ecrite, envers] = analyse?.colonnes[c] ?? [];
  if (!ecrite) return '';
  return t(", analyse pour les {camp} : à l'endroit {endroit}, à l'envers {envers}",
    { camp: motMoteur(analyse.nomCamp), endroit: ecrite.verdict, envers: envers.verdict });
}
