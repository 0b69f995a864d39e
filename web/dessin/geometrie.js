// Where pool and board stand, in the window's pixels, with the window's font and the give button's
// label: what the painting, the analysis's marks, the layout and the text twin all place by.
import { GEOMETRIE as G, HAUTEUR } from '../moteur/constantes.js';
import { t } from '../langue/langue.js';

const S = G.PIERRE;

/** The window's font, or the nearest the browser has. */
export const POLICE = `"${G.POLICE}", Arial, Helvetica, sans-serif`;
export const LIBELLE_BOUTON = t('Donner la pièce');

/** Where pool and board stand, in the window's pixels. */
export const geometrie = {
  piece: (q) => ({ x: G.GAUCHE + G.PAS * q, y: G.HAUT_RESERVE }),  // top of the pool slot of piece q
  cellule: (c, r) => ({ x: G.GAUCHE + G.PAS * c, y: G.BAS_PLATEAU - r * S }),
  // The selection arrow under piece q of the pool.
  flecheSous: (q) => ({ x: G.GAUCHE + G.PAS * q + G.DECALAGE_FLECHE, y: G.HAUT_FLECHE_SOUS }),
  /** The whole bar of pool piece q: the target that chooses it. */
  zonePiece: (q) => ({ x: G.GAUCHE + G.PAS * q, y: G.HAUT_RESERVE, l: G.PAS, h: HAUTEUR * S }),
  /** The whole of column c: its upper half places as written, its lower half upside down. */
  zoneColonne: (c) => ({ x: G.GAUCHE + G.PAS * c, y: G.HAUT_PLATEAU, l: G.PAS, h: HAUTEUR * S }),
};
