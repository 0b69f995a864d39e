// This browser's player key (the protocol's CLE_JOUEUR: 128 random bits, URL-safe), made at its
// first use and kept in the browser, with nothing else to it: no account, no name. Every join
// carries it, and the server lists this browser's finished games by its hash. A browser that
// keeps nothing has a key for this page alone: its games are listed while the page stays.
import { CLE_JOUEUR } from '../protocole/protocole.js';

const STOCKAGE = 'zerodovez-cle-joueur';
let cleIci = null;

function nouvelleCle() {
  const octets = crypto.getRandomValues(new Uint8Array(16));
  return btoa(String.fromCharCode(...octets)).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

export function cleDuJoueur() {
  try {
    const gardee = localStorage.getItem(STOCKAGE);
    if (gardee !== null && CLE_JOUEUR.test(gardee)) return gardee;
  } catch { /* refused: this page's own */ }
  cleIci ??= nouvelleCle();
  try { localStorage.setItem(STOCKAGE, cleIci); } catch { /* kept here only */ }
  return cleIci;
}
