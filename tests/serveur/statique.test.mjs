// The server serves the site's folder as it is: every file byte for byte with its type, nothing
// outside the folder, and says that online play is there.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { chmodSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { gunzipSync } from 'node:zlib';
import { lancerServeur, racine } from './outils.mjs';

const site = join(process.env.ZERODOVEZ_BUILD_WEB ?? join(racine, 'build-web'), 'site');
let serveur;
before(async () => { serveur = await lancerServeur(); });
after(() => serveur?.arreter());

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.pdf': 'application/pdf',
  '.json': 'application/json', '.svg': 'image/svg+xml', '.ico': 'image/x-icon', '.mjs': 'text/javascript; charset=utf-8',
};

/** Every file of the site, by its path in it, its folders' included. */
const fichiersDuSite = () => readdirSync(site, { recursive: true, withFileTypes: true })
  .filter((f) => f.isFile()).map((f) => relative(site, join(f.parentPath ?? f.path, f.name)));
const adresse = (nom) => nom.split('/').map(encodeURIComponent).join('/');

test('chaque fichier du site, tel quel et de son type', async () => {
  const fichiers = fichiersDuSite();
  assert.ok(fichiers.includes('index.html') && fichiers.some((f) => f.endsWith('.wasm')));
  for (const nom of fichiers) {
    const r = await fetch(`${serveur.url}/${adresse(nom)}`);
    assert.equal(r.status, 200, nom);
    const extension = nom.slice(nom.lastIndexOf('.'));
    assert.equal(r.headers.get('content-type'), TYPES[extension], nom);
    assert.ok(Buffer.from(await r.arrayBuffer()).equals(readFileSync(join(site, nom))), nom);
  }
  const accueil = await fetch(`${serveur.url}/`);
  assert.equal(await accueil.text(), readFileSync(join(site, 'index.html'), 'utf8'));
  const tete = await fetch(`${serveur.url}/index.html`, { method: 'HEAD', headers: { 'Accept-Encoding': 'identity' } });
  assert.equal(tete.status, 200);
  assert.equal(Number(tete.headers.get('content-length')), readFileSync(join(site, 'index.html')).length);
});

test('le texte et le module du moteur compressés pour qui les prend ainsi, le reste tel quel', async () => {
  const wasm = fichiersDuSite().find((f) => f.endsWith('.wasm'));
  const png = fichiersDuSite().find((f) => f.endsWith('.png'));
  const cas = [
    ['index.html', 'gzip, deflate, br', 'gzip'],
    [wasm, 'gzip', 'gzip'],
    ['index.html', 'br;q=1.0, gzip;q=0.5', 'gzip'],
    ['index.html', '*', 'gzip'],
    ['index.html', 'gzip;q=0', null],
    ['index.html', 'identity', null],
    ['index.html', '', null],
    [png, 'gzip', null],  // already compressed
  ];
  for (const [nom, accepte, codage] of cas) {
    const r = await brutComplet(`/${adresse(nom)}`, { 'Accept-Encoding': accepte });
    const quoi = `${nom} ${accepte}`;
    assert.equal(r.statut, 200, quoi);
    assert.equal(r.entetes['content-encoding'], codage ?? undefined, quoi);
    assert.equal(r.entetes.vary, 'Accept-Encoding', quoi);
    assert.equal(Number(r.entetes['content-length']), r.corps.length, quoi);
    const fichier = readFileSync(join(site, nom));
    assert.ok((codage ? gunzipSync(r.corps) : r.corps).equals(fichier), quoi);
    if (codage) assert.ok(r.corps.length < fichier.length, quoi);
  }
  // Each encoding has its own tag: the plain copy's tag does not answer 304 to a gzip request.
  const nu = await brutComplet('/index.html', { 'Accept-Encoding': 'identity' });
  const gz = await brutComplet('/index.html', { 'Accept-Encoding': 'gzip' });
  assert.notEqual(nu.entetes.etag, gz.entetes.etag);
  assert.equal((await brutComplet('/index.html', { 'Accept-Encoding': 'gzip', 'If-None-Match': nu.entetes.etag })).statut, 200);
  assert.equal((await brutComplet('/index.html', { 'Accept-Encoding': 'gzip', 'If-None-Match': gz.entetes.etag })).statut, 304);
});

test('un fichier que le navigateur a déjà, inchangé, sans son contenu (304) ; une autre copie, en entier', async () => {
  const premier = await fetch(`${serveur.url}/index.html`);
  const etiquette = premier.headers.get('etag'), date = premier.headers.get('last-modified');
  assert.ok(etiquette && date);
  const cas = [
    [{ 'If-None-Match': etiquette }, 304],
    [{ 'If-None-Match': `W/${etiquette}` }, 304],
    [{ 'If-None-Match': '"autre", ' + etiquette }, 304],
    [{ 'If-None-Match': '"autre"' }, 200],
    [{ 'If-None-Match': '"autre"', 'If-Modified-Since': date }, 200],  // the tag decides when there is one
    [{ 'If-Modified-Since': date }, 304],
    [{ 'If-Modified-Since': new Date(Date.parse(date) - 1000).toUTCString() }, 200],
    [{ 'If-Modified-Since': 'pas une date' }, 200],
  ];
  for (const [entetes, statut] of cas) {
    const r = await fetch(`${serveur.url}/index.html`, { headers: entetes });
    assert.equal(r.status, statut, JSON.stringify(entetes));
    const corps = Buffer.from(await r.arrayBuffer());
    assert.equal(corps.length, statut === 304 ? 0 : readFileSync(join(site, 'index.html')).length, JSON.stringify(entetes));
  }
});

test('le jeu en ligne est là', async () => {
  const r = await fetch(`${serveur.url}/salons/etat`);
  assert.equal(r.status, 200);
  assert.deepEqual(await r.json(), { enLigne: true });
});

/** A raw request (GET unless told) with the given headers, its body as sent (not decoded): { statut, entetes, corps }. */
function brutComplet(chemin, entetes, { port = serveur.port, methode = 'GET' } = {}) {
  return new Promise((resoudre, rejeter) => {
    const req = request({ host: '127.0.0.1', port, path: chemin, method: methode, headers: entetes }, (r) => {
      const morceaux = [];
      r.on('data', (m) => morceaux.push(m));
      r.on('end', () => resoudre({ statut: r.statusCode, entetes: r.headers, corps: Buffer.concat(morceaux) }));
    });
    req.on('error', rejeter);
    req.setTimeout(5000, () => req.destroy(new Error(`délai : ${chemin}`)));
    req.end();
  });
}

/** A raw request, its path sent as written (fetch would normalise the dots). */
function brut(chemin, methode = 'GET') {
  return new Promise((resoudre, rejeter) => {
    const req = request({ host: '127.0.0.1', port: serveur.port, path: chemin, method: methode }, (r) => {
      r.resume();
      r.on('end', () => resoudre(r.statusCode));
    });
    req.on('error', rejeter);
    req.setTimeout(5000, () => req.destroy(new Error(`délai : ${chemin}`)));
    req.end();
  });
}

test('rien hors du dossier du site, ni aucun autre verbe', async () => {
  for (const chemin of ['/../package.json', '/..%2fpackage.json', '/%2e%2e/%2e%2e/etc/passwd',
    '/../../../../etc/passwd', '/..\\package.json', '/%00index.html', '/index.html%00', '/%ff',
    '/inconnu.js', '/serveur/principal.mjs', '//etc/passwd', '/.', '/..']) {
    assert.equal(await brut(chemin), 404, chemin);
  }
  assert.equal(await brut('/index.html', 'PUT'), 405);
  assert.equal(await brut('/index.html', 'DELETE'), 405);
});

// A folder beside the site whose name begins as the site's is outside it all the same, as is a
// file of the site that is a link to it.
test('rien d\'un dossier voisin au nom qui commence comme celui du site', async () => {
  const parent = mkdtempSync(join(tmpdir(), 'zerodovez-voisin-'));
  const [dedans, voisin] = ['site', 'site-secret'].map((nom) => join(parent, nom));
  mkdirSync(dedans);
  mkdirSync(voisin);
  writeFileSync(join(dedans, 'index.html'), 'accueil\n');
  writeFileSync(join(voisin, 'x.txt'), 'secret\n');
  symlinkSync(join(voisin, 'x.txt'), join(dedans, 'lien.txt'));
  const autre = await lancerServeur({ site: dedans });
  try {
    const options = { port: autre.port };
    assert.equal((await brutComplet('/index.html', {}, options)).statut, 200, 'le site est servi');
    for (const chemin of ['/../site-secret/x.txt', '/..%2fsite-secret/x.txt', '/%2e%2e/site-secret/x.txt', '/lien.txt']) {
      const r = await brutComplet(chemin, {}, options);
      assert.equal(r.statut, 404, chemin);
      assert.ok(!r.corps.toString().includes('secret'), chemin);
    }
  } finally {
    await autre.arreter();
    rmSync(parent, { recursive: true, force: true });
  }
});

test('un fichier présent mais illisible : 500 en texte court, et le serveur sert la requête suivante', async () => {
  const dossier = mkdtempSync(join(tmpdir(), 'zerodovez-site-'));
  const [lisible, illisible] = ['lisible', 'illisible'].map((nom) => join(dossier, `${nom}.txt`));
  writeFileSync(lisible, 'à lire\n');
  writeFileSync(illisible, 'caché\n');
  chmodSync(illisible, 0o000);
  const autre = await lancerServeur({ site: dossier, droitsDesFichiers: true });
  try {
    // Read as it is and gzipped: two ways to the file, each refused alike.
    for (const [codage, methode] of [['identity', 'GET'], ['gzip', 'GET'], ['identity', 'HEAD']]) {
      const quoi = `${methode} ${codage}`;
      const options = { port: autre.port, methode };
      const r = await brutComplet('/illisible.txt', { 'Accept-Encoding': codage }, options);
      assert.equal(r.statut, 500, quoi);
      assert.equal(r.entetes['content-type'], 'text/plain; charset=utf-8', quoi);
      assert.equal(r.corps.toString(), methode === 'HEAD' ? '' : 'Fichier illisible\n', quoi);
      const suivant = await brutComplet('/lisible.txt', { 'Accept-Encoding': 'identity' }, options);
      assert.equal(suivant.statut, 200, quoi);
      assert.equal(suivant.corps.toString(), methode === 'HEAD' ? '' : 'à lire\n', quoi);
    }
    // Readable again, it is served: a failed read is not kept.
    chmodSync(illisible, 0o644);
    for (const codage of ['identity', 'gzip']) {
      const r = await brutComplet('/illisible.txt', { 'Accept-Encoding': codage }, { port: autre.port });
      assert.equal(r.statut, 200, codage);
      assert.equal((codage === 'gzip' ? gunzipSync(r.corps) : r.corps).toString(), 'caché\n', codage);
    }
  } finally {
    await autre.arreter();
    rmSync(dossier, { recursive: true, force: true });
  }
});

/** The policy's directives by name: { 'script-src': ["'self'", …], … }. */
const directives = (politique) => Object.fromEntries(politique.split(';').map((d) => d.trim().split(/\s+/))
  .filter(([nom]) => nom).map(([nom, ...valeurs]) => [nom, valeurs]));

// What a security scanner reads on every answer of the site: only the site's own scripts (and
// the engine's module compiled from its own file), never framed, no referrer, no sniffing.
test('chaque réponse du site porte ses règles de sécurité', async () => {
  const wasm = fichiersDuSite().find((f) => f.endsWith('.wasm'));
  const premiere = await brutComplet('/index.html', {});
  const cas = [
    ['/', {}, 200],
    ['/index.html', { 'Accept-Encoding': 'gzip' }, 200],
    ['/partie/page.js', {}, 200],
    [`/${adresse(wasm)}`, { 'Accept-Encoding': 'gzip' }, 200],
    ['/index.html', { 'If-None-Match': premiere.entetes.etag }, 304],
    ['/inconnu.html', {}, 404],
  ];
  for (const [chemin, entetes, statut] of cas) {
    const r = await brutComplet(chemin, entetes);
    assert.equal(r.statut, statut, chemin);
    const politique = directives(r.entetes['content-security-policy'] ?? '');
    assert.deepEqual(politique['script-src'], ["'self'", "'wasm-unsafe-eval'"], chemin);
    assert.deepEqual(politique['default-src'], ["'self'"], chemin);
    assert.deepEqual(politique['frame-ancestors'], ["'none'"], chemin);
    assert.deepEqual(politique['object-src'], ["'none'"], chemin);
    assert.ok(!Object.values(politique).flat().includes("'unsafe-eval'"), chemin);
    assert.equal(r.entetes['x-frame-options'], 'DENY', chemin);
    assert.equal(r.entetes['x-content-type-options'], 'nosniff', chemin);
    assert.equal(r.entetes['referrer-policy'], 'no-referrer', chemin);
  }
});
