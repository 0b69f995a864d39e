// The game server's client (the framework's own browser bundle, served beside the page), loaded
// only when a game online begins: a game here never fetches it.
let chargement = null;

/** A client of the server that serves this page (its rooms answer where the page lives). */
export async function creerSalon() {
  chargement ??= import('./colyseus.js').catch((e) => {
    chargement = null;  // another attempt later, the network back
    throw e;
  });
  await chargement;
  const adresse = new URL('.', location.href);
  adresse.protocol = adresse.protocol === 'https:' ? 'wss:' : 'ws:';
  return clientSansStockage(adresse.href.replace(/\/$/, ''));
}

// The framework's client reads and writes a sign-in token, which this game never uses, in the
// first storage it finds, and keeps that storage for good: a browser whose storage refuses or is
// full would fail every join. Its first client finds a memory of its own instead.
let memoireDonnee = false;
function clientSansStockage(adresse) {
  if (memoireDonnee) return new globalThis.Colyseus.Client(adresse);
  const memoire = new Map();
  const stockage = {
    getItem: (cle) => memoire.get(cle) ?? null,
    setItem: (cle, valeur) => { memoire.set(cle, String(valeur)); },
    removeItem: (cle) => { memoire.delete(cle); },
  };
  const propre = Object.getOwnPropertyDescriptor(window, 'localStorage');
  Object.defineProperty(window, 'localStorage', { value: stockage, configurable: true });
  try {
    return new globalThis.Colyseus.Client(adresse);
  } finally {
    if (propre) Object.defineProperty(window, 'localStorage', propre);
    else delete window.localStorage;
    memoireDonnee = true;
  }
}
