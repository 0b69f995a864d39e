// The look of the page and of the rules: light (the desktop window's own), dark, or as the
// system asks (prefers-color-scheme, the default), the choice kept for the next visit and
// followed by every open page of the site. The style sheets give each colour for both looks
// (light-dark()), and the root's data-teinte says which applies; the canvas takes its colours
// from the table of that look (constantes.js TEINTES), through whoever follows it (suivreTeinte),
// and the browser's bar around the page (theme-color) from that table's ground.
import { TEINTES } from '../moteur/constantes.js';
import { garderApparence, lireApparence } from './stockage.js';

/** The choices, in the order of the menu: each item's id is `apparence-` and the choice. */
export const APPARENCES = ['clair', 'sombre', 'systeme'];
const PAR_DEFAUT = 'systeme';
const systemeSombre = matchMedia('(prefers-color-scheme: dark)');
const suiveurs = new Set();

const lue = () => {
  const choix = lireApparence();
  return APPARENCES.includes(choix) ? choix : PAR_DEFAUT;
};
let choix = lue();

/** The look in force: 'clair' or 'sombre'. */
export function teinte() {
  if (choix !== 'systeme') return choix;
  return systemeSombre.matches ? 'sombre' : 'clair';
}

function appliquer() {
  const t = teinte();
  document.documentElement.dataset.teinte = t;
  document.querySelector('meta[name=theme-color]')?.setAttribute('content', TEINTES[t].fond);
  for (const id of APPARENCES) document.getElementById(`apparence-${id}`)?.setAttribute('aria-checked', String(id === choix));
  for (const f of suiveurs) f(t);
}

/** `f(teinte)` is called whenever the look in force changes (a choice, the system, another tab). */
export function suivreTeinte(f) {
  suiveurs.add(f);
}

/** Sets the look and keeps the choice. */
export function choisirApparence(nouveau) {
  choix = nouveau;
  garderApparence(nouveau);
  appliquer();
}

/** The menu's commands, by id of their item. */
export const commandesApparence = () =>
  Object.fromEntries(APPARENCES.map((id) => [`apparence-${id}`, () => choisirApparence(id)]));

systemeSombre.addEventListener('change', appliquer);
// A choice made in another page of the site (the game beside the rules).
window.addEventListener('storage', () => {
  choix = lue();
  appliquer();
});
appliquer();
