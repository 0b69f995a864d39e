// A bounded load run of the game server on 127.0.0.1: many rooms at once, each two players
// through the framework's client playing random legal games (the referee says what is legal).
// Prints the rooms held, the round trip of a move (sent → the sender sees the new line: median
// and 99th percentile), the server's memory per room (resident size, all rooms held, less before
// any) and its processor time per move; then the same with two processes sharing Redis, each
// room opened on one process and joined through the other.
// node bench/charge-serveur.mjs [--salles 300] [--pause MS] [--duree 120]
// --pause: each room waits that long (half to one and a half times, drawn) before each move, as
// people do; 0 (the default) plays as fast as the server answers, its throughput.
import { parseArgs } from 'node:util';
import { readFileSync } from 'node:fs';
import {
  lancerServeur, lancerRedis, portLibre, Joueur, chargerArbitre, choixLegaux, generateur, borner,
} from '../tests/serveur/outils.mjs';

const { values } = parseArgs({ options: {
  salles: { type: 'string', default: '300' },
  pause: { type: 'string', default: '0' },
  duree: { type: 'string', default: '120' },
} });
const SALLES = Number(values.salles);
const PAUSE = Number(values.pause);
const FIN = Date.now() + Number(values.duree) * 1000;  // no run goes past this, whatever is left
const arbitre = await chargerArbitre();

const ticsParSeconde = 100;  // USER_HZ on Linux
function mesurer(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  const cpu = (Number(stat[11]) + Number(stat[12])) / ticsParSeconde;  // utime + stime
  const rss = Number(readFileSync(`/proc/${pid}/status`, 'utf8').match(/VmRSS:\s+(\d+)/)[1]) * 1024;
  return { cpu, rss };
}
const somme = (mesures) => mesures.reduce((a, m) => ({ cpu: a.cpu + m.cpu, rss: a.rss + m.rss }), { cpu: 0, rss: 0 });

/** A player whose lines awaited are told as the patches arrive. */
function ecouter(joueur) {
  joueur.attentes = new Map();
  joueur.salle.onStateChange(() => {
    const resoudre = joueur.attentes.get(joueur.ligne);
    if (resoudre) {
      joueur.attentes.delete(joueur.ligne);
      resoudre();
    }
  });
  return joueur;
}

/** Resolves when the player's line becomes `ligne`. */
function ligneVue(joueur, ligne) {
  if (joueur.ligne === ligne) return Promise.resolve();
  return borner(new Promise((resoudre) => joueur.attentes.set(ligne, resoudre)), 'un coup', 10000);
}

async function jouerSalle(joueurs, graine, allers) {
  const tirer = generateur(graine);
  let coups = 0;
  let ligne = joueurs[0].ligne;
  while (arbitre.etat(ligne).quoi !== 'fin' && Date.now() < FIN) {
    const choix = choixLegaux(arbitre, ligne);
    const { camp, type, contenu } = choix[tirer(choix.length)];
    ligne = arbitre.jouer(ligne, camp, { type, ...contenu }).ligne;
    if (PAUSE > 0) await new Promise((r) => setTimeout(r, PAUSE * (0.5 + tirer(1000) / 1000)));
    const debut = process.hrtime.bigint();
    const vu = ligneVue(joueurs[camp], ligne);
    joueurs[camp].envoyer(type, contenu);
    await vu;
    allers.push(Number(process.hrtime.bigint() - debut) / 1e6);
    await ligneVue(joueurs[1 - camp], ligne);
    coups++;
  }
  return coups;
}

const centile = (tries, q) => tries[Math.min(tries.length - 1, Math.floor(q * tries.length))];

async function courir(titre, serveurs, rejoint) {
  await new Promise((r) => setTimeout(r, 500));
  const avant = somme(serveurs.map((s) => mesurer(s.processus.pid)));
  const salles = [];
  for (let i = 0; i < SALLES && Date.now() < FIN; i += 20) {
    // Opened twenty at a time: the rooms' opening is not what is measured.
    const lot = await Promise.all(Array.from({ length: Math.min(20, SALLES - i) }, async (_, k) => {
      const blanc = await Joueur.creer(serveurs[(i + k) % serveurs.length].url);
      const noir = await Joueur.rejoindre(rejoint(i + k).url, blanc.code);
      await noir.camp();
      return [ecouter(blanc), ecouter(noir)];
    }));
    salles.push(...lot);
  }
  await new Promise((r) => setTimeout(r, 1000));
  const tenues = somme(serveurs.map((s) => mesurer(s.processus.pid)));
  const allers = [];
  const debut = Date.now();
  const coups = (await Promise.all(salles.map((j, i) => jouerSalle(j, 1000 + i, allers)))).reduce((a, b) => a + b, 0);
  const duree = (Date.now() - debut) / 1000;
  const apres = somme(serveurs.map((s) => mesurer(s.processus.pid)));
  allers.sort((a, b) => a - b);
  console.log(`${titre} :`);
  console.log(`  salles tenues : ${salles.length} (${2 * salles.length} joueurs connectés), ${coups} coups en ${duree.toFixed(1)} s `
    + `(${(coups / duree).toFixed(0)} par seconde${PAUSE > 0 ? `, un coup toutes les ${PAUSE} ms environ par salle` : ''})`);
  console.log(`  aller-retour d'un coup : médiane ${centile(allers, 0.5).toFixed(2)} ms, 99e centile ${centile(allers, 0.99).toFixed(2)} ms`);
  console.log(`  mémoire du serveur : ${(avant.rss / 2 ** 20).toFixed(1)} Mo à vide, ${(tenues.rss / 2 ** 20).toFixed(1)} Mo avec les salles, `
    + `${((tenues.rss - avant.rss) / salles.length / 1024).toFixed(1)} Ko par salle`);
  console.log(`  processeur du serveur : ${(((apres.cpu - tenues.cpu) / coups) * 1e6).toFixed(0)} µs par coup `
    + `(${(apres.cpu - tenues.cpu).toFixed(2)} s en tout)`);
  for (const [blanc, noir] of salles) {
    await blanc.quitter();
    await noir.quitter();
  }
}

// Every player of the bench comes from 127.0.0.1: one address, whose limits are lifted here.
const SANS_LIMITES = ['--salles-par-minute', '100000', '--connexions', '100000'];
const seul = await lancerServeur({ options: SANS_LIMITES });
try {
  await courir('Un processus', [seul], () => seul);
} finally {
  await seul.arreter();
}

const redis = await lancerRedis();
const ports = [await portLibre(), await portLibre()];
const deux = await Promise.all(ports.map((port) => lancerServeur({ port, redis: redis.url, adressePublique: `127.0.0.1:${port}`, options: SANS_LIMITES })));
try {
  await courir('Deux processus et Redis', deux, (i) => deux[(i + 1) % 2]);
} finally {
  await Promise.all(deux.map((s) => s.arreter()));
  await redis.arreter();
}
process.exit(0);
