// Serves the site's folder as it is: GET and HEAD, the right types, nothing outside the folder;
// text and the engine's module gzipped for a browser that takes it (a third of their size).
import { open, readFile, realpath, stat } from 'node:fs/promises';
import { extname, join, sep } from 'node:path';
import { pipeline } from 'node:stream';
import { promisify } from 'node:util';
import { gzip } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.pdf': 'application/pdf',
  '.txt': 'text/plain; charset=utf-8',
};

const COMPRESSIBLES = new Set(['.html', '.js', '.mjs', '.css', '.json', '.webmanifest', '.wasm', '.svg', '.txt']);
const gzipper = promisify(gzip);

/** Whether the request takes gzip ("gzip" or "*" listed without q=0). */
function accepteGzip(req) {
  return (req.headers['accept-encoding'] ?? '').split(',').some((codage) => {
    const [nom, ...parametres] = codage.trim().toLowerCase().split(';');
    const q = parametres.map((p) => p.trim()).find((p) => p.startsWith('q='));
    return (nom === 'gzip' || nom === '*') && (q === undefined || Number(q.slice(2)) > 0);
  });
}

// Each version of a file gzipped once: the site is a few dozen files, so the map stays small,
// and a file changed on disk (another tag) is gzipped again.
const compresses = new Map();
function compresse(fichier, etiquette) {
  const connu = compresses.get(fichier.chemin);
  if (connu?.etiquette === etiquette) return connu.corps;
  const corps = readFile(fichier.chemin).then((octets) => gzipper(octets, { level: 9 }));
  compresses.set(fichier.chemin, { etiquette, corps });
  corps.catch(() => compresses.delete(fichier.chemin));
  return corps;
}

// What a browser may do with the site's pages: its own scripts and the engine's module only
// (compiled from the site's own file), nothing framed, loaded or sent elsewhere. The site's
// styles are written into its pages (one request fewer), hence inline styles. The page's
// addresses carry a game's room after the "#", which no referrer would hold; none is sent.
export const SECURITE = {
  'Content-Security-Policy': ["default-src 'self'", "script-src 'self' 'wasm-unsafe-eval'",
    "style-src 'self' 'unsafe-inline'", "connect-src 'self'", "worker-src 'self'", "object-src 'none'",
    "base-uri 'none'", "form-action 'none'", "frame-ancestors 'none'"].join('; '),
  'X-Content-Type-Options': 'nosniff',
  'X-Frame-Options': 'DENY',
  'Referrer-Policy': 'no-referrer',
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Resource-Policy': 'same-origin',
  'Permissions-Policy': 'camera=(), microphone=(), geolocation=(), payment=(), usb=()',
};

function repondreErreur(res, statut, texte) {
  res.writeHead(statut, { 'Content-Type': 'text/plain; charset=utf-8', ...SECURITE });
  res.end(`${texte}\n`);
}

// A file of the site that cannot be read (its rights, the disk): said before any header of it is
// sent, and the server goes on with the next request.
const repondreIllisible = (res) => repondreErreur(res, 500, 'Fichier illisible');

/** The file of `site` that a request's path names, or null (outside, hidden, not a file). */
async function fichierDe(site, chemin) {
  let nom;
  try {
    nom = decodeURIComponent(chemin);
  } catch {
    return null;
  }
  if (nom.includes('\0') || nom.includes('\\')) return null;
  if (nom.endsWith('/')) nom += 'index.html';
  const candidat = join(site, nom);  // join normalises "..": the check below sees where it lands
  try {
    const reel = await realpath(candidat);
    if (!reel.startsWith(site + sep)) return null;
    const infos = await stat(reel);
    return infos.isFile() ? { chemin: reel, taille: infos.size, date: infos.mtime } : null;
  } catch {
    return null;
  }
}

/** Whether the request's copy of the file (its ETag, else its date, to the second) is the file as it is. */
function inchange(req, etiquette, date) {
  const etiquettes = req.headers['if-none-match'];
  if (etiquettes !== undefined) return etiquettes.split(',').some((e) => e.trim().replace(/^W\//, '') === etiquette);
  const depuis = Date.parse(req.headers['if-modified-since'] ?? '');
  return !Number.isNaN(depuis) && Math.floor(date.getTime() / 1000) * 1000 <= depuis;
}

/** Answers a request for a file of `site` (an absolute, real path). */
export async function servirFichier(site, req, res, chemin) {
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    res.setHeader('Allow', 'GET, HEAD');
    repondreErreur(res, 405, 'Méthode non permise');
    return;
  }
  const fichier = await fichierDe(site, chemin);
  if (!fichier) {
    repondreErreur(res, 404, 'Introuvable');
    return;
  }
  const version = `${fichier.taille.toString(36)}-${Math.floor(fichier.date.getTime()).toString(36)}`;
  const gzippe = COMPRESSIBLES.has(extname(fichier.chemin).toLowerCase()) && accepteGzip(req);
  // Each encoding its own tag: a cache must not answer a gzip request with the plain copy's 304.
  const etiquette = gzippe ? `"${version}-gz"` : `"${version}"`;
  const entetes = {
    'Last-Modified': fichier.date.toUTCString(),
    ETag: etiquette,
    'Cache-Control': 'no-cache',  // the service worker keeps the site; it must see new versions
    Vary: 'Accept-Encoding',
    ...SECURITE,
  };
  // The browser asks again for what it holds (no-cache): a file unchanged is not sent twice,
  // as when the page and the engine's thread both import one.
  if (inchange(req, etiquette, fichier.date)) {
    res.writeHead(304, entetes);
    res.end();
    return;
  }
  if (gzippe) {
    let corps;
    try {
      corps = await compresse(fichier, etiquette);
    } catch {
      repondreIllisible(res);
      return;
    }
    res.writeHead(200, {
      'Content-Type': TYPES[extname(fichier.chemin).toLowerCase()],
      'Content-Length': corps.length,
      'Content-Encoding': 'gzip',
      ...entetes,
    });
    res.end(req.method === 'HEAD' ? undefined : corps);
    return;
  }
  let poignee;
  try {
    poignee = await open(fichier.chemin);
  } catch {
    repondreIllisible(res);
    return;
  }
  res.writeHead(200, {
    'Content-Type': TYPES[extname(fichier.chemin).toLowerCase()] ?? 'application/octet-stream',
    'Content-Length': fichier.taille,
    ...entetes,
  });
  if (req.method === 'HEAD') {
    await poignee.close();
    res.end();
    return;
  }
  // A read that fails once the headers are sent can only cut the answer short; either way
  // the file is closed, also when the browser goes away first.
  pipeline(poignee.createReadStream(), res, () => {});
}
