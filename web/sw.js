// Offline play: the site's files are kept at the first visit and served from that copy.
// The site's build writes its version and its files in here; a new version is a new cache,
// which takes over at once and removes the old one, so the next visit runs the new site.
const VERSION = '@VERSION@';
// Kept at install: each file with the SHA-256 of its content, as the build wrote it.
const FICHIERS = @FICHIERS@;
// Kept the first time the page asks for them, online: the rules document (opened by few, and
// then kept for offline reading) and the game server's client (online play needs the network).
const A_LA_DEMANDE = new Set(@A_LA_DEMANDE@.map((f) => new URL(f, self.registration.scope).href));
const CACHE = `zerodovez-${VERSION}`;

const hexadecimal = (octets) => Array.from(new Uint8Array(octets), (o) => o.toString(16).padStart(2, '0')).join('');

// The page has just loaded these files: the browser's HTTP cache holds them, and taking them
// from there downloads nothing twice. A copy whose content is not this version's (a file kept
// in that cache from an older site) is fetched again from the server.
async function garder(cache, [fichier, empreinte]) {
  let reponse = await fetch(new Request(fichier, { cache: 'force-cache' }));
  if (!reponse.ok || hexadecimal(await crypto.subtle.digest('SHA-256', await reponse.clone().arrayBuffer())) !== empreinte) {
    reponse = await fetch(new Request(fichier, { cache: 'reload' }));
    if (!reponse.ok) throw new Error(`${fichier} : ${reponse.status}`);
  }
  // The page itself is also asked for by its name.
  if (fichier === './') await cache.put('index.html', reponse.clone());
  await cache.put(fichier, reponse);
}

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE)
    .then((c) => Promise.all(FICHIERS.map((f) => garder(c, f))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((noms) => Promise.all(noms.filter((n) => n.startsWith('zerodovez-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// A file kept on demand, fetched from the server and put in the copy as it goes to the page.
async function chercherEtGarder(requete) {
  const reponse = await fetch(requete);
  // Only a whole answer (not a range of the document, which a viewer may ask for).
  if (reponse.status === 200) await (await caches.open(CACHE)).put(requete.url.split('?')[0], reponse.clone());
  return reponse;
}

// The game server's answers (is it there, its rooms) are never kept: they say what is true now.
// Offline, the page's look for it is answered here: no server.
const SANS_SERVEUR = JSON.stringify({ enLigne: false });
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  const adresse = new URL(e.request.url);
  if (adresse.pathname.endsWith('/salons/etat')) {
    e.respondWith(fetch(e.request).catch(() => new Response(SANS_SERVEUR, { headers: { 'Content-Type': 'application/json' } })));
    return;
  }
  adresse.search = '';
  e.respondWith(caches.open(CACHE)
    .then((c) => c.match(e.request, { ignoreSearch: true }))
    .then((trouve) => trouve ?? (A_LA_DEMANDE.has(adresse.href) ? chercherEtGarder(e.request) : fetch(e.request))));
});
