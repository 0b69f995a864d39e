// Reads a player's message into a decision for the referee, or says why it cannot be one.
// Everything here comes from the network: nothing is assumed of its type or shape.
import { RAISONS } from './textes.mjs';
import { NB_PIECES, NB_COLONNES, BLANC, NOIR } from './constantes.mjs';

const estObjet = (v) => v !== null && typeof v === 'object' && !Array.isArray(v)
  && !(v instanceof Uint8Array);
const entierEntre = (v, bas, haut) => Number.isInteger(v) && v >= bas && v <= haut;
const clesExactes = (v, cles) => {
  const presentes = Object.keys(v);
  return presentes.length === cles.length && cles.every((c) => Object.hasOwn(v, c));
};

/** `donner {piece}` → { decision } or { raison }. */
export function lireDon(contenu) {
  if (!estObjet(contenu) || !clesExactes(contenu, ['piece']) || !entierEntre(contenu.piece, 0, NB_PIECES - 1)) {
    return { raison: RAISONS.piece };
  }
  return { decision: { type: 'donner', piece: contenu.piece } };
}

/** `placer {colonne, retournee}` → { decision } or { raison }; columns from 0, the left one. */
export function lirePlacement(contenu) {
  if (!estObjet(contenu) || !clesExactes(contenu, ['colonne', 'retournee'])
      || !entierEntre(contenu.colonne, 0, NB_COLONNES - 1) || typeof contenu.retournee !== 'boolean') {
    return { raison: RAISONS.colonne };
  }
  return { decision: { type: 'placer', colonne: contenu.colonne, retournee: contenu.retournee } };
}

/** Messages that carry nothing (`annuler`, `refuserAnnulation`): nothing, null or {}. */
export function estSansContenu(contenu) {
  return contenu === undefined || contenu === null || (estObjet(contenu) && Object.keys(contenu).length === 0);
}

/** The colour a room's creator asks for: white (who gives first, the default) or black. */
export function lireCampVoulu(options) {
  const camp = estObjet(options) && Object.hasOwn(options, 'camp') ? options.camp : BLANC;
  return camp === BLANC || camp === NOIR ? { camp } : { raison: RAISONS.camp };
}
