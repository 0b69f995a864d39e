// The page's sentences are built from the engine's words, which come in lower case ("blancs",
// "noirs"): a sentence that begins with one capitalises it here. The engine's words the page
// shows by themselves (the colours, the levels) are said in the page's language.
import { CAMPS } from '../moteur/constantes.js';
import { tp } from './langue.js';

/** "blancs (vous) : 3" → "Blancs (vous) : 3". */
export const majuscule = (t) => t.charAt(0).toUpperCase() + t.slice(1);

const MOTS = {
  // TRADUCTEURS: the sides as the engine names them ("les blancs": White).
  blancs: tp('camp', 'blancs'), noirs: tp('camp', 'noirs'),
  // TRADUCTEURS: the computer's levels, in the menu "Niveau de jeu".
  Facile: tp('niveau', 'Facile'), Moyen: tp('niveau', 'Moyen'), Bon: tp('niveau', 'Bon'), Fort: tp('niveau', 'Fort'),
  Parfait: tp('niveau', 'Parfait'),
};
/** One of the engine's words in the page's language (itself when the catalogue has none). */
export const motMoteur = (mot) => MOTS[mot] ?? mot;
/** A colour's name by its number: "blancs", "noirs". */
export const nomCamp = (camp) => motMoteur(CAMPS[camp]);
