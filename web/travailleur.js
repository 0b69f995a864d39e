// The engine's thread: the game record lives here, so that no search, however long, holds up
// the page. A message names a function of the game (zerodovez.js) and its arguments; the answer
// carries its result and the snapshot of all the page draws. Long work reports as it goes.
//   page → { numero, appel, args }    answer → { numero, resultat, jeu }
//   while it works → { avancement: {texte?, fraction?} }
//   as the driver runs the game → { evenement: {quoi, a, b}, jeu }
import { chargerPartie } from './zerodovez.js';

// The driver's news goes out as it comes, each with the game as it stands then.
let chargee = null;
const partie = chargerPartie({
  progres: (avancement) => postMessage({ avancement }),
  evenement: (evenement) => postMessage({ evenement, jeu: chargee.instantane() }),
}).then((p) => { chargee = p; return p; });

// Messages are answered in the order they came: each waits for the same loaded engine.
self.onmessage = async ({ data: { numero, appel, args } }) => {
  const p = await partie;
  const resultat = p[appel](...args);
  postMessage({ numero, resultat, jeu: p.instantane() });
};
