// The pairing of many players looking for an opponent at once, on 127.0.0.1: `--joueurs` players
// enter the public room in waves of `--vague` at once, each looking for a time control drawn among
// the four and "any", through the framework's client; the server pairs them as they arrive. For
// each pair, the time to pair: from the moment the second of the two asked to enter to the moment
// both were told their game (median, 99th percentile, worst), and the whole run's. Then the same
// with two processes sharing Redis, the players entering through either. The time is also given
// from the moment the second was in the queue (his entry answered), the server's part alone.
// node bench/apparier.mjs [--joueurs 1000] [--vague 50]
import { parseArgs } from 'node:util';
import { Client } from 'colyseus.js';
import { lancerServeur, lancerRedis, portLibre, generateur, borner } from '../tests/serveur/outils.mjs';
import { AVIS, PENDULES, PENDULE_LIBRE, SALON } from '../serveur/protocole.mjs';

const { values } = parseArgs({ options: {
  joueurs: { type: 'string', default: '1000' },
  vague: { type: 'string', default: '50' },
} });
const JOUEURS = Number(values.joueurs);
const VAGUE = Number(values.vague);
// Its players all come from 127.0.0.1: the limits per address lifted.
const SANS_LIMITES = ['--salles-par-minute', '100000', '--connexions', '100000'];

const centile = (triees, p) => triees[Math.min(triees.length - 1, Math.floor(p * triees.length))];

/**
 * One player entering the queue by `url`: { entree } resolves once he is in, { trouve } to when he
 * asked, when he was told his game, and its code (rejected if nobody came within 10 s).
 */
function chercher(url, pendule) {
  const depart = performance.now();
  const entree = new Client(url).joinOrCreate(SALON, { pendule });
  const trouve = entree.then(async (salle) => {
    const entre = performance.now();
    const { code } = await borner(new Promise((r) => salle.onMessage(AVIS.ADVERSAIRE, r)), 'un adversaire', 10000)
      .finally(() => salle.leave(true).catch(() => {}));
    return { depart, entre, trouve: performance.now(), code };
  });
  return { entree, trouve };
}

async function mesurer(urls, titre) {
  const tirer = generateur(2026);
  const choix = [PENDULE_LIBRE, ...PENDULES.keys()];
  const debut = performance.now();
  const attentes = [];
  for (let i = 0; i < JOUEURS; i += VAGUE) {
    const vague = [];
    for (let k = i; k < Math.min(JOUEURS, i + VAGUE); k++) vague.push(chercher(urls[k % urls.length], choix[tirer(choix.length)]));
    attentes.push(...vague.map((c) => c.trouve));
    // The next wave once this one is in (its players waiting or paired).
    await Promise.all(vague.map((c) => c.entree));
  }
  // The last of a control nobody else took waits in vain: the run counts the pairs.
  const resultats = (await Promise.allSettled(attentes)).filter((r) => r.status === 'fulfilled').map((r) => r.value);
  const parCode = new Map();
  for (const r of resultats) parCode.set(r.code, [...(parCode.get(r.code) ?? []), r]);
  const paires = [...parCode.values()].filter((p) => p.length === 2);
  const delais = (depuis) => paires.map(([a, b]) => Math.max(a.trouve, b.trouve) - Math.max(a[depuis], b[depuis]))
    .sort((a, b) => a - b);
  const dire = (d) => `médiane ${centile(d, 0.5).toFixed(1)} ms, 99e centile ${centile(d, 0.99).toFixed(1)} ms, pire ${d.at(-1).toFixed(1)} ms`;
  const total = performance.now() - debut;
  console.log(`${titre} : ${JOUEURS} joueurs, ${paires.length} paires en ${(total / 1000).toFixed(1)} s ; `
    + `depuis la demande du second : ${dire(delais('depart'))} ; depuis son entrée : ${dire(delais('entre'))}`);
}

const seul = await lancerServeur({ options: SANS_LIMITES });
try {
  await mesurer([seul.url], 'un processus');
} finally {
  await seul.arreter();
}

const redis = await lancerRedis();
const ports = [await portLibre(), await portLibre()];
const serveurs = await Promise.all(ports.map((port) => lancerServeur({
  port, redis: redis.url, adressePublique: `127.0.0.1:${port}`, options: SANS_LIMITES,
})));
try {
  await mesurer(serveurs.map((s) => s.url), 'deux processus et Redis');
} finally {
  await Promise.all(serveurs.map((s) => s.arreter()));
  await redis.arreter();
}
process.exit(0);
