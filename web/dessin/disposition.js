// Where each part of the window stands on the canvas, for the screen at hand. Every part paints
// in its own units (dessin.js); a layout gives each its source box, its place and its scale.
// - At desktop sizes, the window as it is: every part in the window's pixels at one scale, 1,
//   or fitted to the browser's window when the player enlarges it. The pieces' and columns'
//   numbers are drawn enlarged, and at actual size when the player asks: the board's box then
//   takes them, and the window grows by their line.
// - On phones and tablets (and windows too small for the window), the game fills the screen:
//   stacked in portrait, the spare height shared between the parts; pool and board side by
//   side in landscape. Text is at least 14 px there, the give button 44 px high. A dialog docked
//   beside the game (the review, the problem) takes its room from the screen first, and the
//   middle keeps one line of the sentence then, without the button.
import { HAUT_NUMEROS_PIECES, disposerCredits } from './dessin.js';
import { LIBELLE_BOUTON, POLICE } from './geometrie.js';
import { GEOMETRIE as G, HAUTEUR, NB_PIECES } from '../moteur/constantes.js';

const LARGEUR = G.LARGEUR_CLIENT;
const HAUT = G.HAUT_BARRE;
const MARGE = 4;  // around pool and board, for the rings and the keyboard's frame
const RESERVE = { x: G.GAUCHE - MARGE, y: G.HAUT_RESERVE - MARGE, l: NB_PIECES * G.PAS + 2 * MARGE,
  h: G.HAUT_FLECHE_SOUS + G.FLECHE - G.HAUT_RESERVE + 2 * MARGE };
const PLATEAU = { x: G.GAUCHE - MARGE, y: G.HAUT_PLATEAU - MARGE, l: NB_PIECES * G.PAS + 2 * MARGE,
  h: HAUTEUR * G.PIERRE + 2 * MARGE };
// The numbers' line: the pieces' over the pool, in the pool's own margin as far as it goes (a
// phone held sideways fits the pool's height: each unit taken costs the pieces' width), the
// columns' under the board.
const NUMEROS = 14;
const RESERVE_N = { ...RESERVE, y: HAUT_NUMEROS_PIECES, h: RESERVE.h + RESERVE.y - HAUT_NUMEROS_PIECES };
const PLATEAU_N = { ...PLATEAU, h: PLATEAU.h + NUMEROS };
const TEXTE_COMPACT = 16;
const CREDITS_COMPACT = 14;
const CIBLE = 44;  // a finger's target
const BANDE_PAYSAGE = 15 / 24;  // the top bar's scale in landscape: its 24-unit scores at 15 px

const place = (src, x, y, k) => ({ src, x, y, k });

/**
 * The window as it is, at scale `z`, with the numbers or without.
 * @param {{credit: string, lien: string}} textes  the credit bar's texts
 */
function disposerFenetre(g, textes, z, numeros) {
  const barre = disposerCredits(g, textes.credit, textes.lien, LARGEUR, G.TAILLE_POLICE);
  const plateau = numeros ? PLATEAU_N : PLATEAU;
  const hauteur = G.HAUTEUR_CLIENT - G.HAUTEUR_CREDITS + barre.hauteur + plateau.h - PLATEAU.h;
  const enPlace = (src) => place(src, z * src.x, z * src.y, z);
  return {
    compact: false, numeros, largeur: LARGEUR * z, hauteur: hauteur * z,
    haut: enPlace({ x: 0, y: 0, l: LARGEUR, h: HAUT }),
    reserve: enPlace(numeros ? RESERVE_N : RESERVE),
    plateau: enPlace(plateau),
    milieu: {
      ...enPlace({ x: 0, y: RESERVE.y + RESERVE.h, l: LARGEUR, h: PLATEAU.y - RESERVE.y - RESERVE.h }),
      phrase: { x: G.PHRASE.x + G.PHRASE.l / 2, y: G.PHRASE.y, largeur: Infinity, taille: G.TAILLE_POLICE,
        interligne: G.HAUTEUR_LIGNE, lignesMax: 1 },
      bouton: G.BOUTON, tailleBouton: G.TAILLE_POLICE, puce: G.PUCE,
      attente: { x: G.PUCE.x + 36, y: G.PUCE.y + 2 },  // right of the thinking icon
    },
    credits: { ...place({ x: 0, y: 0, l: LARGEUR, h: barre.hauteur }, 0, z * (hauteur - barre.hauteur), z), barre },
  };
}

// The middle part for a finger, in CSS pixels, `largeur` wide: the sentence on up to
// `lignesMax` lines, the button under it, the thinking icon in the button's place; beside a
// docked dialog, which holds the page, one line and no button.
function milieuCompact(g, largeur, lignesMax, ancre) {
  g.font = `${TEXTE_COMPACT}px ${POLICE}`;
  const interligne = Math.round(TEXTE_COMPACT * 1.25);
  const lBouton = Math.max(CIBLE, Math.ceil(g.measureText(LIBELLE_BOUTON).width) + 32);
  if (ancre) lignesMax = 1;
  const yBouton = 6 + lignesMax * interligne + 6;
  return {
    src: { x: 0, y: 0, l: largeur, h: ancre ? yBouton : yBouton + CIBLE + 6 }, ancre,
    phrase: { x: largeur / 2, y: 6, largeur: largeur - 16, taille: TEXTE_COMPACT, interligne, lignesMax },
    bouton: { x: (largeur - lBouton) / 2, y: yBouton, l: lBouton, h: CIBLE }, tailleBouton: TEXTE_COMPACT,
    puce: { x: largeur / 2 - 16, y: yBouton + 6 }, attente: { x: largeur / 2 + 24, y: yBouton + 6 },
  };
}

/** Portrait: top bar, pool, middle, board, credits, one above the other, gaps sharing the rest. */
function disposerPortrait(g, textes, l, h, ancre) {
  const kb = l / LARGEUR;
  const barre = disposerCredits(g, textes.credit, textes.lien, l, CREDITS_COMPACT);
  const milieu = milieuCompact(g, l, 3, ancre);
  const fixe = HAUT * kb + milieu.src.h + barre.hauteur;
  const kj = Math.min(l / RESERVE_N.l, (h - fixe) / (RESERVE_N.h + PLATEAU_N.h));
  const ecart = Math.max(0, (h - fixe - kj * (RESERVE_N.h + PLATEAU_N.h)) / 4);
  const x = (l - kj * RESERVE_N.l) / 2;
  const yReserve = HAUT * kb + ecart;
  const yMilieu = yReserve + kj * RESERVE_N.h + ecart;
  const yPlateau = yMilieu + milieu.src.h + ecart;
  return {
    compact: true, numeros: true, largeur: l, hauteur: h,
    haut: place({ x: 0, y: 0, l: LARGEUR, h: HAUT }, 0, 0, kb),
    reserve: place(RESERVE_N, x, yReserve, kj),
    milieu: { ...milieu, ...place(milieu.src, 0, yMilieu, 1) },
    plateau: place(PLATEAU_N, x, yPlateau, kj),
    credits: { ...place({ x: 0, y: 0, l, h: barre.hauteur }, 0, h - barre.hauteur, 1), barre },
  };
}

/** Landscape: the top bar, pool and board side by side, the middle and the credits under them. */
function disposerPaysage(g, textes, l, h, ancre) {
  const kb = BANDE_PAYSAGE;
  const barre = disposerCredits(g, textes.credit, textes.lien, l, CREDITS_COMPACT);
  const milieu = milieuCompact(g, l, 2, ancre);
  const libre = h - HAUT * kb - milieu.src.h - barre.hauteur;
  const kj = Math.min((l / 2 - MARGE) / RESERVE_N.l, libre / Math.max(RESERVE_N.h, PLATEAU_N.h));
  const ecart = (l - 2 * kj * RESERVE_N.l) / 3;
  const yJeu = HAUT * kb + Math.max(0, (libre - kj * RESERVE_N.h) / 2);
  return {
    compact: true, numeros: true, largeur: l, hauteur: h,
    haut: place({ x: 0, y: 0, l: l / kb, h: HAUT }, 0, 0, kb),
    reserve: place(RESERVE_N, ecart, yJeu, kj),
    plateau: place(PLATEAU_N, 2 * ecart + kj * RESERVE_N.l, yJeu + kj * (RESERVE_N.h - PLATEAU_N.h), kj),
    milieu: { ...milieu, ...place(milieu.src, 0, h - barre.hauteur - milieu.src.h, 1) },
    credits: { ...place({ x: 0, y: 0, l, h: barre.hauteur }, 0, h - barre.hauteur, 1), barre },
  };
}

/**
 * The layout for a canvas that may take `l` × `h` CSS pixels.
 * @param {CanvasRenderingContext2D} g  to measure texts
 * @param {{credit: string, lien: string}} textes  the credit bar's texts
 * @param {{compact: boolean, agrandi: boolean, numeros: boolean, ancre: boolean}} mode  compact: a
 *   finger, or a screen smaller than the window; agrandi: the window fitted to the browser's;
 *   numeros: the numbers at actual size too (every other layout has them); ancre: a dialog docked
 *   beside the game takes the page's input
 */
export function disposer(g, textes, l, h, { compact, agrandi, numeros, ancre = false }) {
  if (compact) return l >= h ? disposerPaysage(g, textes, l, h, ancre) : disposerPortrait(g, textes, l, h, ancre);
  const fenetre = disposerFenetre(g, textes, 1, numeros || agrandi);
  return agrandi ? disposerFenetre(g, textes, Math.min(l / fenetre.largeur, h / fenetre.hauteur), true) : fenetre;
}

/** Whether the window at its actual size (with the numbers or without) fits `l` × `h`. */
export function fenetreTient(g, textes, l, h, numeros) {
  const fenetre = disposerFenetre(g, textes, 1, numeros);
  return fenetre.largeur <= l && fenetre.hauteur <= h;
}

/** A box of a part's units, in the canvas's CSS pixels. */
export function versToile({ x, y, k, src }, zone) {
  return { x: x + k * (zone.x - src.x), y: y + k * (zone.y - src.y), l: k * zone.l, h: k * zone.h };
}
