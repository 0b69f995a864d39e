// Offline play: every file of the site is kept at the first visit and served from that copy.
// The site's build writes its version and its files in here; a new version is a new cache,
// which takes over at once and removes the old one, so the next visit runs the new site.
const VERSION = '@VERSION@';
const FICHIERS = @FICHIERS@;
const CACHE = `zerodovez-${VERSION}`;

self.addEventListener('install', (e) => {
  // From the server itself, not from the browser's HTTP cache, which may hold the old site.
  const requetes = FICHIERS.map((f) => new Request(f, { cache: 'reload' }));
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(requetes)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((noms) => Promise.all(noms.filter((n) => n.startsWith('zerodovez-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The game server's answers (is it there, its rooms) are never kept: they say what is true now.
// Offline, the page's look for it is answered here: no server.
const SANS_SERVEUR = JSON.stringify({ enLigne: false });
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  if (new URL(e.request.url).pathname.endsWith('/salons/etat')) {
    e.respondWith(fetch(e.request).catch(() => new Response(SANS_SERVEUR, { headers: { 'Content-Type': 'application/json' } })));
    return;
  }
  e.respondWith(caches.open(CACHE)
    .then((c) => c.match(e.request, { ignoreSearch: true }))
    .then((trouve) => trouve ?? fetch(e.request)));
});
