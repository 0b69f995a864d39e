// The store (serveur/magasin/), on SQLite and on PostgreSQL alike: its migrations on an empty and
// on an older database, a game's round trip, hostile values kept as data, and the lease that keeps
// a game in one process's hands.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import Database from 'better-sqlite3';
import pg from 'pg';
import { ouvrirMagasin, FICHIER } from '../../serveur/magasin/magasin.mjs';
import { MIGRATIONS } from '../../serveur/magasin/migrations.mjs';
import { lancerPostgres, SANS_POSTGRES } from './outils.mjs';

const partie = (code, champs = {}) => ({
  code, ligne: 'zerodovez 1 deux : >3 3+4>7', pendule: 2, campCreateur: 1, createurVenu: true,
  empreinteBlancs: 'a'.repeat(64), empreinteNoirs: null, annulation: -1, revanche: 0, reclamation: 1,
  resteBlancs: 179_500, resteNoirs: 2 ** 40, trait: 1, traitDepuis: 1_797_000_000_123, creeLe: 1_797_000_000_000,
  finieLe: null, nomBlancs: 'Anne', nomNoirs: 'Anonyme 12', ...champs,
});
const BAIL = 60_000;

// Each base: how to open an empty one, and how to write to it behind the store's back (an older
// server's database). SQLite in a folder of its own, PostgreSQL a cluster of the file's own.
const BASES = [
  {
    nom: 'SQLite',
    async preparer() {
      const racine = mkdtempSync('/tmp/zerodovez-magasin-');
      let n = 0;
      return {
        vide: () => ({ url: null, dossier: join(racine, String(++n)) }),
        brut: async ({ dossier }, sqls) => {
          const base = new Database(join(dossier, FICHIER));
          for (const sql of sqls) base.exec(sql);
          base.close();
        },
        arreter: async () => rmSync(racine, { recursive: true, force: true }),
      };
    },
  },
  {
    nom: 'PostgreSQL',
    skip: SANS_POSTGRES,
    async preparer() {
      const serveur = await lancerPostgres();
      const admin = new pg.Client(serveur.url);
      await admin.connect();
      let n = 0;
      return {
        vide: async () => {
          const nom = `essai${++n}`;
          await admin.query(`CREATE DATABASE ${nom}`);
          return { url: serveur.url.replace(/\/postgres$/, `/${nom}`) };
        },
        brut: async ({ url }, sqls) => {
          const client = new pg.Client(url);
          await client.connect();
          for (const sql of sqls) await client.query(sql);
          await client.end();
        },
        arreter: async () => {
          await admin.end();
          await serveur.arreter();
        },
      };
    },
  },
];

for (const { nom, skip, preparer } of BASES) {
  describe(`le magasin sur ${nom}`, { skip }, () => {
    let base;
    before(async () => { base = await preparer(); });
    after(() => base?.arreter());
    const ouvrir = async (cible) => ouvrirMagasin(cible.url, { dossier: cible.dossier });

    test('une base vide reçoit le schéma, une partie fait l\'aller-retour', async () => {
      const cible = await base.vide();
      if (cible.dossier) rmSync(cible.dossier, { recursive: true, force: true });  // created by the store itself
      const magasin = await ouvrir(cible);
      try {
        assert.equal(await magasin.lirePartie('inconnue'), null);
        const p = partie('Ab-_0123456789abcdefghij');
        assert.equal(await magasin.ecrirePartie(p, 'moi', BAIL), true);
        const lue = await magasin.lirePartie(p.code);
        assert.deepEqual({ ...lue, bailFin: 0 }, { ...p, fermee: false, titulaire: 'moi', bailFin: 0 });
        assert.ok(lue.bailFin >= Date.now() + BAIL - 5000, 'le bail court');
        // Written again: changed, not doubled.
        assert.equal(await magasin.ecrirePartie({ ...p, ligne: `${p.ligne} 7+2>1`, finieLe: 5 }, 'moi', BAIL), true);
        assert.equal((await magasin.lirePartie(p.code)).ligne, `${p.ligne} 7+2>1`);
        assert.equal((await magasin.lirePartie(p.code)).finieLe, 5);
      } finally {
        await magasin.fermer();
      }
      // Opened again: nothing to migrate, the game still there.
      const encore = await ouvrir(cible);
      assert.equal((await encore.lirePartie('Ab-_0123456789abcdefghij')).resteNoirs, 2 ** 40);
      await encore.fermer();
    });

    test('une base d\'un serveur plus ancien est mise à jour, ses parties gardées ; une plus récente est refusée', async () => {
      const cible = await base.vide();
      if (cible.dossier) await ouvrirMagasin(null, { dossier: cible.dossier }).then((m) => m.fermer());
      // What the first version of the schema left: its table and one game, no lease.
      const ancienne = [
        'DROP TABLE IF EXISTS parties', 'DROP TABLE IF EXISTS version_schema', 'DROP TABLE IF EXISTS archives',
        'DROP TABLE IF EXISTS archives_joueurs',
        'CREATE TABLE version_schema (version INTEGER NOT NULL)', 'INSERT INTO version_schema (version) VALUES (1)',
        ...MIGRATIONS[0],
        `INSERT INTO parties (code, ligne, pendule, camp_createur, createur_venu, annulation, revanche, reclamation,
          reste_blancs, reste_noirs, trait, trait_depuis, cree_le, ecrite_le) VALUES
          ('ancienne', 'zerodovez 1 deux : >3', 0, 0, 1, -1, -1, -1, 0, 0, -1, 0, 1, 1)`,
      ];
      await base.brut(cible, ancienne);
      const magasin = await ouvrir(cible);
      try {
        const lue = await magasin.lirePartie('ancienne');
        assert.equal(lue.ligne, 'zerodovez 1 deux : >3');
        assert.equal(lue.titulaire, null);
        // The new step's columns work: the game is taken, then written.
        assert.equal((await magasin.prendrePartie('ancienne', 'moi', BAIL)).code, 'ancienne');
        assert.equal(await magasin.ecrirePartie({ ...partie('ancienne'), ligne: lue.ligne }, 'moi', BAIL), true);
        // So do the later steps' tables: the finished games kept.
        assert.deepEqual(await magasin.listerArchives('0'.repeat(64)), []);
      } finally {
        await magasin.fermer();
      }
      await base.brut(cible, [`UPDATE version_schema SET version = ${MIGRATIONS.length + 1}`]);
      await assert.rejects(ouvrir(cible), new RegExp(`base de version ${MIGRATIONS.length + 1}, plus récente`));
    });

    test('des valeurs hostiles restent des données', async () => {
      const cible = await base.vide();
      const magasin = await ouvrir(cible);
      try {
        const hostiles = ["'); DROP TABLE parties; --", '? $1 $2 ?', '"code" OR 1=1', 'é\u202e漢\u{1F600}\\', ' '.repeat(3000)];
        for (const [k, valeur] of hostiles.entries()) {
          const p = partie(valeur, { ligne: valeur, empreinteNoirs: valeur });
          assert.equal(await magasin.ecrirePartie(p, valeur, BAIL), true, JSON.stringify(valeur));
          const lue = await magasin.lirePartie(valeur);
          assert.deepEqual([lue.code, lue.ligne, lue.empreinteNoirs, lue.titulaire], [valeur, valeur, valeur, valeur]);
          // Each write touched its own row only.
          assert.equal((await magasin.lirePartie(hostiles[0])).ligne, hostiles[0], `après ${k}`);
        }
        assert.equal(await magasin.lirePartie("x' OR '1'='1"), null);
      } finally {
        await magasin.fermer();
      }
    });

    test('le bail : une partie tenue par un processus, reprise par un autre seulement une fois son bail échu', async () => {
      const cible = await base.vide();
      const magasin = await ouvrir(cible);
      try {
        const p = partie('tenue');
        assert.equal(await magasin.ecrirePartie(p, 'A', BAIL), true);
        // Held: B neither writes nor takes it; A takes it again (its own).
        assert.equal(await magasin.ecrirePartie({ ...p, ligne: 'B' }, 'B', BAIL), false);
        assert.equal(await magasin.prendrePartie('tenue', 'B', BAIL), null);
        assert.equal((await magasin.prendrePartie('tenue', 'A', BAIL)).ligne, p.ligne);
        // A's lease run out (renewed into the past): B takes it, and A may no longer write.
        assert.equal(await magasin.renouvelerBaux('A', -1), 1);
        assert.equal((await magasin.prendrePartie('tenue', 'B', BAIL)).titulaire, 'B');
        assert.equal(await magasin.ecrirePartie({ ...p, ligne: 'A' }, 'A', BAIL), false);
        assert.equal((await magasin.lirePartie('tenue')).ligne, p.ligne);
        // Let go: taken at once by another; closed: taken by nobody, written by nobody.
        assert.equal(await magasin.rendrePartie('tenue', 'A'), 0, 'seul son titulaire la rend');
        assert.equal(await magasin.rendrePartie('tenue', 'B'), 1);
        assert.ok(await magasin.prendrePartie('tenue', 'C', BAIL));
        assert.equal(await magasin.fermerPartie('tenue', 'C'), 1);
        assert.equal(await magasin.prendrePartie('tenue', 'C', BAIL), null);
        assert.equal(await magasin.ecrirePartie(p, 'C', BAIL), false);
        assert.equal((await magasin.lirePartie('tenue')).fermee, true);
        assert.equal(await magasin.prendrePartie('inconnue', 'C', BAIL), null);
      } finally {
        await magasin.fermer();
      }
    });
  });
}

test('une adresse de base qui n\'est pas postgres:// est refusée', async () => {
  await assert.rejects(ouvrirMagasin('mysql://x'), /base inconnue « mysql:\/\/x »/);
});
