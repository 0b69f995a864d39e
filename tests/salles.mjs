// The rooms keep to their doors: run by ctest (`salles`), it fails naming each file that reaches
// past its room.
// - C++: a file includes its project's headers by their bare names, so that only its own folder
//   and the include folders of the libraries it links can answer (each library's folder is its
//   only include folder, which the build checks when it is configured); no two headers share a
//   name, which would leave the answer to the order of those folders.
// - The page's scripts: each room of web/ imports only the rooms below it, and no module imports
//   itself back through others; the game server's modules import nothing of web/, and load of the
//   page's build only the protocol (protocole/) and the engine's numbers (moteur/constantes.js).
import { readFileSync, readdirSync } from 'node:fs';
import { basename, dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const racine = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const DOSSIERS_CPP = ['game', 'engine', 'presentation', 'console', 'ui', 'components', 'web', 'serveur', 'docs',
  'packaging', 'bench', 'outils', 'tests'];
// What each room of the page may import, besides itself.
const SALLES_WEB = {
  moteur: [],
  langue: ['moteur'],
  protocole: ['moteur'],
  dessin: ['moteur', 'langue'],
  'en-ligne': ['moteur', 'protocole', 'langue'],
  partie: ['moteur', 'langue', 'dessin', 'en-ligne'],
  site: [],
};
// What the server may load of the page's build (importerConstruit('web', ...)): a folder ends with /.
const CONSTRUITS_PAR_LE_SERVEUR = ['web/protocole/', 'web/moteur/constantes.js'];

function fichiers(dossier, filtre) {
  let entrees;
  try {
    entrees = readdirSync(join(racine, dossier), { recursive: true, withFileTypes: true });
  } catch {
    return [];  // a folder this checkout does not have
  }
  return entrees.filter((f) => f.isFile() && filtre(f.name))
    .map((f) => relative(racine, join(f.parentPath ?? f.path, f.name)));
}

const fautes = [];

const sourcesCpp = DOSSIERS_CPP.flatMap((d) => fichiers(d, (n) => /\.(h|cpp)(\.in)?$/.test(n)));
for (const f of sourcesCpp) {
  for (const [, nom] of readFileSync(join(racine, f), 'utf8').matchAll(/^\s*#\s*include\s+"([^"]+)"/gm))
    if (nom.includes('/')) fautes.push(`${f} : #include "${nom}" passe par un chemin ; un en-tête s'inclut par son nom`);
}
const entetes = new Map();
for (const f of sourcesCpp.filter((f) => /\.h(\.in)?$/.test(f))) {
  const nom = basename(f).replace(/\.in$/, '');
  if (entetes.has(nom)) fautes.push(`${f} et ${entetes.get(nom)} : deux en-têtes du même nom`);
  entetes.set(nom, f);
}

const importsDe = (f) => [...readFileSync(join(racine, f), 'utf8')
  .matchAll(/(?:^|[^.\w])(?:from\s*|import\s*\(\s*)(['"])(\.{1,2}\/[^'"]+)\1/g)].map((m) => m[2]);
const salleDe = (f) => relative('web', f).split('/')[0];

const scriptsWeb = fichiers('web', (n) => /\.m?js$/.test(n));
const graphe = new Map();
for (const f of scriptsWeb) {
  const salle = salleDe(f);
  graphe.set(f, []);
  for (const chemin of importsDe(f)) {
    const cible = relative(racine, resolve(racine, dirname(f), chemin));
    const salleCible = cible.startsWith('web/') ? salleDe(cible) : null;
    if (salleCible !== salle && !SALLES_WEB[salle]?.includes(salleCible))
      fautes.push(`${f} importe ${chemin} : la salle ${salle} n'atteint pas ${salleCible ?? cible}`);
    graphe.get(f).push(cible);
  }
}
// A circle of imports, by depth-first search: a module met again while it is being visited.
const etat = new Map();
function visiter(f, pile) {
  if (etat.get(f) === 'fait' || !graphe.has(f)) return;
  if (etat.get(f) === 'en cours') {
    fautes.push(`cercle d'imports : ${[...pile.slice(pile.indexOf(f)), f].join(' → ')}`);
    return;
  }
  etat.set(f, 'en cours');
  for (const g of graphe.get(f)) visiter(g, [...pile, f]);
  etat.set(f, 'fait');
}
for (const f of graphe.keys()) visiter(f, []);

const permis = (chemin) => CONSTRUITS_PAR_LE_SERVEUR.some((p) => (p.endsWith('/') ? chemin.startsWith(p) : chemin === p));
for (const f of fichiers('serveur', (n) => /\.m?js$/.test(n))) {
  for (const chemin of importsDe(f)) {
    if (relative(racine, resolve(racine, dirname(f), chemin)).startsWith('web/'))
      fautes.push(`${f} importe ${chemin} : le serveur n'atteint pas la page`);
  }
  for (const [, args] of readFileSync(join(racine, f), 'utf8').matchAll(/importerConstruit\(([^)]*)\)/g)) {
    const chemin = [...args.matchAll(/'([^']*)'/g)].map((m) => m[1]).join('/');
    if (chemin.startsWith('web/') && !permis(chemin))
      fautes.push(`${f} charge ${chemin} : le serveur n'atteint de la page que ${CONSTRUITS_PAR_LE_SERVEUR.join(' et ')}`);
  }
}

if (fautes.length > 0) {
  console.error(fautes.join('\n'));
  process.exit(1);
}
console.log(`${sourcesCpp.length} sources C++ et ${scriptsWeb.length} scripts de la page dans leurs salles`);
