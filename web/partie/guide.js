// The guided first game: a few short steps over the real board, each framing the part of the
// game it speaks of (the pool, the board, a column, the counters), shown at the first visit and
// from "Partie" › "Apprendre à jouer". A box that does not hold the game up: the player may
// play while reading. "Passer" or Escape leaves it at any step; once done or skipped it is
// never shown again by itself. The steps are read by screen readers (a dialog named by its
// title, its text a polite live region); the focus goes to its buttons and comes back after.
import { GEOMETRIE as G, HAUTEUR, NB_COLONNES, NB_PIECES } from '../moteur/constantes.js';
import { geometrie } from '../dessin/geometrie.js';
import { versToile } from '../dessin/disposition.js';
import { guideAMontrer, guideVu } from './stockage.js';
import { t } from '../langue/langue.js';

const ECART = 12;  // between the box and the window, or the screen's edge
const POIDS_CIBLE = 100;  // a target's pixel covered, against one of the frame

// The area two boxes share.
const commun = (a, b) => Math.max(0, Math.min(a.right, b.right) - Math.max(a.left, b.left))
  * Math.max(0, Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top));

// The first empty column of the game, where a piece would go.
const colonneLibre = (jeu) => [...Array(NB_COLONNES).keys()].find((c) => jeu?.cases[HAUTEUR * c] === '.') ?? 0;

// Each step: its title, its text, the part of the game framed, from the game and the layout (the
// layout's part and a zone in its units), and what else the box must leave in sight (`garder`:
// the targets the step asks for).
const ETAPES = [
  {
    titre: t('Donner une pièce'),
    texte: t("Celui qui commence joue les blancs et donne d'abord une pièce : choisissez-la dans la réserve, puis "
      + "« Donner la pièce ». C'est l'adversaire qui la posera."),
    cadre: () => ['reserve', { x: G.GAUCHE, y: G.HAUT_RESERVE, l: G.PAS * NB_PIECES, h: G.HAUT_FLECHE_SOUS + G.FLECHE - G.HAUT_RESERVE }],
    garder: ['#donner'],
  },
  {
    titre: t('Où elle va'),
    texte: t("L'adversaire pose la pièce reçue dans une colonne vide du plateau, puis vous en donne une. "
      + 'Vous la posez à votre tour dans une colonne vide, et lui donnez une des pièces qui restent.'),
    cadre: () => ['plateau', { x: G.GAUCHE, y: G.HAUT_PLATEAU, l: G.PAS * NB_COLONNES, h: HAUTEUR * G.PIERRE }],
  },
  {
    titre: t("À l'endroit ou à l'envers"),
    texte: t("Une colonne vide se joue par sa moitié haute (la pièce à l'endroit) ou par sa moitié basse (à "
      + "l'envers). À l'endroit, la case du haut de la pièce dans la réserve va au fond de la colonne ; à l'envers, "
      + "la pièce reste comme dans la réserve. Avant de poser, vous la voyez en transparence telle qu'elle sera : "
      + 'à la souris en passant, au doigt par un premier toucher, le second la posant.'),
    cadre: (jeu) => ['plateau', geometrie.zoneColonne(colonneLibre(jeu))],
  },
  {
    titre: t('Les chaînes qui comptent'),
    texte: t("Des cases d'une même couleur qui se touchent par un côté forment une chaîne. Quand les dix colonnes sont "
      + 'pleines, la couleur de la plus grande chaîne gagne. Les compteurs en haut donnent la taille de la plus '
      + 'grande chaîne de chaque couleur, entourée de rouge sur le plateau.'),
    cadre: (jeu, d) => ['haut', d.haut.src],  // the counters, in the top bar
  },
];

// A game opened from the address (a shared line, an invitation) is not the place for a first lesson.
const adresseAvecPartie = /^#(partie|salon)=/.test(location.hash);

/**
 * @param {Object} page  disposition() the layout as drawn (disposition.js), jeu() the game as drawn
 * @returns {{ ouvrir: () => void, demarrer: () => void }} ouvrir: from the menu; demarrer: at the
 *   page's start, shows it if it was never done nor skipped
 */
export function creerGuide(page) {
  const boite = document.getElementById('guide');
  const cadre = document.getElementById('guide-cadre');
  const titre = document.getElementById('guide-titre');
  const texte = document.getElementById('guide-texte');
  const precedent = document.getElementById('guide-precedent');
  const suivant = document.getElementById('guide-suivant');
  let etape = 0;
  let focusAvant = null;

  // The frame over its part of the canvas, whole within it; the box beside the window where
  // there is room, else at the place along the screen's edges that covers least of the frame and
  // of the targets the step asks for (nothing of them, where the screen allows).
  function placer() {
    if (!boite.open) return;
    const d = page.disposition();
    const [partie, zone] = ETAPES[etape].cadre(page.jeu(), d);
    const r = versToile(d[partie], zone);
    const x0 = Math.max(0, r.x - 4), y0 = Math.max(0, r.y - 4);
    const x1 = Math.min(d.largeur, r.x + r.l + 4), y1 = Math.min(d.hauteur, r.y + r.h + 4);
    Object.assign(cadre.style, { left: `${x0}px`, top: `${y0}px`, width: `${x1 - x0 - 6}px`, height: `${y1 - y0 - 6}px` });
    cadre.hidden = false;
    const fenetre = document.getElementById('fenetre').getBoundingClientRect();
    const { width: l, height: h } = boite.getBoundingClientRect();
    const largeur = document.documentElement.clientWidth, hauteur = document.documentElement.clientHeight;
    const aGarder = [cadre, ...(ETAPES[etape].garder ?? []).map((s) => document.querySelector(s))]
      .filter((e) => e?.checkVisibility()).map((e) => e.getBoundingClientRect());
    // Along the edges at a gap from them, else flush with them where the gap would cover.
    const xs = [(largeur - l) / 2, ECART, largeur - l - ECART], ys = [hauteur - h - ECART, ECART, hauteur - h, 0];
    const places = [
      ...(fenetre.right + ECART + l <= largeur ? [[fenetre.right + ECART, Math.min(Math.max(ECART, aGarder[0].top), hauteur - h - ECART)]] : []),
      ...ys.flatMap((y) => xs.map((x) => [x, y])),
    ].map(([x, y]) => [Math.max(0, x), Math.max(0, y)]);
    // A target the step asks for counts far more than its frame: a finger must reach it.
    const couvert = ([x, y]) => aGarder.reduce((somme, b, i) => somme
      + (i === 0 ? 1 : POIDS_CIBLE) * commun(b, { left: x, top: y, right: x + l, bottom: y + h }), 0);
    const [x, y] = places.reduce((mieux, p) => (couvert(p) < couvert(mieux) ? p : mieux));
    Object.assign(boite.style, { left: `${x}px`, top: `${y}px` });
  }

  function montrer(n) {
    etape = n;
    titre.textContent = t('{titre} ({n} sur {total})', { titre: ETAPES[n].titre, n: n + 1, total: ETAPES.length });
    texte.textContent = ETAPES[n].texte;
    precedent.disabled = n === 0;
    suivant.textContent = n === ETAPES.length - 1 ? t('Terminer') : t('Suivant');
    placer();
    // The first button that acts keeps the focus from step to step.
    if (!boite.contains(document.activeElement) || document.activeElement.disabled) suivant.focus();
  }

  function ouvrir() {
    if (boite.open) return;
    focusAvant = document.activeElement;
    boite.show();
    montrer(0);
    suivant.focus();
  }

  // Done or skipped: never shown again by itself; the focus back where it was.
  function fermer() {
    if (!boite.open) return;
    boite.close();
    cadre.hidden = true;
    guideVu();
    if (focusAvant?.isConnected && focusAvant !== document.body) focusAvant.focus();
    else if (boite.contains(document.activeElement)) document.activeElement.blur();  // back to the page, as before
    focusAvant = null;
  }

  precedent.addEventListener('click', () => montrer(Math.max(0, etape - 1)));
  suivant.addEventListener('click', () => (etape === ETAPES.length - 1 ? fermer() : montrer(etape + 1)));
  document.getElementById('guide-passer').addEventListener('click', fermer);
  // Escape leaves it, but where the menus or another dialog take Escape for themselves.
  document.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape' || !boite.open || e.defaultPrevented) return;
    if (e.target instanceof Element && e.target.closest('#barre-menus, dialog:not(#guide)')) return;
    e.preventDefault();
    fermer();
  });
  window.addEventListener('resize', () => requestAnimationFrame(placer));

  return {
    ouvrir,
    demarrer() {
      if (!adresseAvecPartie && guideAMontrer()) ouvrir();
    },
  };
}
