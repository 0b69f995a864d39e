// Reads a player's message by the protocol's fields (CHAMPS), or says why it cannot be read.
// Everything here comes from the network: nothing is assumed of its type or shape.
import { RAISONS } from './textes.mjs';
import { CHAMPS, DEMANDES, OPTIONS_SALLE, OPTIONS_SALON, SORTES } from './protocole.mjs';
import { BLANC } from './constantes.mjs';

const estObjet = (v) => v !== null && typeof v === 'object' && !Array.isArray(v)
  && !(v instanceof Uint8Array);
const clesExactes = (v, cles) => {
  const presentes = Object.keys(v);
  return presentes.length === cles.length && cles.every((c) => Object.hasOwn(v, c));
};
// A whole number is one the engine can take (int32): a larger one is not a number of the game.
const deSaSorte = (champ, v) => (champ.sorte === SORTES.BOOLEEN ? typeof v === 'boolean'
  : Number.isInteger(v) && v >= -0x80000000 && v <= 0x7fffffff);
const dansSesBornes = (champ, v) => champ.sorte !== SORTES.ENTIER || (v >= champ.min && v <= champ.max);

// A request whose content has another form than its fields: what it should have been.
const FORMES = { [DEMANDES.DONNER]: RAISONS.piece, [DEMANDES.PLACER]: RAISONS.colonne };

/** Whether `type` is a request of the protocol. */
export const estDemande = (type) => typeof type === 'string' && Object.hasOwn(CHAMPS, type);

// A request without fields (`annuler`, `refuserAnnulation`, `revanche`) carries nothing, null or {}.
const estSansContenu = (contenu) => contenu === undefined || contenu === null
  || (estObjet(contenu) && Object.keys(contenu).length === 0);

/**
 * The content of a request (`estDemande(type)`) as its fields say: { contenu } with every field,
 * each of its sort and within its bounds; { raison } for a content of another form; or
 * { horsBornes, valeur }, the field whose number is out of its bounds and that number, which the
 * engine words as the player numbers it.
 */
export function lireContenu(type, contenu) {
  const champs = CHAMPS[type];
  const noms = Object.keys(champs);
  if (noms.length === 0) return estSansContenu(contenu) ? { contenu: {} } : { raison: RAISONS.sansContenu };
  if (!estObjet(contenu) || !clesExactes(contenu, noms) || !noms.every((n) => deSaSorte(champs[n], contenu[n])))
    return { raison: FORMES[type] };
  const dehors = noms.find((n) => !dansSesBornes(champs[n], contenu[n]));
  if (dehors) return { horsBornes: dehors, valeur: contenu[dehors] };
  return { contenu: Object.fromEntries(noms.map((n) => [n, contenu[n]])) };
}

// What a room's creator leaves out: he plays white (who gives first), without a clock.
const PAR_DEFAUT = { camp: BLANC, pendule: 0 };

/**
 * What a room's creator asks for (OPTIONS_SALLE): { camp, pendule }, his colour and the time
 * control's number; or { raison } for an option of another sort or out of its bounds.
 */
export function lireOptionsSalle(options) {
  const lues = {};
  for (const [nom, champ] of Object.entries(OPTIONS_SALLE)) {
    const v = estObjet(options) && Object.hasOwn(options, nom) ? options[nom] : PAR_DEFAUT[nom];
    if (!deSaSorte(champ, v) || !dansSesBornes(champ, v)) return { raison: RAISONS[nom] };
    lues[nom] = v;
  }
  return lues;
}

/**
 * What someone entering the public room asks for (OPTIONS_SALON): { pendule }, the control looked
 * for in the queue (PENDULE_LIBRE: any); {} for someone who only follows the games one may watch;
 * or { raison } for a control of another sort or out of its bounds.
 */
export function lireOptionsSalon(options) {
  if (!estObjet(options) || !Object.hasOwn(options, 'pendule')) return {};
  const { pendule } = options;
  const champ = OPTIONS_SALON.pendule;
  return deSaSorte(champ, pendule) && dansSesBornes(champ, pendule) ? { pendule } : { raison: RAISONS.penduleCherchee };
}
