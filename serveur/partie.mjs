// The room's handler of one player's message, apart from the network: given the game as it
// stands (the referee's line, the pending request to take back a move, the pending offer of
// another game, the side that may claim the win), the seat that sent it and whether both seats
// are taken, it answers the game after it, the refusal if any, what the other player is told,
// and whether the seats swap for a new game. A refused message leaves the game as it was. A
// heartbeat, from anyone, changes nothing.
import { estDemande, lireContenu } from './messages.mjs';
import { RAISONS, TEXTES } from './textes.mjs';
import { DEMANDES } from './protocole.mjs';
import { BLANC, NOIR, FIN } from './constantes.mjs';

const assis = (camp) => camp === BLANC || camp === NOIR;
const refus = (partie, raison) => ({ partie, raison, pourAdversaire: '', echange: false });
const accepte = (partie, pourAdversaire = '', echange = false) => ({ partie, raison: '', pourAdversaire, echange });
// The line changed by a decision or its taking back: nothing pending is about it any more.
const suite = (ligne) => ({ ligne, annulation: -1, revanche: -1, reclamation: -1 });

/**
 * @param arbitre  the process's referee (creerArbitre())
 * @param partie   { ligne, annulation, revanche, reclamation }: the camp asking to take back, the
 *                 camp offering another game, the camp that may claim the win; -1 none
 * @param camp     the sender's seat: 0, 1, or -1 for a spectator
 * @param complet  whether both seats are taken
 * @param type     the message's type, as received (any value)
 * @param contenu  its content, as received (any value)
 * @returns { partie, raison: '' when accepted, pourAdversaire: '' or a sentence for the other
 *            player, echange: whether the two players swap seats (a new game has begun) }
 */
export function traiterMessage(arbitre, partie, camp, complet, type, contenu) {
  if (!estDemande(type)) return refus(partie, RAISONS.inconnu);
  if (!assis(camp) && type !== DEMANDES.POULS) return refus(partie, RAISONS.spectateur);
  const lu = lireContenu(type, contenu);
  if (lu.raison) return refus(partie, lu.raison);
  if (lu.horsBornes) return refus(partie, arbitre.horsBornes(type === DEMANDES.DONNER, lu.valeur));
  return TRAITEMENTS[type](arbitre, partie, camp, complet, { type, ...lu.contenu });
}

// A decision, the referee's to judge: it names its decisions as the protocol does.
function jouer(arbitre, partie, camp, complet, decision) {
  if (!complet) return refus(partie, RAISONS.attendre);
  const r = arbitre.jouer(partie.ligne, camp, decision);
  if (r.refus !== 0) return refus(partie, r.raison || RAISONS.refusArbitre);
  // A decision played answers any pending request: it was about the move before.
  return accepte(suite(r.ligne));
}

function annuler(arbitre, partie, camp) {
  if (partie.annulation === camp) return refus(partie, RAISONS.dejaDemande);
  // The referee says whether there is a decision to take back (and why not), and the game without it.
  const r = arbitre.annuler(partie.ligne);
  if (r.refus !== 0) return refus(partie, r.raison || RAISONS.refusArbitre);
  if (partie.annulation === -1) return accepte({ ...partie, annulation: camp }, TEXTES.demandeAnnulation);
  // The other asked: this is the consent. The game is under way again: no other game is offered.
  return accepte(suite(r.ligne), TEXTES.annulationAcceptee);
}

function refuserAnnulation(arbitre, partie, camp) {
  if (partie.annulation !== 1 - camp) return refus(partie, RAISONS.aucuneDemande);
  return accepte({ ...partie, annulation: -1 }, TEXTES.annulationRefusee);
}

// Another game once this one is over, by the referee's word: offered by one, begun when the
// other asks too, the colours swapped.
function revanche(arbitre, partie, camp, complet) {
  if (arbitre.etat(partie.ligne).quoi !== 'fin') return refus(partie, RAISONS.pasFinie);
  if (!complet) return refus(partie, RAISONS.revancheSeul);
  if (partie.revanche === camp) return refus(partie, RAISONS.revancheDejaDemandee);
  if (partie.revanche === -1) return accepte({ ...partie, revanche: camp }, TEXTES.demandeRevanche);
  return accepte(suite(arbitre.nouvelle()), TEXTES.revancheAcceptee, true);
}

// The game ended by the table, the referee writing how into its line.
function finir(arbitre, partie, raison, perdant) {
  const r = arbitre.finir(partie.ligne, raison, perdant);
  return r.refus !== 0 ? refus(partie, r.raison || RAISONS.refusArbitre) : accepte(suite(r.ligne));
}

const abandonner = (arbitre, partie, camp, complet) => (complet ? finir(arbitre, partie, FIN.ABANDON, camp)
  : refus(partie, RAISONS.attendre));

// The win from an opponent gone, or idle, too long: the room says who may claim it.
const reclamer = (arbitre, partie, camp) => (partie.reclamation === camp ? finir(arbitre, partie, FIN.FORFAIT, 1 - camp)
  : refus(partie, RAISONS.pasDeReclamation));

// What each request of the protocol does, once its sender is seated (anyone for the heartbeat)
// and its content read.
const TRAITEMENTS = {
  [DEMANDES.DONNER]: jouer,
  [DEMANDES.PLACER]: jouer,
  [DEMANDES.ANNULER]: annuler,
  [DEMANDES.REFUSER_ANNULATION]: refuserAnnulation,
  [DEMANDES.REVANCHE]: revanche,
  [DEMANDES.ABANDONNER]: abandonner,
  [DEMANDES.RECLAMER]: reclamer,
  [DEMANDES.POULS]: (arbitre, partie) => accepte(partie),
};
