// Shared by the server's tests: a server process on a free port of 127.0.0.1, a Redis of their
// own, and players through the framework's client, every wait bounded.
import { execFileSync, spawn } from 'node:child_process';
import { chownSync, existsSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { join } from 'node:path';
import { Client } from 'colyseus.js';
import { campDeLaDecision, racine } from '../wasm/outils.mjs';
import { CODES } from '../../serveur/protocole.mjs';

export { campDeLaDecision, racine };
export const ATTENTE = 8000;  // ms: anything the server owes arrives well within this

/** Waits until `condition()` is true, polling; fails after `ms`, saying what did not come. */
export async function attendre(condition, quoi, ms = ATTENTE) {
  const fin = Date.now() + ms;
  for (;;) {
    const valeur = condition();
    if (valeur) return valeur;
    if (Date.now() > fin) throw new Error(`attendu en vain (${ms} ms) : ${quoi}`);
    await new Promise((r) => setTimeout(r, 10));
  }
}

/** A promise bounded in time. */
export function borner(promesse, quoi, ms = ATTENTE) {
  let minuterie;
  const delai = new Promise((_, rejeter) => {
    minuterie = setTimeout(() => rejeter(new Error(`trop long (${ms} ms) : ${quoi}`)), ms);
  });
  return Promise.race([promesse, delai]).finally(() => clearTimeout(minuterie));
}

/** A free TCP port of 127.0.0.1. */
export function portLibre() {
  return new Promise((resoudre, rejeter) => {
    const s = createServer();
    s.once('error', rejeter);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resoudre(port));
    });
  });
}

/** Starts a process and waits for a line of its output matching `motif`. */
function lancer(commande, args, motif, quoi, env = process.env) {
  const processus = spawn(commande, args, { stdio: ['ignore', 'pipe', 'pipe'], env });
  // Never left behind, even by a run that fails on an uncaught error.
  const tuer = () => processus.kill('SIGKILL');
  process.once('exit', tuer);
  let sortie = '';
  const fini = new Promise((r) => processus.once('exit', (code, signal) => {
    process.removeListener('exit', tuer);
    r({ code, signal });
  }));
  const pret = new Promise((resoudre, rejeter) => {
    const lire = (morceau) => {
      sortie += morceau;
      const m = sortie.match(motif);
      if (m) resoudre(m);
    };
    processus.stdout.on('data', lire);
    processus.stderr.on('data', lire);
    fini.then(({ code }) => rejeter(new Error(`${quoi} s'est arrêté (${code}) : ${sortie}`)));
  });
  const arreter = async (signal = 'SIGTERM') => {
    if (processus.exitCode === null && processus.signalCode === null) processus.kill(signal);
    try {
      return await borner(fini, `arrêt de ${quoi}`, 10000);
    } catch {
      processus.kill('SIGKILL');
      return fini;
    }
  };
  return { processus, pret: borner(pret, `démarrage de ${quoi}`, 30000), arreter, sortie: () => sortie };
}

/**
 * A game server on a free port: { port, url, arreter(signal) }. `site`: the folder it serves
 * instead of the build's; `droitsDesFichiers`: it reads files as their rights say, also when the
 * tests run as root (whose override of those rights is taken from it, util-linux's setpriv);
 * `attente`: the seconds a seat waits for a player whose connection was lost; `inactivite`: the
 * seconds a turn may stay unplayed without clocks; `pendule`: the ms each side of a timed game has
 * (the server's test hook); `donnees`: the folder of its SQLite store (a fresh one of /tmp, removed
 * as it stops, unless given: a server started again on the same folder finds its games); `base`: a
 * PostgreSQL's URL instead; `bail`: the ms of its leases (the server's test hook); `options`: the
 * server's other options, as its command line writes them.
 */
export async function lancerServeur({ port = 0, redis, adressePublique, site, droitsDesFichiers = false,
  attente, inactivite, pendule, donnees, base, bail, options = [] } = {}) {
  const args = [join(racine, 'serveur', 'principal.mjs'), '--port', String(port), ...options];
  if (attente !== undefined) args.push('--attente', String(attente));
  if (inactivite !== undefined) args.push('--inactivite', String(inactivite));
  const env = { ...process.env };
  if (pendule !== undefined) env.ZERODOVEZ_ESSAI_PENDULE_MS = String(pendule);
  if (bail !== undefined) env.ZERODOVEZ_ESSAI_BAIL_MS = String(bail);
  const propre = donnees === undefined && base === undefined ? mkdtempSync('/tmp/zerodovez-donnees-') : null;
  if (base) args.push('--base', base);
  else args.push('--donnees', donnees ?? propre);
  if (redis) args.push('--redis', redis);
  if (adressePublique) args.push('--adresse-publique', adressePublique);
  if (site) args.push('--site', site);
  const prefixe = droitsDesFichiers && process.getuid?.() === 0
    ? ['setpriv', '--bounding-set', '-dac_override,-dac_read_search', '--'] : [];
  const [commande, ...reste] = [...prefixe, process.execPath, ...args];
  const l = lancer(commande, reste, /http:\/\/127\.0\.0\.1:(\d+)\//, 'le serveur', env);
  const arreter = async (signal) => {
    const fin = await l.arreter(signal);
    if (propre) rmSync(propre, { recursive: true, force: true });
    return fin;
  };
  const m = await l.pret;
  const p = Number(m[1]);
  return { port: p, url: `http://127.0.0.1:${p}`, arreter, processus: l.processus, sortie: l.sortie };
}

/** Debian's redis-server on a free port, without saving anything: { url, arreter() }. */
export async function lancerRedis() {
  const port = await portLibre();
  const l = lancer('redis-server', ['--port', String(port), '--bind', '127.0.0.1', '--save', '',
    '--appendonly', 'no', '--protected-mode', 'yes'], /Ready to accept connections/, 'redis-server');
  await l.pret;
  return { url: `redis://127.0.0.1:${port}`, arreter: l.arreter };
}

// Debian's PostgreSQL binaries (not on PATH): the newest version installed, or null.
const POSTGRES = (() => {
  const dossier = '/usr/lib/postgresql';
  const versions = existsSync(dossier) ? readdirSync(dossier).filter((v) => existsSync(join(dossier, v, 'bin', 'initdb'))) : [];
  return versions.length ? join(dossier, versions.sort((a, b) => Number(b) - Number(a))[0], 'bin') : null;
})();
/** Why the PostgreSQL tests cannot run here (false when they can): for `test(..., { skip })`. */
export const SANS_POSTGRES = POSTGRES ? false : 'PostgreSQL absent (/usr/lib/postgresql/*/bin) : scripts/dependances.sh l\'installe';

/**
 * A PostgreSQL of the test's own: a cluster made in a folder of /tmp, on a free port of 127.0.0.1,
 * trusting its one user (never run as root: as `postgres` then). { url, arreter() }, the folder
 * removed as it stops. Its commits do not wait for the disk unless `durable` (the benchmarks').
 */
export async function lancerPostgres({ durable = false } = {}) {
  const dossier = mkdtempSync('/tmp/zerodovez-pg-');
  const donnees = join(dossier, 'donnees');
  const commeQui = process.getuid?.() === 0 ? ['setpriv', '--reuid=postgres', '--regid=postgres', '--init-groups', '--'] : [];
  if (commeQui.length) chownSync(dossier, Number(execFileSync('id', ['-u', 'postgres'])), Number(execFileSync('id', ['-g', 'postgres'])));
  const [commande, ...debut] = [...commeQui, join(POSTGRES, 'initdb')];
  execFileSync(commande, [...debut, '-D', donnees, '-U', 'zerodovez', '--auth=trust', '-E', 'UTF8', '--no-sync'], { stdio: 'ignore' });
  const port = await portLibre();
  const [serveur, ...args] = [...commeQui, join(POSTGRES, 'postgres'), '-D', donnees, '-p', String(port), '-k', dossier,
    '-c', 'listen_addresses=127.0.0.1', ...(durable ? [] : ['-c', 'fsync=off'])];
  const l = lancer(serveur, args, /ready to accept connections/, 'postgres');
  await l.pret;
  return {
    url: `postgres://zerodovez@127.0.0.1:${port}/postgres`,
    arreter: async () => {
      await l.arreter('SIGINT');  // PostgreSQL's fast shutdown
      rmSync(dossier, { recursive: true, force: true });
    },
  };
}

/** A player (or spectator) in a room, through the framework's client. */
export class Joueur {
  constructor(salle) {
    this.salle = salle;
    this.recus = { siege: [], refus: [], info: [], absence: [], pouls: [] };
    for (const type of Object.keys(this.recus)) salle.onMessage(type, (m) => this.recus[type].push(m));
    this.depart = null;  // the close code when the room was left
    this.rythme = 0;     // ms to leave between two refused messages (the server bounds the rate)
    salle.onLeave((code) => { this.depart = code; });
  }

  static async creer(url, options = {}) {
    return new Joueur(await borner(new Client(url).create('partie', options), 'création de salle'));
  }

  static async rejoindre(url, code, options = {}) {
    return new Joueur(await borner(new Client(url).joinById(code, options), 'entrée dans la salle'));
  }

  static async revenir(url, jeton) {
    return new Joueur(await borner(new Client(url).reconnect(jeton), 'retour dans la salle'));
  }

  get code() { return this.salle.roomId; }
  get jeton() { return this.salle.reconnectionToken; }
  get etat() { return this.salle.state; }
  get ligne() { return this.salle.state?.ligne; }

  /** The seat's secret, as the server gave it on sitting down. */
  get secret() { return this.recus.siege.find((s) => s.secret)?.secret; }

  /** The seat the server gave, once it has said it. */
  async camp() {
    await attendre(() => this.recus.siege.length > 0, 'le message « siege »');
    return this.recus.siege.at(-1).camp;
  }

  envoyer(type, contenu) { this.salle.send(type, contenu); }

  /** Sends a message and waits for its refusal: the reason. */
  async refuse(type, contenu) {
    const avant = this.recus.refus.length;
    this.envoyer(type, contenu);
    await attendre(() => this.recus.refus.length > avant, `le refus de « ${type} » ${JSON.stringify(contenu)}`);
    if (this.rythme) await new Promise((r) => setTimeout(r, this.rythme));
    return this.recus.refus[avant].raison;
  }

  attendreLigne(ligne, quoi = ligne) {
    return attendre(() => this.ligne === ligne, `la ligne « ${quoi} » (a « ${this.ligne} »)`);
  }

  attendreInfo(texte) {
    return attendre(() => this.recus.info.some((i) => i.texte === texte), `l'info « ${texte} »`);
  }

  /** Drops the connection as a lost network would: no closing handshake. */
  couper() { this.salle.connection.transport.ws.terminate(); }

  async quitter() {
    if (this.depart === null) await borner(this.salle.leave(true), 'départ').catch(() => {});
  }
}

const ESSAIS_MS = 30_000;   // a player comes back within this, trying again as the page does

/**
 * Comes back to the room of `code` by the seat's secret (with the join's other `options`), trying
 * again while the game is being taken over, as the page does; a room said unknown is the end, for
 * the page as here.
 */
export async function revenir(url, code, secret, options = {}) {
  const fin = Date.now() + ESSAIS_MS;
  for (;;) {
    try {
      return await Joueur.rejoindre(url, code, { ...options, secret });
    } catch (erreur) {
      if (Date.now() > fin || erreur.code === CODES.INTROUVABLE) throw erreur;
      await new Promise((r) => setTimeout(r, 200));
    }
  }
}

/** Two players through the server at `url`, white (the creator, with the room's `options`) and black, both seated. */
export async function deuxJoueurs(url, options = {}) {
  const blanc = await Joueur.creer(url, options);
  const noir = await Joueur.rejoindre(url, blanc.code);
  await noir.camp();
  return [blanc, noir];
}

/** A game begun between two players: white gave piece 3, black places it next. */
export async function partieCommencee(url) {
  const [blanc, noir] = await deuxJoueurs(url);
  blanc.envoyer('donner', { piece: 3 });
  await noir.attendreLigne('zerodovez 1 deux : >3');
  return [blanc, noir];
}

/** The referee as the server loads it, for the tests' own questions (what is legal now). */
export async function chargerArbitre() {
  return (await import('../../serveur/arbitre.mjs')).arbitre;
}

/** A small deterministic generator: the same seed, the same draws. */
export function generateur(graine) {
  let x = graine >>> 0 || 1;
  return (n) => {
    x ^= x << 13; x >>>= 0; x ^= x >>> 17; x ^= x << 5; x >>>= 0;
    return x % n;
  };
}

/** The messages the player to move may send now, as the referee accepts them. */
export function choixLegaux(arbitre, ligne) {
  const { camp, quoi } = arbitre.etat(ligne);
  const candidats = [];
  if (quoi === 'donner') for (let piece = 0; piece < 10; piece++) candidats.push({ piece });
  if (quoi === 'placer') {
    for (let colonne = 0; colonne < 10; colonne++) {
      for (const retournee of [false, true]) candidats.push({ colonne, retournee });
    }
  }
  return candidats
    .filter((c) => arbitre.jouer(ligne, camp, { type: quoi, ...c }).refus === 0)
    .map((contenu) => ({ camp, type: quoi, contenu }));
}

/**
 * Plays the game from `ligne` (both players see it) to its end through the server, each decision
 * drawn by `tirer` among the referee's legal ones and sent by the seat to move (`joueurs` by seat),
 * which must be the seat the rule names; `avant(decision)` runs before each is sent. Resolves to
 * the final line, once both have it.
 */
export async function jouerJusquALaFin(arbitre, joueurs, tirer, ligne, avant = async () => {}) {
  for (let n = 0; arbitre.etat(ligne).quoi !== 'fin'; n++) {
    if (n >= 40) throw new Error(`une partie finit : « ${ligne} »`);
    const choix = choixLegaux(arbitre, ligne);
    if (choix.length === 0) throw new Error(`aucun choix légal dans « ${ligne} »`);
    const attendu = campDeLaDecision(arbitre.etat(ligne).nbDecisions);
    if (choix.some((c) => c.camp !== attendu)) throw new Error(`les ${attendu === 0 ? 'blancs' : 'noirs'} jouent dans « ${ligne} »`);
    const decision = choix[tirer(choix.length)];
    await avant(decision);
    const { camp, type, contenu } = decision;
    joueurs[camp].envoyer(type, contenu);
    ligne = arbitre.jouer(ligne, camp, { type, ...contenu }).ligne;
    for (const j of joueurs) await j.attendreLigne(ligne);
  }
  return ligne;
}
