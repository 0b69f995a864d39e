// The engine's thread: the game record lives here, so that no search, however long, holds up
// the page. It answers the calls the page may make (APPELS) in the order they came, as the
// protocol in moteur.js states: each with its result and the snapshot of all the page draws, or
// with an error; long work reports as it goes.
import { APPELS } from './moteur.js';
import { chargerPartie } from './zerodovez.js';

// The engine's news goes out as it comes, each with the game as it stands then.
let chargee = null;
const partie = chargerPartie({
  langue: new URLSearchParams(self.location.search).get('langue'),
  progres: (avancement) => postMessage({ avancement }),
  evenement: (evenement) => postMessage({ evenement, jeu: chargee.instantane() }),
}).then((p) => {
  chargee = p;
  postMessage({ pret: true });
  return p;
}, (e) => {
  postMessage({ echec: String(e?.message ?? e) });
  return null;
});

self.onmessage = async ({ data: { numero, appel, args } }) => {
  const p = await partie;
  try {
    if (!p) throw new Error("le moteur n'est pas chargé");
    if (!APPELS.includes(appel)) throw new Error(`appel inconnu : ${appel}`);
    const resultat = p[appel](...args);
    postMessage({ numero, resultat, jeu: p.instantane() });
  } catch (e) {
    postMessage({ numero, erreur: String(e?.message ?? e) });
  }
};
