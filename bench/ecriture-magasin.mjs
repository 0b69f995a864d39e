// How long a decision waits for its write: the game's row written whole (the store's ecrirePartie,
// as the room writes it before applying a decision), one write after the other, on SQLite (a file
// of /tmp, commits waiting for the disk) and on PostgreSQL (a cluster of its own, fsync on).
// Run by hand: node bench/ecriture-magasin.mjs [WRITES, 2000 by default]
import { mkdtempSync, rmSync } from 'node:fs';
import { ouvrirMagasin } from '../serveur/magasin/magasin.mjs';
import { lancerPostgres, SANS_POSTGRES } from '../tests/serveur/outils.mjs';

const n = Number(process.argv[2] ?? 2000);
const BAIL = 60_000;

async function mesurer(nom, magasin) {
  const durees = [];
  const partie = {
    code: 'banc', ligne: 'zerodovez 1 deux :', pendule: 1, campCreateur: 0, createurVenu: true,
    empreinteBlancs: 'a'.repeat(64), empreinteNoirs: 'b'.repeat(64), annulation: -1, revanche: -1, reclamation: -1,
    resteBlancs: 60_000, resteNoirs: 60_000, trait: 0, traitDepuis: Date.now(), creeLe: Date.now(), finieLe: null,
  };
  for (let k = 0; k < n; k++) {
    // Each write another game's row among a hundred, its line growing as a game's does.
    const t = performance.now();
    await magasin.ecrirePartie({ ...partie, code: `banc${k % 100}`, ligne: `${partie.ligne} >${k % 10}`, resteBlancs: k }, 'banc', BAIL);
    durees.push(performance.now() - t);
  }
  durees.sort((a, b) => a - b);
  const rang = (q) => durees[Math.min(durees.length - 1, Math.floor(q * durees.length))].toFixed(2);
  console.log(`${nom} : ${n} écritures, médiane ${rang(0.5)} ms, 99e centile ${rang(0.99)} ms, pire ${durees.at(-1).toFixed(2)} ms`);
  await magasin.fermer();
}

const dossier = mkdtempSync('/tmp/zerodovez-banc-');
try {
  await mesurer('SQLite', await ouvrirMagasin(null, { dossier }));
} finally {
  rmSync(dossier, { recursive: true, force: true });
}
if (SANS_POSTGRES) console.log(SANS_POSTGRES);
else {
  const pg = await lancerPostgres({ durable: true });
  try {
    await mesurer('PostgreSQL', await ouvrirMagasin(pg.url));
  } finally {
    await pg.arreter();
  }
}
