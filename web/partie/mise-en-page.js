// The canvas laid out for the screen at hand (disposition.js) and drawn (dessin.js): the room it
// takes, the device's pixel ratio, and the player's choices of size and of the numbers at actual
// size (the menu item "Numéros", greyed where the window enlarged draws them anyway, and hidden
// with "Agrandir" where a finger's layout does), laid out again whenever the browser's window or
// its pointer changes; its pictures in the colours of the look in force (apparence.js), drawn
// again when it changes.
import { suivreTeinte, teinte } from './apparence.js';
import { images, peindre } from '../dessin/dessin.js';
import { disposer, fenetreTient } from '../dessin/disposition.js';
import { garderAgrandi, garderNumeros, lireAgrandi, lireNumeros } from './stockage.js';

/**
 * @param {Object} page  what the page lends: vue (what the window shows besides the game, its
 *   credit texts included), jeu() (the game to draw; null before the engine's first answer) and
 *   placer(disposition) (lays the page's elements over the canvas's parts)
 * @returns {{ajuster: () => void, repeindre: () => void, basculerAgrandi: () => void,
 *   basculerNumeros: () => void, disposition: Object}}  lay out again, draw again, enlarge or
 *   back to actual size (kept), the numbers at actual size on or off (kept), the layout in force
 */
export function creerMiseEnPage({ vue, jeu, placer }) {
  const toile = document.getElementById('client');
  const g = toile.getContext('2d');
  const barreMenus = document.getElementById('barre-menus');
  const boutonAgrandir = document.getElementById('agrandir');
  const itemNumeros = document.getElementById('numeros');
  const doigt = matchMedia('(pointer: coarse)');
  let agrandi = lireAgrandi();  // the player's choice of size, kept for the next visit
  let numeros = lireNumeros();  // and of the numbers at actual size
  let disposition = null;
  let ratio = 0;
  let im = null;

  // Only the window at its actual size leaves the numbers to the player.
  const choixImpose = () => disposition.compact || agrandi;

  function repeindre() {
    peindre(g, im, vue.revue ?? jeu(), vue, disposition, window.devicePixelRatio || 1);
  }

  // The canvas takes what the screen gives it (or the window's own size at desktop sizes),
  // drawn at the device's pixel ratio; the twin's targets follow their drawing.
  function ajuster() {
    const textes = { credit: vue.credit, lien: vue.lien };
    const l = document.documentElement.clientWidth;
    const h = document.documentElement.clientHeight;
    document.body.classList.remove('compact');
    const compact = doigt.matches || !fenetreTient(g, textes, l, h - barreMenus.offsetHeight, numeros);
    document.body.classList.toggle('compact', compact);
    disposition = disposer(g, textes, l, h - barreMenus.offsetHeight, { compact, agrandi, numeros });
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
    boutonAgrandir.textContent = agrandi ? 'Taille réelle' : 'Agrandir';
    itemNumeros.setAttribute('aria-checked', String(disposition.numeros));
    itemNumeros.setAttribute('aria-disabled', String(choixImpose()));
    itemNumeros.querySelector('.pourquoi').textContent = choixImpose() ? ' (toujours à cette taille)' : '';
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
    get disposition() { return disposition; },
  };
}
