// The room's handler of one player's message, apart from the network: given the game as it
// stands (the referee's line and the pending request to take back a move), the seat that sent
// it and whether both seats are taken, it answers the game after it, the refusal if any, and
// what the other player is told. A refused message leaves the game as it was.
import { lireDon, lirePlacement, estSansContenu } from './messages.mjs';
import { RAISONS, TEXTES } from './textes.mjs';
import { BLANC, NOIR } from './constantes.mjs';

const assis = (camp) => camp === BLANC || camp === NOIR;
const refus = (partie, raison) => ({ partie, raison, pourAdversaire: '' });
const accepte = (partie, pourAdversaire = '') => ({ partie, raison: '', pourAdversaire });

/**
 * @param arbitre  the process's referee (creerArbitre())
 * @param partie   { ligne, annulation }: annulation is the camp asking to take back, -1 none
 * @param camp     the sender's seat: 0, 1, or -1 for a spectator
 * @param complet  whether both seats are taken
 * @param type     the message's type, as received (any value)
 * @param contenu  its content, as received (any value)
 * @returns { partie, raison: '' when accepted, pourAdversaire: '' or a sentence for the other seat }
 */
export function traiterMessage(arbitre, partie, camp, complet, type, contenu) {
  if (type === 'donner' || type === 'placer') return jouer(arbitre, partie, camp, complet, type, contenu);
  if (type === 'annuler') return annuler(arbitre, partie, camp, contenu);
  if (type === 'refuserAnnulation') return refuserAnnulation(partie, camp, contenu);
  return refus(partie, RAISONS.inconnu);
}

function jouer(arbitre, partie, camp, complet, type, contenu) {
  if (!assis(camp)) return refus(partie, RAISONS.spectateur);
  const lu = type === 'donner' ? lireDon(contenu) : lirePlacement(contenu);
  if (lu.raison) return refus(partie, lu.raison);
  if (!complet) return refus(partie, RAISONS.attendre);
  const r = arbitre.jouer(partie.ligne, camp, lu.decision);
  if (r.refus !== 0) return refus(partie, r.raison || RAISONS.refusArbitre);
  // A decision played answers any pending request: it was about the move before.
  return accepte({ ligne: r.ligne, annulation: -1 });
}

function annuler(arbitre, partie, camp, contenu) {
  if (!assis(camp)) return refus(partie, RAISONS.spectateur);
  if (!estSansContenu(contenu)) return refus(partie, RAISONS.sansContenu);
  if (partie.annulation === camp) return refus(partie, RAISONS.dejaDemande);
  if (partie.annulation === -1) {
    if (arbitre.etat(partie.ligne).nbDecisions === 0) return refus(partie, RAISONS.rienAAnnuler);
    return accepte({ ligne: partie.ligne, annulation: camp }, TEXTES.demandeAnnulation);
  }
  // The other asked: this is the consent.
  const r = arbitre.annuler(partie.ligne);
  if (r.refus !== 0) return refus(partie, r.raison || RAISONS.rienAAnnuler);
  return accepte({ ligne: r.ligne, annulation: -1 }, TEXTES.annulationAcceptee);
}

function refuserAnnulation(partie, camp, contenu) {
  if (!assis(camp)) return refus(partie, RAISONS.spectateur);
  if (!estSansContenu(contenu)) return refus(partie, RAISONS.sansContenu);
  if (partie.annulation !== 1 - camp) return refus(partie, RAISONS.aucuneDemande);
  return accepte({ ligne: partie.ligne, annulation: -1 }, TEXTES.annulationRefusee);
}
