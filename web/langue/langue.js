// The page's language: French, the source, or one of the languages the build made a catalogue
// for (po/*.po, read into langues/LANGUE.json). The player's choice ("Fichier" › "Langue") is
// kept for the next visit; without one, the first of the browser's languages (navigator.languages)
// that has a catalogue, else French. The catalogue is loaded before any module that imports this
// one runs (a top-level await), so that the page's first text is already in its language.
//   t('Texte {n}', {n})              a sentence, its values put in by name
//   tn('un {n}', 'des {n}', n, v)    a sentence whose words follow the number n
//   tp('contexte', 'Texte', v)       a word whose sense the context settles for translators
import { DISPONIBLES } from './disponibles.js';
import { formePlurielle } from './pluriel.js';

const FRANCAIS = 'fr';
const NAVIGATEUR = 'navigateur';  // the choice that follows the browser
const CONTEXTE = '\u0004';

// The choice kept for the next visit, in the browser's localStorage beside the page's other
// choices (partie/stockage.js); storage refused keeps nothing.
const CLE = 'zerodovez-langue';
function lireLangue() {
  try {
    return localStorage.getItem(CLE);
  } catch {
    return null;
  }
}
function garderLangue(choix) {
  try {
    localStorage.setItem(CLE, choix);
    return true;
  } catch {
    return false;
  }
}
const lue = lireLangue();
let choix = lue === FRANCAIS || DISPONIBLES.includes(lue) ? lue : NAVIGATEUR;

/** The language a choice stands for: one with a catalogue, or French. */
function langueDe(choisie, preferees = navigator.languages ?? [navigator.language]) {
  if (choisie !== NAVIGATEUR) return choisie;
  for (const preferee of preferees) {
    const code = preferee.toLowerCase().split('-')[0];
    if (code === FRANCAIS || DISPONIBLES.includes(code)) return code;
  }
  return FRANCAIS;
}

// The French page needs no catalogue; another language's not to be had (offline before it was
// kept, a broken network) leaves the page in French rather than blank.
async function charger(code) {
  if (code === FRANCAIS) return null;
  try {
    const reponse = await fetch(new URL(`../langues/${code}.json`, import.meta.url));
    return reponse.ok ? await reponse.json() : null;
  } catch {
    return null;
  }
}
const catalogue = await charger(langueDe(choix));

/** The language the page speaks now. */
export const langue = () => catalogue?.langue ?? FRANCAIS;

const remplir = (texte, valeurs) => texte.replace(/\{(\w+)\}/gu, (tout, nom) => (nom in valeurs ? String(valeurs[nom]) : tout));

/** The sentence in the page's language, its {nom} replaced by `valeurs`. */
export const t = (texte, valeurs = {}) => remplir(catalogue?.messages[texte] ?? texte, valeurs);

/** The sentence whose words follow the number `n` (also its {n}). */
export function tn(singulier, pluriel, n, valeurs = {}) {
  const formes = catalogue?.messages[singulier];
  const texte = Array.isArray(formes) ? formes[formePlurielle(catalogue.regle, n)] ?? formes[0] : n > 1 ? pluriel : singulier;
  return remplir(texte, { n, ...valeurs });
}

/** A word in its context (a menu, a piece or a placement). */
export const tp = (contexte, texte, valeurs = {}) => remplir(catalogue?.messages[`${contexte}${CONTEXTE}${texte}`] ?? texte, valeurs);

// The page's own texts (index.html), in French as written: each text and each aria-label,
// alt and description is a message (scripts/catalogues.sh finds them there).
const ATTRIBUTS = ['aria-label', 'alt', 'title', 'placeholder'];
function traduirePage() {
  document.documentElement.lang = langue();
  const textes = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_TEXT);
  for (let noeud = textes.nextNode(); noeud; noeud = textes.nextNode()) {
    const [, avant, texte, apres] = /^(\s*)([\s\S]*?)(\s*)$/u.exec(noeud.data);
    if (texte && !['STYLE', 'SCRIPT'].includes(noeud.parentElement?.tagName)) noeud.data = avant + t(texte) + apres;
  }
  for (const element of document.querySelectorAll(ATTRIBUTS.map((a) => `[${a}]`).join(','))) {
    for (const a of ATTRIBUTS) if (element.hasAttribute(a)) element.setAttribute(a, t(element.getAttribute(a)));
  }
  const description = document.querySelector('meta[name=description]');
  description?.setAttribute('content', t(description.getAttribute('content')));
  if (langue() !== FRANCAIS) document.querySelector('link[rel=manifest]')?.setAttribute('href', `manifest-${langue()}.webmanifest`);
}

// A language's name in that language, as the menu shows it ("Français", "English").
const nomDe = (code) => {
  const nom = new Intl.DisplayNames([code], { type: 'language' }).of(code);
  return nom.charAt(0).toLocaleUpperCase(code) + nom.slice(1);
};

/**
 * Fills the "Langue" menu (its languages, then "Selon le navigateur") and returns its commands by
 * item id. A new choice is kept and the page opens again in that language (the game is kept at
 * every answer of the engine); where storage is refused, `nonGardee()` is told and nothing changes.
 */
export function commandesLangue(menu, nonGardee) {
  const commandes = {};
  for (const code of [FRANCAIS, ...DISPONIBLES, NAVIGATEUR]) {
    const item = document.createElement('button');
    Object.assign(item, { type: 'button', id: `langue-${code}`, tabIndex: -1 });
    item.setAttribute('role', 'menuitemradio');
    item.setAttribute('aria-checked', String(code === choix));
    if (code === NAVIGATEUR) item.textContent = t('Selon le navigateur');
    else {
      item.textContent = nomDe(code);
      item.lang = code;
    }
    menu.append(item);
    commandes[item.id] = () => {
      if (code === choix) return;
      if (!garderLangue(code)) {
        nonGardee();
        return;
      }
      choix = code;
      location.reload();
    };
  }
  return commandes;
}

traduirePage();
