// Offline play: the site's files are kept at the first visit and served from that copy.
// The site's build writes its version and its files in here; a new version is a new cache,
// which takes over at once and removes the old one, so the next visit runs the new site.
const VERSION = '@VERSION@';
// Kept at install: each file with the SHA-256 of its content, as the build wrote it.
const FICHIERS = @FICHIERS@;
// Kept the first time the page asks for them, online: the rules document (opened by few, and
// then kept for offline reading), the game server's client (online play needs the network) and
// the big icons (the browser asks for them to install the site as an app).
// Each with its content's SHA-256 too: a copy kept by an older version passes to the new one
// when it is the same.
const A_LA_DEMANDE = @A_LA_DEMANDE@;
const ADRESSES_A_LA_DEMANDE = new Set(A_LA_DEMANDE.map(([f]) => new URL(f, self.registration.scope).href));
const CACHE = `zerodovez-${VERSION}`;

const hexadecimal = (octets) => Array.from(new Uint8Array(octets), (o) => o.toString(16).padStart(2, '0')).join('');
async function empreinte(reponse) {
  return hexadecimal(await crypto.subtle.digest('SHA-256', await reponse.clone().arrayBuffer()));
}

// The page has just loaded these files: the browser's HTTP cache holds them, and taking them
// from there downloads nothing twice. A copy whose content is not this version's (a file kept
// in that cache from an older site) is fetched again from the server.
async function garder(cache, [fichier, attendue]) {
  let reponse = await fetch(new Request(fichier, { cache: 'force-cache' }));
  if (!reponse.ok || await empreinte(reponse) !== attendue) {
    reponse = await fetch(new Request(fichier, { cache: 'reload' }));
    if (!reponse.ok) throw new Error(`${fichier} : ${reponse.status}`);
  }
  // The page itself is also asked for by its name.
  if (fichier === './') await cache.put('index.html', reponse.clone());
  await cache.put(fichier, reponse);
}

// A file kept on demand by the version before, the same in this one, is kept again.
async function reprendre(cache, [fichier, attendue]) {
  const ancienne = await caches.match(fichier);
  if (ancienne && await empreinte(ancienne) === attendue) await cache.put(fichier, ancienne);
}

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE)
    .then((c) => Promise.all([...FICHIERS.map((f) => garder(c, f)), ...A_LA_DEMANDE.map((f) => reprendre(c, f))]))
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
    .then((trouve) => trouve ?? (ADRESSES_A_LA_DEMANDE.has(adresse.href) ? chercherEtGarder(e.request) : fetch(e.request))));
});
