// The service worker of a built site: the list of its files with their contents' fingerprints,
// and a version drawn from their names and contents, written into the worker's model
// (web/site/sw.js) as the site's sw.js.
//   node web/site/versionner-site.mjs SITE MODELE
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';

const SERVICE = 'sw.js';

/** The site's files, its own worker left out, sorted. */
export function fichiersDuSite(site) {
  return readdirSync(site, { recursive: true, withFileTypes: true })
    .filter((f) => f.isFile())
    .map((f) => relative(site, join(f.path ?? f.parentPath, f.name)))
    .filter((f) => f !== SERVICE)
    .sort();
}

/**
 * Files kept only once the page asks for them, not at install: documents (the rules, which few
 * open, 265 KB), the game server's client (400 KB, and online play needs the network anyway)
 * and the icons of 192 and 512 pixels (95 KB), which only installing the site as an app asks
 * for (the page shows the one of 32).
 */
export const aLaDemande = (f) => f.endsWith('.pdf') || f === 'en-ligne/colyseus.js' || /^icone-(192|512)\.png$/.test(f);

/** Sixteen hexadecimal digits that change with any file's name or content. */
export function versionDuSite(site) {
  const empreinte = createHash('sha256');
  for (const f of fichiersDuSite(site)) empreinte.update(f).update('\0').update(readFileSync(join(site, f))).update('\0');
  return empreinte.digest('hex').slice(0, 16);
}

const adresse = (f) => f.split('/').map(encodeURIComponent).join('/');
const sha256 = (chemin) => createHash('sha256').update(readFileSync(chemin)).digest('hex');

/**
 * Writes the site's worker: its version, the files kept at install ('./' for the page itself,
 * kept under both its names from the one request the page made), those kept on demand.
 */
export function versionner(site, modele) {
  const fichiers = fichiersDuSite(site);
  const gardes = [['./', sha256(join(site, 'index.html'))],
    ...fichiers.filter((f) => f !== 'index.html' && !aLaDemande(f)).map((f) => [adresse(f), sha256(join(site, f))])];
  const texte = readFileSync(modele, 'utf8')
    .replace('@VERSION@', versionDuSite(site))
    .replace('@FICHIERS@', JSON.stringify(gardes))
    .replace('@A_LA_DEMANDE@', JSON.stringify(fichiers.filter(aLaDemande).map((f) => [adresse(f), sha256(join(site, f))])));
  writeFileSync(join(site, SERVICE), texte);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) versionner(process.argv[2], process.argv[3]);
