// The page's side of the engine's thread (travailleur.js): it asks, and receives what to draw.
//
// The protocol, both sides:
//   page → { numero, appel, args }, `appel` one of APPELS (any other is answered with an error)
//   thread → { pret: true } once the engine is loaded, or { echec: why } when it cannot be
//   thread → { numero, resultat, jeu } or { numero, erreur: why }: every call is answered
//   thread, while it works → { avancement: {texte?, fraction?} }
//   thread, as a call runs the game on → { evenement: {quoi, a, b}, jeu }, before its answer
// A thread that reports an error, cannot be read, or says nothing within a bound while a call
// waits is dead: the page is told (surPanne), and the calls it was answering are never answered.

/** The game's functions (zerodovez.js) the page may call. */
export const APPELS = Object.freeze(['choisirNiveau', 'choisirProfondeur', 'nouvellePartie', 'nouvellePartieSieges',
  'choisirPiece', 'donner', 'placerCamp', 'annuler', 'refaire', 'reprendre', 'conseil', 'revoir', 'positionApres',
  'analyserLigne', 'problemeDuJour', 'poserProbleme', 'enonceProbleme', 'jugerProbleme']);
// Solves may think for minutes, reporting as they go; so may the machine once the thread has said
// that it thinks (the turn that follows a decision, a new game or a game taken up); anything else
// answers at once.
const LONGS = new Set(['conseil', 'revoir', 'analyserLigne', 'enonceProbleme', 'jugerProbleme']);
const SILENCE_LONG_MS = 10 * 60 * 1000;
const SILENCE_COURT_MS = 3000;  // a player's decision waits no longer for a dead thread
const CHARGEMENT_MS = 90 * 1000;  // a slow phone on a slow network
const VEILLE_MS = 500;

/**
 * Starts the engine's thread.
 * @param {(avancement: {texte?: string, fraction?: number}) => void} surAvancement
 *   told what long work reports as it goes
 * @param {(nouvelle: {evenement: {quoi: string, a: number, b: number}, jeu: Object}) => void} surEvenement
 *   told what the engine says as a call runs the game on, with the game as it stood then
 * @param {{surPret: () => void, surPanne: (panne: {chargement: boolean, raison: string}) => void,
 *   langue?: string}} suivi  told once the engine is loaded, and when the thread dies (`chargement`:
 *   before it ever loaded); the language its sentences are in (French by default)
 */
export function lancerMoteur(surAvancement, surEvenement, { surPret, surPanne, langue }) {
  let travailleur;
  let numero = 0;
  let pret = false;           // the thread running now has loaded its engine
  let annonce = false;        // the page was told the engine is ready
  let mort = false;
  let derniereNouvelle = 0;   // when the thread last spoke, or was started
  let machinePense = false;   // the thread said that the machine thinks, and nothing of its turn since
  const attentes = new Map(); // the calls not yet answered, by number: {fin, appel}

  function panne(raison) {
    if (mort) return;
    mort = true;
    travailleur.terminate();
    attentes.clear();
    surPanne({ chargement: !annonce, raison });
  }

  function demarrer() {
    // The engine speaks the page's language, told in its address (French, the engine's own, needs
    // none: the address stays the one the offline copy was taken from).
    const adresse = new URL('./travailleur.js', import.meta.url);
    if (langue && langue !== 'fr') adresse.searchParams.set('langue', langue);
    travailleur = new Worker(adresse, { type: 'module' });
    mort = false;
    pret = false;
    machinePense = false;
    derniereNouvelle = performance.now();
    travailleur.onmessage = ({ data }) => {
      derniereNouvelle = performance.now();
      if (data.avancement) surAvancement(data.avancement);
      else if (data.evenement) {
        machinePense = data.evenement.quoi === 'reflexion';
        surEvenement(data);
      } else if (data.pret) {
        pret = true;
        if (!annonce) surPret();
        annonce = true;
      } else if (data.echec !== undefined) panne(data.echec);
      else if (data.erreur !== undefined) panne(`${attentes.get(data.numero)?.appel} : ${data.erreur}`);
      else {
        attentes.get(data.numero)?.fin(data);
        attentes.delete(data.numero);
      }
    };
    travailleur.onerror = (e) => {
      e.preventDefault();
      panne(e.message || 'erreur du fil du moteur');
    };
    travailleur.onmessageerror = () => panne('message illisible du fil du moteur');
  }
  demarrer();

  // The watch: a thread silent for longer than the calls it holds allow is dead.
  setInterval(() => {
    if (mort) return;
    const silence = performance.now() - derniereNouvelle;
    if (!pret) {
      if (silence > CHARGEMENT_MS) panne('le moteur ne se charge pas');
    } else if (attentes.size) {
      const longue = machinePense || [...attentes.values()].some(({ appel }) => LONGS.has(appel));
      const borne = longue ? SILENCE_LONG_MS : SILENCE_COURT_MS;
      if (silence > borne) panne('le moteur ne répond plus');
    }
  }, VEILLE_MS);

  return {
    /**
     * Calls the game's function `appel` (zerodovez.js) in the engine's thread.
     * @returns {Promise<{resultat: *, jeu: import('./zerodovez.js').Instantane}>}
     */
    appeler(appel, ...args) {
      const n = ++numero;
      if (!attentes.size) derniereNouvelle = performance.now();
      const reponse = new Promise((fin) => attentes.set(n, { fin, appel }));
      if (!mort) travailleur.postMessage({ numero: n, appel, args });
      return reponse;
    },
    /** Whether a call is under way. */
    occupe: () => attentes.size > 0,
    /**
     * Abandons the work under way (or a dead thread): the thread ends, a fresh one holds a fresh
     * record, and the calls it was answering are never answered.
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
