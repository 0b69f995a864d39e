// The page's calls to the engine's thread (moteur.js): each answer drawn unless a new game came
// meanwhile; "Chargement…" until the engine is loaded; the wait for the machine shown from its
// first second, with what its work reports.
import { lancerMoteur } from '../moteur/moteur.js';
import { langue } from '../langue/langue.js';

const ATTENTE_MONTREE_MS = 1000;  // a wait is shown once it passes a second

/**
 * @param {Object} page  what the page lends: etat ({numeroPartie}: the game on the board), vue,
 *   montrer(jeu) (an answer drawn), rafraichir() (canvas and twin drawn again), avancement(a)
 *   (long work's report, for the hint and the review), evenement(nouvelle) (the engine's news)
 *   and panne({chargement, raison}) (the thread died: moteur.js)
 * @returns {{moteur: Object, demander: (appel: string, ...args) => Promise<*>,
 *   commencerAttente: () => void, finirAttente: () => void}}  the thread (moteur.js); a call whose
 *   answer is drawn, resolving to its result; the machine's wait counted, and ended
 */
export function creerAppels({ etat, vue, montrer, rafraichir, avancement, evenement, panne }) {
  let attente = null;  // {secondes, avancement, minuteur} while the machine thinks

  function montrerAttente() {
    vue.attente = { secondes: attente.secondes, avancement: attente.avancement };
    rafraichir();
  }

  const moteur = lancerMoteur((a) => {
    avancement(a);
    if (!attente) return;
    attente.avancement = a;
    if (vue.attente) montrerAttente();
  }, evenement, {
    surPret: () => { document.getElementById('chargement').hidden = true; },
    langue: langue(),
    surPanne: panne,
  });

  // Asks the engine; its answer is drawn unless a new game came meanwhile.
  async function demander(appel, ...args) {
    const partieDeLaDemande = etat.numeroPartie;
    const { resultat, jeu: nouveau } = await moteur.appeler(appel, ...args);
    if (partieDeLaDemande === etat.numeroPartie) montrer(nouveau);
    return resultat;
  }

  return {
    moteur,
    demander,
    commencerAttente() {
      const debut = performance.now();
      attente = { avancement: null, minuteur: setInterval(() => {
        attente.secondes = Math.floor((performance.now() - debut) / 1000);
        montrerAttente();
      }, ATTENTE_MONTREE_MS) };
    },
    finirAttente() {
      if (attente) clearInterval(attente.minuteur);
      attente = null;
      vue.attente = null;
    },
  };
}
