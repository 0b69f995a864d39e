// What cannot go on, said: an engine that cannot load, and a thread that died, whose game a
// fresh thread takes up as it was left (the engine's resume: the line, the level, the piece
// chosen), or, when that cannot be, a new game offered. The player's decision that the dead
// thread never answered is played again on the fresh one; one that the fresh thread dies on too
// is given back to the player, who is told to play it again.

import { t } from '../langue/langue.js';

const ECHEC_CHARGEMENT = t("Le moteur du jeu n'a pas pu se charger : vérifiez la connexion, puis réessayez.");

/**
 * Says in one sentence what cannot go on, with the one thing to do (`bouton`, which does
 * `agir`); why (`raison`) goes to the console, for whoever looks.
 */
export function alerter(texte, bouton, agir, raison) {
  console.warn(`Zerodovez : ${raison}`);
  document.getElementById('chargement').hidden = true;
  document.getElementById('texte-alerte').textContent = texte;
  const b = document.getElementById('bouton-alerte');
  b.textContent = bouton;
  b.onclick = () => {
    document.getElementById('alerte').hidden = true;
    agir();
  };
  document.getElementById('alerte').hidden = false;
  b.focus();
}

/**
 * @param {Object} page  what the page lends: etat ({jeu}), appels (appels-moteur.js), tour (tour.js),
 *   enLigne() (en-ligne.js), aviser(texte) (the notice line)
 * @returns {(panne: {chargement: boolean, raison: string}) => void}  what moteur.js's surPanne calls
 */
export function creerReprise({ etat, appels, tour, enLigne, aviser }) {
  let enReprise = false;
  let rejouee = null;  // the decision played again on the fresh thread, until it is answered

  async function reprendreApresPanne(raison) {
    if (enReprise || !etat.jeu) {
      enReprise = false;
      alerter(t("Le moteur du jeu s'est arrêté et la partie n'a pas pu être reprise."), t('Nouvelle partie'), () => {
        appels.moteur.relancer();
        tour.nouvellePartie(0);
      }, raison);
      return;
    }
    enReprise = true;
    const avant = etat.jeu;
    // A decision asked on the game as drawn (not a game taken up), which the thread never answered.
    const suspendue = tour.enSuspens();
    const aRejouer = suspendue?.appel !== 'reprendre' && suspendue?.ligne === avant.ligne ? suspendue : null;
    const dejaRejouee = aRejouer && rejouee?.appel === aRejouer.appel && rejouee.ligne === aRejouer.ligne;
    rejouee = null;
    // Online, this side's seat is taken again.
    const reprise = { niveau: avant.niveau, pieceChoisie: avant.pieceChoisie,
      ...(enLigne().actif() ? { camp: enLigne().camp() } : {}) };
    tour.abandonnerTour();
    appels.moteur.relancer();
    const refus = await tour.decider('reprendre', [avant.ligne, reprise], () => {
      console.warn(`Zerodovez : ${raison}`);
      aviser(t("Le moteur du jeu s'est arrêté : il a été relancé, et la partie reprend où elle en était."));
    });
    if (refus) {
      reprendreApresPanne(refus);
      return;
    }
    enReprise = false;
    if (dejaRejouee) aviser("Le moteur du jeu s'est arrêté deux fois sur votre dernière décision : jouez-la de nouveau.");
    if (!aRejouer || dejaRejouee) return;
    rejouee = aRejouer;
    await tour.decider(aRejouer.appel, aRejouer.args);
    rejouee = null;
    aviser("Le moteur du jeu s'est arrêté : il a été relancé, la partie a repris où elle en était et votre décision est jouée.");
  }

  return ({ chargement, raison }) => (chargement ? alerter(ECHEC_CHARGEMENT, t('Réessayer'), () => location.reload(), raison)
    : reprendreApresPanne(raison));
}
