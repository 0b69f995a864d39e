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
  return new globalThis.Colyseus.Client(adresse.href.replace(/\/$/, ''));
}
