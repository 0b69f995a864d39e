// Another game at the end of a game online: the "Revanche" button beside the result offers it,
// the colours swapped, or accepts the other's offer. Where the offer stands is the server's state
// (this side's, the other's, none), written under the button; the server says whether the game
// is over and begins the new one.
import { t } from '../langue/langue.js';

const EN_ATTENTE = t('Revanche proposée : en attente de votre adversaire…');
const PROPOSEE = t("Votre adversaire propose une revanche : « Revanche » pour l'accepter.");

/**
 * @param {Object} page  proposer() (the offer, or the consent, sent to the room: whether it went), aviser(texte)
 *   (notice line and live region)
 */
export function creerRevanche(page) {
  const bouton = document.getElementById('revanche');
  const etat = document.getElementById('etat-revanche');
  let camp = -1;   // this side's seat; -1 watching or offline
  let offre = -1;  // the camp offering another game, -1 none

  // Waiting for the other, the button stays where the keyboard left it, greyed.
  function montrer() {
    const attend = camp >= 0 && offre === camp;
    bouton.setAttribute('aria-disabled', String(attend));
    etat.textContent = attend ? EN_ATTENTE : camp >= 0 && offre === 1 - camp ? PROPOSEE : '';
  }

  bouton.addEventListener('click', () => {
    if (camp < 0 || offre === camp) return;
    // An offer accepted needs no word: the new game and its colour are told as it begins; one not
    // sent (the connection lost) is said by proposer().
    if (page.proposer() && offre === -1) page.aviser(EN_ATTENTE);
  });

  return {
    /** The room's word: this side's seat and the camp offering another game (-1 none). */
    suivre(siege, offreDuServeur) {
      camp = siege;
      offre = offreDuServeur;
      montrer();
    },
  };
}
