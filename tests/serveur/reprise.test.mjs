// No game lost to a server that stops or dies: a game under way, a decision made, then the server
// killed and started again on the same store (SQLite, PostgreSQL), or its process killed while
// another shares the store and Redis: both players come back by their seats' secrets to the same
// board, the request pending still pending, no time taken from a clock while no process held the
// game, and they finish it. A store out of reach refuses a change rather than lose it; it keeps
// the seats' secrets' hashes only.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { mkdtempSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import Database from 'better-sqlite3';
import { FICHIER } from '../../serveur/magasin/magasin.mjs';
import {
  lancerServeur, lancerPostgres, lancerRedis, portLibre, Joueur, chargerArbitre, generateur, jouerJusquALaFin,
  attendre, choixLegaux, deuxJoueurs, revenir, SANS_POSTGRES,
} from './outils.mjs';

const PENDULE = 1;          // 1 min + 1 s
const TEMPS = 60_000;       // ms each side has (the server's test hook, the control's own)
const BAIL = 1500;          // ms of a lease: a killed process's games are free past it
// On PostgreSQL, a lease that outlasts the restart of a killed server: its players come back while
// the dead process still holds their game.
const BAIL_LONG = 15_000;
const NOMS = ['Anne', 'Bruno'];

let arbitre;
before(async () => { arbitre = await chargerArbitre(); });

/** A timed game with three decisions made and black's request to take back the last one pending. */
async function partieEnCours(url) {
  const blanc = await Joueur.creer(url, { pendule: PENDULE, nom: NOMS[0] });
  const noir = await Joueur.rejoindre(url, blanc.code, { nom: NOMS[1] });
  await noir.camp();
  let ligne = arbitre.nouvelle();
  for (let n = 0; n < 3; n++) {
    const { camp, type, contenu } = choixLegaux(arbitre, ligne)[n];
    [blanc, noir][camp].envoyer(type, contenu);
    ligne = arbitre.jouer(ligne, camp, { type, ...contenu }).ligne;
    await blanc.attendreLigne(ligne);
    await noir.attendreLigne(ligne);
  }
  const demandeur = arbitre.etat(ligne).camp === 0 ? noir : blanc;
  demandeur.envoyer('annuler');
  await attendre(() => blanc.etat.annulation >= 0 && noir.etat.annulation >= 0, 'la demande d\'annulation');
  return { joueurs: [blanc, noir], code: blanc.code, secrets: [blanc.secret, noir.secret], ligne,
    annulation: blanc.etat.annulation, temps: [blanc.etat.tempsBlancs, blanc.etat.tempsNoirs] };
}

/**
 * The game `avant` (partieEnCours) taken up through `url` after its server went: both players back
 * at their seats (under their names, which they do not give again), the same line and pending
 * request, their clocks as they were, then played to its end.
 */
async function reprendreEtFinir(url, avant, depuis) {
  const joueurs = [];
  try {
    for (const secret of avant.secrets) joueurs.push(await revenir(url, avant.code, secret));
    const fenetre = Date.now() - depuis;
    for (const [camp, j] of joueurs.entries()) {
      assert.equal(await j.camp(), camp, 'sa place');
      await j.attendreLigne(avant.ligne);
      assert.equal(j.etat.annulation, avant.annulation, 'la demande d\'annulation attend toujours');
      assert.deepEqual([j.etat.nomBlancs, j.etat.nomNoirs], NOMS, 'les noms');
      assert.ok(j.recus.siege.every((s) => s.secret === undefined), 'aucun nouveau secret : la même place');
    }
    // The side to move has what it had at the last write, less only the time since the game was
    // taken back up; the other exactly what it had.
    const { camp } = arbitre.etat(avant.ligne);
    const apres = [joueurs[0].etat.tempsBlancs, joueurs[0].etat.tempsNoirs];
    assert.ok(apres[camp] <= avant.temps[camp] && apres[camp] >= avant.temps[camp] - fenetre,
      `la pendule des ${camp ? 'noirs' : 'blancs'} : ${apres[camp]} ms après, ${avant.temps[camp]} avant, ${fenetre} ms depuis le retour`);
    assert.ok(Math.abs(apres[1 - camp] - avant.temps[1 - camp]) <= 5, `l'autre pendule : ${apres[1 - camp]} contre ${avant.temps[1 - camp]}`);
    const fin = await jouerJusquALaFin(arbitre, joueurs, generateur(3), avant.ligne);
    assert.equal(arbitre.etat(fin).quoi, 'fin');
    return joueurs;
  } finally {
    for (const j of joueurs) await j.quitter();
  }
}

// The server killed or stopped, then started again on the same port and the same store.
const MAGASINS = [
  { nom: 'SQLite', preparer: async () => ({ donnees: mkdtempSync('/tmp/zerodovez-reprise-') }), finir: ({ donnees }) => rmSync(donnees, { recursive: true, force: true }) },
  { nom: 'PostgreSQL', skip: SANS_POSTGRES, preparer: async () => { const pg = await lancerPostgres(); return { base: pg.url, pg, bail: BAIL_LONG }; }, finir: ({ pg }) => pg.arreter() },
];
for (const { nom, skip, preparer, finir } of MAGASINS) {
  describe(`une partie reprise après l'arrêt du serveur (${nom})`, { skip }, () => {
    let magasin;
    before(async () => { magasin = await preparer(); });
    after(() => magasin && finir(magasin));
    for (const signal of ['SIGKILL', 'SIGTERM']) {
      test(`${signal} en pleine partie, le serveur relancé : les deux joueurs la reprennent et la finissent`, async () => {
        const options = { donnees: magasin.donnees, base: magasin.base, pendule: TEMPS, bail: magasin.bail ?? BAIL };
        let serveur = await lancerServeur(options);
        let avant;
        try {
          avant = await partieEnCours(serveur.url);
          await serveur.arreter(signal);
          for (const j of avant.joueurs) await attendre(() => j.depart !== null, 'la salle quittée');
          serveur = await lancerServeur({ ...options, port: serveur.port });
          await reprendreEtFinir(serveur.url, avant, Date.now());
        } finally {
          for (const j of avant?.joueurs ?? []) await j.quitter();
          await serveur.arreter();
        }
      });
    }
  });
}

test('deux processus, PostgreSQL et Redis partagés : celui qui tient la partie tué, elle se finit par l\'autre', { skip: SANS_POSTGRES }, async () => {
  const [pg, redis] = await Promise.all([lancerPostgres(), lancerRedis()]);
  const serveurs = [];
  try {
    for (let i = 0; i < 2; i++) {
      const port = await portLibre();
      serveurs.push(await lancerServeur({ port, base: pg.url, redis: redis.url, adressePublique: `127.0.0.1:${port}`, pendule: TEMPS, bail: BAIL }));
    }
    const avant = await partieEnCours(serveurs[0].url);
    // The framework puts a room on either process: the one its players are connected to holds it.
    const port = Number(new URL(avant.joueurs[0].salle.connection.transport.ws.url).port);
    const tenant = serveurs.find((s) => s.port === port);
    await tenant.arreter('SIGKILL');
    for (const j of avant.joueurs) await attendre(() => j.depart !== null, 'la salle quittée');
    await reprendreEtFinir(serveurs.find((s) => s !== tenant).url, avant, Date.now());
  } finally {
    for (const s of serveurs) await s.arreter();
    await Promise.all([pg.arreter(), redis.arreter()]);
  }
});

test('la base injoignable : la décision refusée en français, rien de joué pour personne', { skip: SANS_POSTGRES }, async () => {
  const pg = await lancerPostgres();
  const serveur = await lancerServeur({ base: pg.url });
  const joueurs = [];
  try {
    joueurs.push(await Joueur.creer(serveur.url));
    joueurs.push(await Joueur.rejoindre(serveur.url, joueurs[0].code));
    await joueurs[1].camp();
    const [blanc, noir] = joueurs;
    await pg.arreter();
    assert.equal(await blanc.refuse('donner', { piece: 3 }),
      "La partie n'a pas pu être enregistrée : rien n'est joué, réessayez dans un instant.");
    assert.equal(blanc.ligne, arbitre.nouvelle());
    assert.equal(noir.ligne, arbitre.nouvelle());
  } finally {
    for (const j of joueurs) await j.quitter();
    await serveur.arreter();
    await pg.arreter();
  }
});

test('le magasin garde l\'empreinte de chaque secret, jamais le secret', async () => {
  const donnees = mkdtempSync('/tmp/zerodovez-empreintes-');
  const serveur = await lancerServeur({ donnees });
  let joueurs = [];
  try {
    joueurs = await deuxJoueurs(serveur.url);
    const base = new Database(join(donnees, FICHIER), { readonly: true });
    const rangee = base.prepare('SELECT * FROM parties WHERE code = ?').get(joueurs[0].code);
    base.close();
    const empreinte = (s) => createHash('sha256').update(s).digest('hex');
    assert.deepEqual([rangee.empreinte_blancs, rangee.empreinte_noirs], joueurs.map((j) => empreinte(j.secret)));
    for (const j of joueurs) assert.ok(!JSON.stringify(rangee).includes(j.secret));
  } finally {
    for (const j of joueurs) await j.quitter();
    await serveur.arreter();
    rmSync(donnees, { recursive: true, force: true });
  }
});
