// The service worker of a built site: the list of its files and a version drawn from their
// names and contents, written into the worker's model (web/sw.js) as the site's sw.js.
//   node web/versionner-site.mjs SITE MODELE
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

/** Sixteen hexadecimal digits that change with any file's name or content. */
export function versionDuSite(site) {
  const empreinte = createHash('sha256');
  for (const f of fichiersDuSite(site)) empreinte.update(f).update('\0').update(readFileSync(join(site, f))).update('\0');
  return empreinte.digest('hex').slice(0, 16);
}

/** Writes the site's worker: its version, and every file to keep ('./' for the page itself). */
export function versionner(site, modele) {
  const liste = JSON.stringify(['./', ...fichiersDuSite(site).map((f) => f.split('/').map(encodeURIComponent).join('/'))]);
  const texte = readFileSync(modele, 'utf8').replace('@VERSION@', versionDuSite(site)).replace('@FICHIERS@', liste);
  writeFileSync(join(site, SERVICE), texte);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) versionner(process.argv[2], process.argv[3]);
