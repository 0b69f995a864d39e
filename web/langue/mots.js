// The page's sentences are built from the engine's words, which come in lower case ("blancs",
// "noirs"): a sentence that begins with one capitalises it here. The engine's words the page
// shows by themselves (the colours, the levels) are said in the page's language.
import { CAMPS } from '../moteur/constantes.js';
import { tp } from './langue.js';

/** "blancs (vous) : 3" → "Blancs (vous) : 3". */
export const majuscule = (t) => t.charAt(0).toUpperCase() + t.slice(1);

// TRADUCTEURS: the colours as the engine names the sides ("les blancs": White), and the levels.
const MOTS = {
  blancs: tp('camp', 'blancs'), noirs: tp('camp', 'noirs'),
  Facile: tp('niveau', 'Facile'), Moyen: tp('niveau', 'Moyen'), Bon: tp('niveau', 'Bon'), Fort: tp('niveau', 'Fort'),
  Parfait: tp('niveau', 'Parfait'),
};
/** One of the engine's words in the page's language (itself when the catalogue has none). */
export const motMoteur = (mot) => MOTS[mot] ?? mot;
/** A colour's name by its number: "blancs", "noirs". */
export const nomCamp = (camp) => motMoteur(CAMPS[camp]);
