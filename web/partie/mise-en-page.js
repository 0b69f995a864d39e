// The canvas laid out for the screen at hand (disposition.js) and drawn (dessin.js): the room it
// takes, the device's pixel ratio, and the player's choices of size and of the numbers at actual
// size (the menu item "Numéros", greyed where the window enlarged draws them anyway, and hidden
// with "Agrandir" where a finger's layout does), laid out again whenever the browser's window or
// its pointer changes; its pictures in the colours of the look in force (apparence.js), drawn
// again when it changes. At the first visit on a screen much larger than the window, the window
// opens fitted to it ("Taille réelle" one click away, the player's choice kept). A dialog that
// shows the board under it (the review, the problem: ancrer) stands beside the window where there
// is room, else takes a side of the screen, and the game is laid out in the rest, so that it
// covers neither pool nor board and shows its text and buttons without scrolling.
import { suivreTeinte, teinte } from './apparence.js';
import { images, peindre } from '../dessin/dessin.js';
import { disposer, fenetreTient } from '../dessin/disposition.js';
import { garderAgrandi, garderNumeros, lireAgrandi, lireNumeros, retenirAgrandi } from './stockage.js';
import { t } from '../langue/langue.js';

const AGRANDI_D_OFFICE = 1.4;
const ECART_ANCRE = 12;
const LARGEUR_ANCRE = 300;  // the least room beside the window for a docked dialog
const LARGEUR_ANCRE_MIN = 260;
const LARGEUR_ANCRE_MAX = 420;
const PART_ANCRE_PAYSAGE = 0.42;  // of a screen's width, at most, on its right
const PART_ANCRE_PORTRAIT = 0.45;  // of a screen's height, at most, at its bottom

/**
 * @param {Object} page  what the page lends: vue (what the window shows besides the game, its
 *   credit texts included), jeu() (the game to draw; null before the engine's first answer) and
 *   placer(disposition) (lays the page's elements over the canvas's parts)
 * @returns {{ajuster: () => void, repeindre: () => void, basculerAgrandi: () => void,
 *   basculerNumeros: () => void, ancrer: (boite: HTMLDialogElement|null) => void, disposition: Object}}
 *   lay out again, draw again, enlarge or back to actual size (kept), the numbers at actual size
 *   on or off (kept), a dialog docked beside the game, the layout in force
 */
export function creerMiseEnPage({ vue, jeu, placer }) {
  const toile = document.getElementById('client');
  const g = toile.getContext('2d');
  const barreMenus = document.getElementById('barre-menus');
  const boutonAgrandir = document.getElementById('agrandir');
  const itemNumeros = document.getElementById('numeros');
  const doigt = matchMedia('(pointer: coarse)');
  let agrandi = lireAgrandi();  // the player's choice of size, kept for the next visit (null: none yet)
  let numeros = lireNumeros();  // and of the numbers at actual size
  let disposition = null;
  let ratio = 0;
  let im = null;
  let ancre = null;  // the dialog docked beside the game, while it is open

  // Only the window at its actual size leaves the numbers to the player.
  const choixImpose = () => disposition.compact || agrandi;

  function repeindre() {
    peindre(g, im, vue.revue ?? jeu(), vue, disposition, window.devicePixelRatio || 1);
  }

  // The layout for `l` × `h` of screen; at the first visit, a screen that would show the window
  // at least AGRANDI_D_OFFICE times larger opens it fitted, and the size it opened at is kept as
  // the player's (else the numbers taken off, the window smaller, would enlarge it at the next
  // visit). A phone's layout decides nothing.
  function disposerPour(textes, l, h, avecAncre) {
    document.body.classList.remove('compact');
    const compact = doigt.matches || !fenetreTient(g, textes, l, h - barreMenus.offsetHeight, numeros);
    document.body.classList.toggle('compact', compact);
    const hJeu = h - barreMenus.offsetHeight;
    if (agrandi === null) {
      const fenetre = disposer(g, textes, l, hJeu, { compact: false, agrandi: false, numeros });
      agrandi = !compact && Math.min(l / fenetre.largeur, hJeu / fenetre.hauteur) >= AGRANDI_D_OFFICE;
      if (!compact) retenirAgrandi(agrandi);
    }
    return disposer(g, textes, l, hJeu, { compact, agrandi, numeros, ancre: avecAncre });
  }

  // The docked dialog beside the window when the room there takes it; else on the right of a
  // screen wider than high, at the bottom of one higher than wide, the page's room shrunk by it.
  // Returns the room left to the game.
  function ancrer(textes, l, h) {
    document.body.style.paddingRight = document.body.style.paddingBottom = '';
    if (!ancre?.open) return { l, h };
    const s = ancre.style;
    Object.assign(s, { left: '', right: '', top: '', bottom: '', width: '', height: '', maxHeight: '' });
    const d = disposerPour(textes, l, h, false);
    const aCote = (l - d.largeur) / 2 - 2 * ECART_ANCRE;
    if (!document.body.classList.contains('compact') && aCote >= LARGEUR_ANCRE) {
      Object.assign(s, { left: `${(l + d.largeur) / 2 + ECART_ANCRE}px`, top: `${ECART_ANCRE}px`, right: 'auto', bottom: 'auto',
        width: `${Math.min(LARGEUR_ANCRE_MAX, aCote)}px`, maxHeight: `${h - 2 * ECART_ANCRE}px` });
      return { l, h };
    }
    if (l > h) {
      const largeur = Math.round(Math.min(LARGEUR_ANCRE_MAX, Math.max(LARGEUR_ANCRE_MIN, l * PART_ANCRE_PAYSAGE)));
      document.body.style.paddingRight = `${largeur}px`;
      Object.assign(s, { left: 'auto', right: '0px', top: '0px', bottom: '0px', width: `${largeur}px`, height: `${h}px` });
      return { l: l - largeur, h };
    }
    Object.assign(s, { left: '0px', right: '0px', top: 'auto', bottom: '0px', width: `${l}px`, height: 'auto' });
    const hauteur = Math.min(ancre.offsetHeight, Math.round(h * PART_ANCRE_PORTRAIT));
    s.height = `${hauteur}px`;
    document.body.style.paddingBottom = `${hauteur}px`;
    return { l, h: h - hauteur };
  }

  // The canvas takes what the screen gives it (or the window's own size at desktop sizes),
  // drawn at the device's pixel ratio; the twin's targets follow their drawing.
  function ajuster() {
    const textes = { credit: vue.credit, lien: vue.lien };
    const l = document.documentElement.clientWidth;
    const h = document.documentElement.clientHeight;
    const place = ancrer(textes, l, h);
    disposition = disposerPour(textes, place.l, place.h, place.l < l || place.h < h);
    const dpr = window.devicePixelRatio || 1;
    toile.style.width = `${disposition.largeur}px`;
    toile.style.height = `${disposition.hauteur}px`;
    toile.width = Math.round(disposition.largeur * dpr);
    toile.height = Math.round(disposition.hauteur * dpr);
    const k = dpr * Math.max(...['haut', 'reserve', 'plateau', 'milieu', 'credits'].map((p) => disposition[p].k));
    if (ratio !== k) {
      ratio = k;
      im = images(ratio, teinte());
    }
    placer(disposition);
    boutonAgrandir.textContent = agrandi ? t('Taille réelle') : t('Agrandir');
    itemNumeros.setAttribute('aria-checked', String(disposition.numeros));
    itemNumeros.setAttribute('aria-disabled', String(choixImpose()));
    itemNumeros.querySelector('.pourquoi').textContent = choixImpose() ? t(' (toujours à cette taille)') : '';
    if (jeu()) repeindre();
  }

  window.addEventListener('resize', ajuster);
  doigt.addEventListener('change', ajuster);
  suivreTeinte((t) => {
    im = images(ratio, t);
    if (jeu()) repeindre();
  });

  return {
    ajuster,
    repeindre,
    basculerAgrandi() {
      agrandi = !agrandi;
      garderAgrandi(agrandi);
      ajuster();
    },
    basculerNumeros() {
      if (choixImpose()) return;
      numeros = !numeros;
      garderNumeros(numeros);
      ajuster();
    },
    /** Docks `boite` (open, or null once closed) beside the game, laid out again around it. */
    ancrer(boite) {
      ancre = boite;
      ajuster();
    },
    get disposition() { return disposition; },
  };
}
