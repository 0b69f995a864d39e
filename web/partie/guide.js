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

const ECART = 12;  // between the box and the window, or the screen's edge

// The first empty column of the game, where a piece would go.
const colonneLibre = (jeu) => [...Array(NB_COLONNES).keys()].find((c) => jeu?.cases[HAUTEUR * c] === '.') ?? 0;

// Each step: its title, its text, and the part of the game framed, from the game and the layout:
// the layout's part and a zone in its units.
const ETAPES = [
  {
    titre: 'Donner une pièce',
    texte: "Celui qui commence joue les blancs et donne d'abord une pièce : choisissez-la dans la réserve, puis "
      + "« Donner la pièce ». C'est l'adversaire qui la posera.",
    cadre: () => ['reserve', { x: G.GAUCHE, y: G.HAUT_RESERVE, l: G.PAS * NB_PIECES, h: G.HAUT_FLECHE_SOUS + G.FLECHE - G.HAUT_RESERVE }],
  },
  {
    titre: 'Où elle va',
    texte: "L'adversaire pose la pièce reçue dans une colonne vide du plateau, puis vous en donne une. "
      + 'Vous la posez à votre tour dans une colonne vide, et lui donnez une des pièces qui restent.',
    cadre: () => ['plateau', { x: G.GAUCHE, y: G.HAUT_PLATEAU, l: G.PAS * NB_COLONNES, h: HAUTEUR * G.PIERRE }],
  },
  {
    titre: "À l'endroit ou à l'envers",
    texte: "Par le haut d'une colonne (sa flèche du haut), la pièce se pose à l'endroit : elle y entre tête en bas "
      + "par rapport à son dessin dans la réserve. Par le bas (sa flèche du bas), à l'envers : elle garde l'allure de "
      + 'son dessin. Avant de la poser, vous la voyez en transparence là où elle irait.',
    cadre: (jeu) => ['plateau', geometrie.zoneColonne(colonneLibre(jeu))],
  },
  {
    titre: 'Les chaînes qui comptent',
    texte: "Des cases d'une même couleur qui se touchent par un côté forment une chaîne. Quand les dix colonnes sont "
      + 'pleines, la couleur de la plus grande chaîne gagne. Les compteurs en haut donnent la taille de la plus '
      + 'grande chaîne de chaque couleur, entourée de rouge sur le plateau.',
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

  // The frame over its part of the canvas; the box beside the window where there is room, else
  // at the screen's edge away from the frame.
  function placer() {
    if (!boite.open) return;
    const d = page.disposition();
    const [partie, zone] = ETAPES[etape].cadre(page.jeu(), d);
    const r = versToile(d[partie], zone);
    Object.assign(cadre.style, { left: `${r.x - 4}px`, top: `${r.y - 4}px`, width: `${r.l + 2}px`, height: `${r.h + 2}px` });
    cadre.hidden = false;
    const fenetre = document.getElementById('fenetre').getBoundingClientRect();
    const vu = cadre.getBoundingClientRect();
    const l = boite.offsetWidth, h = boite.offsetHeight;
    const largeur = document.documentElement.clientWidth, hauteur = document.documentElement.clientHeight;
    let x, y;
    if (fenetre.right + ECART + l <= largeur) {
      x = fenetre.right + ECART;
      y = Math.min(Math.max(ECART, vu.top), hauteur - h - ECART);
    } else {
      x = (largeur - l) / 2;
      y = vu.top + vu.height / 2 < hauteur / 2 ? hauteur - h - ECART : ECART;
    }
    Object.assign(boite.style, { left: `${Math.max(0, x)}px`, top: `${Math.max(0, y)}px` });
  }

  function montrer(n) {
    etape = n;
    titre.textContent = `${ETAPES[n].titre} (${n + 1} sur ${ETAPES.length})`;
    texte.textContent = ETAPES[n].texte;
    precedent.disabled = n === 0;
    suivant.textContent = n === ETAPES.length - 1 ? 'Terminer' : 'Suivant';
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
