// The page's side of the engine's thread (travailleur.js): it asks, and receives what to draw.
// Every function of the game is one call away: moteur.appeler('placer', colonne, retournee).

/**
 * Starts the engine's thread.
 * @param {(avancement: {texte?: string, fraction?: number}) => void} surAvancement
 *   told what long work reports as it goes
 * @param {(nouvelle: {evenement: {quoi: string, a: number, b: number}, jeu: Object}) => void} surEvenement
 *   told what the driver says as `conduire` runs the game, with the game as it stood then
 */
export function lancerMoteur(surAvancement, surEvenement) {
  let travailleur;
  let numero = 0;
  const attentes = new Map();  // the calls not yet answered, by number

  function demarrer() {
    travailleur = new Worker(new URL('./travailleur.js', import.meta.url), { type: 'module' });
    travailleur.onmessage = ({ data }) => {
      if (data.avancement) {
        surAvancement(data.avancement);
        return;
      }
      if (data.evenement) {
        surEvenement(data);
        return;
      }
      attentes.get(data.numero)(data);
      attentes.delete(data.numero);
    };
  }
  demarrer();

  return {
    /**
     * Calls the game's function `appel` (zerodovez.js) in the engine's thread.
     * @returns {Promise<{resultat: *, jeu: import('./zerodovez.js').Instantane}>}
     */
    appeler(appel, ...args) {
      const n = ++numero;
      travailleur.postMessage({ numero: n, appel, args });
      return new Promise((fin) => attentes.set(n, fin));
    },
    /** Whether a call is under way. */
    occupe: () => attentes.size > 0,
    /**
     * Abandons the work under way: the thread ends, a fresh one holds a fresh record, and the
     * calls it was answering are never answered.
     */
    relancer() {
      travailleur.terminate();
      attentes.clear();
      demarrer();
    },
    /** The thread, for whoever listens to what it says (tests). */
    get travailleur() { return travailleur; },
  };
}
