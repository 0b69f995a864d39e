// Serves the site's folder as it is: GET and HEAD, the right types, nothing outside the folder.
import { createReadStream } from 'node:fs';
import { realpath, stat } from 'node:fs/promises';
import { extname, join, sep } from 'node:path';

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

function repondreErreur(res, statut, texte) {
  res.writeHead(statut, { 'Content-Type': 'text/plain; charset=utf-8' });
  res.end(`${texte}\n`);
}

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
  const etiquette = `"${fichier.taille.toString(36)}-${Math.floor(fichier.date.getTime()).toString(36)}"`;
  const entetes = {
    'Last-Modified': fichier.date.toUTCString(),
    ETag: etiquette,
    'Cache-Control': 'no-cache',  // the service worker keeps the site; it must see new versions
    'X-Content-Type-Options': 'nosniff',
  };
  // The browser asks again for what it holds (no-cache): a file unchanged is not sent twice,
  // as when the page and the engine's thread both import one.
  if (inchange(req, etiquette, fichier.date)) {
    res.writeHead(304, entetes);
    res.end();
    return;
  }
  res.writeHead(200, {
    'Content-Type': TYPES[extname(fichier.chemin).toLowerCase()] ?? 'application/octet-stream',
    'Content-Length': fichier.taille,
    ...entetes,
  });
  if (req.method === 'HEAD') {
    res.end();
    return;
  }
  const flux = createReadStream(fichier.chemin);
  flux.on('error', () => res.destroy());
  flux.pipe(res);
}
