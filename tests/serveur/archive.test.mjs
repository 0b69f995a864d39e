// The finished games kept for good, on SQLite and on PostgreSQL alike: a game played to its end
// through a real server is kept with its fields at an unguessable ID, listed for each player's key
// (newest first, with his colour) and forgotten on his word; unknown IDs, hostile keys and hostile
// fields refused without a trace, the store's SQL untouched by what they carry.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { mkdtempSync, rmSync } from 'node:fs';
import { ouvrirMagasin } from '../../serveur/magasin/magasin.mjs';
import {
  Joueur, attendre, chargerArbitre, generateur, jouerJusquALaFin, lancerPostgres, lancerServeur, revenir, SANS_POSTGRES,
} from './outils.mjs';

const { ARCHIVES } = await import('../../serveur/protocole.mjs');
const { FIN } = await import('../../serveur/constantes.mjs');
const { TEXTES_ARCHIVES } = await import('../../serveur/textes.mjs');
const { empreinteDe } = await import('../../serveur/sieges.mjs');

const nouvelleCle = () => randomBytes(16).toString('base64url');
const ID = /^[A-Za-z0-9_-]{22}$/;
const BAIL = 1500;  // ms of a lease: a killed server's games are taken back up past it

// Each base: how the server names it, and the store's own (for the hostile fields).
const BASES = [
  {
    nom: 'SQLite',
    async preparer() {
      const dossier = mkdtempSync('/tmp/zerodovez-archive-');
      return { lancement: { donnees: dossier, bail: BAIL }, magasin: () => ouvrirMagasin(null, { dossier }),
        arreter: async () => rmSync(dossier, { recursive: true, force: true }) };
    },
  },
  {
    nom: 'PostgreSQL',
    skip: SANS_POSTGRES,
    async preparer() {
      const pg = await lancerPostgres();
      return { lancement: { base: pg.url, bail: BAIL }, magasin: () => ouvrirMagasin(pg.url), arreter: pg.arreter };
    },
  },
];

const arbitre = await chargerArbitre();

for (const { nom, skip, preparer } of BASES) {
  describe(`les parties gardées sur ${nom}`, { skip }, () => {
    let base;
    let serveur;
    before(async () => {
      base = await preparer();
      serveur = await lancerServeur(base.lancement);
    });
    after(async () => {
      await serveur?.arreter();
      await base?.arreter();
    });

    const lire = (chemin, init) => fetch(`${serveur.url}/${chemin}`, init);
    const demander = (chemin, cle) => lire(chemin, { method: 'POST', headers: cle === undefined ? {} : { [ARCHIVES.ENTETE_CLE]: cle } });
    const miennes = async (cle) => (await (await demander(ARCHIVES.MIENNES, cle)).json()).parties;

    // Two players with their keys; the game kept once it ends: its ID, as the room's state gives it.
    async function finie(joueurs, jouer) {
      await jouer();
      await attendre(() => joueurs.every((j) => ID.test(j.etat.archive)), "l'adresse de la partie gardée");
      assert.equal(joueurs[0].etat.archive, joueurs[1].etat.archive);
      return joueurs[0].etat.archive;
    }

    test("une partie finie gardée avec ses champs, listée pour chaque clé, la plus récente d'abord, oubliée sur demande", async () => {
      const cles = [nouvelleCle(), nouvelleCle()];
      const blanc = await Joueur.creer(serveur.url, { cle: cles[0], pendule: 2, nom: 'Anne' });
      const noir = await Joueur.rejoindre(serveur.url, blanc.code, { cle: cles[1], nom: 'Bruno' });
      await noir.camp();
      const joueurs = [blanc, noir];
      assert.equal(blanc.etat.archive, '', 'rien de gardé pendant la partie');
      const avant = Date.now();
      // The first game played to its end on the board.
      const ligne1 = await jouerJusquALaFin(arbitre, joueurs, generateur(7), arbitre.nouvelle());
      await attendre(() => ID.test(blanc.etat.archive), "l'adresse de la partie gardée");
      const id1 = blanc.etat.archive;
      const partie = await lire(`${ARCHIVES.PARTIE}${id1}`);
      assert.equal(partie.status, 200);
      assert.equal(partie.headers.get('cache-control'), 'no-store');
      assert.match(partie.headers.get('content-security-policy'), /frame-ancestors 'none'/);
      const gardee = await partie.json();
      assert.ok(gardee.finieLe >= avant && gardee.finieLe <= Date.now());
      assert.deepEqual({ ...gardee, finieLe: 0 }, {
        id: id1, ligne: ligne1, nomBlancs: 'Anne', nomNoirs: 'Bruno', pendule: 2, resultat: arbitre.etat(ligne1).resultat,
        fin: FIN.PLATEAU, perdant: -1, finieLe: 0,
      });

      // Another game, the colours swapped: the new white (the first black) resigns after his gift.
      blanc.envoyer('revanche');
      noir.envoyer('revanche');
      await attendre(() => blanc.ligne === 'zerodovez 1 deux :' && blanc.etat.archive === '', 'la revanche, sans adresse');
      const id2 = await finie(joueurs, async () => {
        noir.envoyer('donner', { piece: 3 });
        await blanc.attendreLigne('zerodovez 1 deux : >3');
        noir.envoyer('abandonner');
      });
      assert.notEqual(id2, id1);
      const ligne2 = 'zerodovez 1 deux : >3 abandon-blancs';
      const { ligne, fin, perdant, resultat } = await (await lire(`${ARCHIVES.PARTIE}${id2}`)).json();
      assert.deepEqual([ligne, fin, perdant, resultat], [ligne2, FIN.ABANDON, 0, 'Les blancs abandonnent : les noirs gagnent']);

      // Each key lists both games, newest first, with the colour it played in each.
      const liste = await demander(ARCHIVES.MIENNES, cles[0]);
      assert.equal(liste.headers.get('cache-control'), 'no-store');
      assert.deepEqual((await liste.json()).parties.map((p) => [p.id, p.camp, p.ligne]), [[id2, 1, ligne2], [id1, 0, ligne1]]);
      assert.deepEqual((await miennes(cles[1])).map((p) => [p.id, p.camp]), [[id2, 0], [id1, 1]]);
      assert.deepEqual(await miennes(nouvelleCle()), [], "une clé inconnue n'a rien");

      // Forgotten by one: his list is empty, the other's and the games stay; by both: the games go.
      assert.deepEqual(await (await demander(ARCHIVES.OUBLIER, cles[0])).json(), { oubliees: 2 });
      assert.deepEqual(await miennes(cles[0]), []);
      assert.equal((await miennes(cles[1])).length, 2);
      assert.equal((await lire(`${ARCHIVES.PARTIE}${id1}`)).status, 200);
      assert.deepEqual(await (await demander(ARCHIVES.OUBLIER, cles[1])).json(), { oubliees: 2 });
      for (const id of [id1, id2]) assert.equal((await lire(`${ARCHIVES.PARTIE}${id}`)).status, 404);
      for (const j of joueurs) await j.quitter();
    });

    test("une clé d'une autre forme ne lie rien : la partie gardée à son adresse, listée pour l'autre seul", async () => {
      const cle = nouvelleCle();
      const blanc = await Joueur.creer(serveur.url, { cle: `${cle}x` });
      const noir = await Joueur.rejoindre(serveur.url, blanc.code, { cle });
      await noir.camp();
      const id = await finie([blanc, noir], async () => {
        blanc.envoyer('donner', { piece: 0 });
        await noir.attendreLigne('zerodovez 1 deux : >0');
        noir.envoyer('abandonner');
      });
      assert.equal((await lire(`${ARCHIVES.PARTIE}${id}`)).status, 200);
      assert.deepEqual((await miennes(cle)).map((p) => [p.id, p.camp]), [[id, 1]]);
      assert.deepEqual(await miennes(`${cle.slice(0, 21)}x`), []);
      for (const j of [blanc, noir]) await j.quitter();
    });

    test('les adresses inconnues, les clés hostiles et les mauvaises méthodes refusées, en français', async () => {
      const inconnue = { erreur: TEXTES_ARCHIVES.inconnue };
      for (const id of [nouvelleCle(), 'x', `${nouvelleCle()}A`, nouvelleCle().slice(1), '..%2F..%2Fetc%2Fpasswd',
        "'%20OR%20'1'%3D'1", '%00'.repeat(22), 'ABCDEFGHIJKLMNOPQRSTU%C3%A9']) {
        const r = await lire(`${ARCHIVES.PARTIE}${id}`);
        assert.equal(r.status, 404, id);
        assert.deepEqual(await r.json(), inconnue, id);
      }
      const cle = { erreur: TEXTES_ARCHIVES.cle };
      for (const hostile of [undefined, '', 'x', `${nouvelleCle()}A`, nouvelleCle().slice(1), `${nouvelleCle().slice(1)} `,
        "' OR '1'='1' -- abcdefghij", '*'.repeat(22), 'a'.repeat(10000)]) {
        for (const chemin of [ARCHIVES.MIENNES, ARCHIVES.OUBLIER]) {
          const r = await demander(chemin, hostile);
          assert.equal(r.status, 400, `${chemin} ${hostile?.slice(0, 30)}`);
          assert.deepEqual(await r.json(), cle);
        }
      }
      // The key in the address is no key: only its header counts.
      assert.equal((await lire(`${ARCHIVES.MIENNES}?${ARCHIVES.ENTETE_CLE}=${nouvelleCle()}`, { method: 'POST' })).status, 400);
      for (const [chemin, methode, permises] of [[ARCHIVES.MIENNES, 'GET', 'POST'], [ARCHIVES.OUBLIER, 'DELETE', 'POST'],
        [`${ARCHIVES.PARTIE}${nouvelleCle()}`, 'POST', 'GET, HEAD']]) {
        const r = await lire(chemin, { method: methode });
        assert.equal(r.status, 405, `${methode} ${chemin}`);
        assert.equal(r.headers.get('allow'), permises);
        assert.deepEqual(await r.json(), { erreur: TEXTES_ARCHIVES.methode });
      }
      assert.equal((await lire('')).status, 200, 'le serveur répond encore');
    });

    test('des champs hostiles refusés par le magasin sans rien écrire, des textes hostiles gardés comme des données', async () => {
      const magasin = await base.magasin();
      try {
        const valide = {
          id: nouvelleCle(), ligne: 'zerodovez 1 deux : >3 abandon-blancs', nomBlancs: '', nomNoirs: '', pendule: 0,
          resultat: 'Les blancs abandonnent : les noirs gagnent', fin: FIN.ABANDON, perdant: 0, finieLe: Date.now(),
        };
        const empreinte = empreinteDe(nouvelleCle());
        for (const [champ, valeur] of [
          ['id', 'court'], ['id', `${nouvelleCle()}'`], ['id', 22], ['ligne', 'partie 1 deux : >3'],
          ['ligne', 'zerodovez 1 deux : >3\n>4'], ['ligne', 'zerodovez 1 deux : >3\u0000'], ['ligne', `zerodovez ${'>3'.repeat(600)}`],
          ['ligne', ['zerodovez 1 deux :']], ['ligne', null], ['nomBlancs', 'a'.repeat(41)], ['nomNoirs', 'Ana\u202eïlE'],
          ['nomNoirs', 'x\u200by'], ['nomBlancs', undefined], ['resultat', 'gagné\u0007'], ['pendule', -1], ['pendule', 1.5],
          ['fin', '2'], ['perdant', 2], ['finieLe', -1], ['finieLe', 2 ** 60],
        ]) {
          const hostile = { ...valide, id: nouvelleCle(), [champ]: valeur };
          if (champ === 'id') hostile.id = valeur;
          await assert.rejects(magasin.archiverPartie(hostile, [{ empreinte, camp: 0 }]), new RegExp(`${champ} invalide`));
          assert.equal(await magasin.lireArchive(hostile.id), null, `${champ} ${JSON.stringify(valeur)}`);
        }
        for (const [joueurs, raison] of [[[{ empreinte: 'abc', camp: 0 }], /empreinte/], [[{ empreinte: empreinte.toUpperCase(), camp: 0 }], /empreinte/],
          [[{ empreinte, camp: 2 }], /camp/]]) {
          await assert.rejects(magasin.archiverPartie({ ...valide, id: nouvelleCle() }, joueurs), raison);
        }
        assert.deepEqual(await magasin.listerArchives(empreinte), []);
        for (const faire of [(e) => magasin.listerArchives(e), (e) => magasin.oublierArchives(e)]) {
          for (const e of ["' OR '1'='1", '', null, empreinte.slice(1)]) await assert.rejects(faire(e), /empreinte/);
        }
        // Texts that mean something elsewhere are names here, kept and given back as they were.
        const etrange = { ...valide, nomBlancs: "'); DROP TABLE archives; --", nomNoirs: '<img src=x onerror=alert(1)>' };
        await magasin.archiverPartie(etrange, [{ empreinte, camp: 1 }]);
        assert.deepEqual(await magasin.lireArchive(etrange.id), etrange);
        assert.deepEqual(await magasin.listerArchives(empreinte), [{ ...etrange, camp: 1 }]);
        assert.equal(await magasin.lireArchive("' OR '1'='1"), null);
      } finally {
        await magasin.fermer();
      }
    });

    // Last: the file's server is killed and started again on the same store.
    test('une partie finie, le serveur tué puis relancé : la partie reprise n\'est pas gardée deux fois', async () => {
      const cles = [nouvelleCle(), nouvelleCle()];
      const blanc = await Joueur.creer(serveur.url, { cle: cles[0] });
      const noir = await Joueur.rejoindre(serveur.url, blanc.code, { cle: cles[1] });
      await noir.camp();
      const id = await finie([blanc, noir], async () => {
        blanc.envoyer('donner', { piece: 5 });
        await noir.attendreLigne('zerodovez 1 deux : >5');
        blanc.envoyer('abandonner');
      });
      await serveur.arreter('SIGKILL');
      serveur = await lancerServeur({ ...base.lancement, port: serveur.port });
      const revenus = [await revenir(serveur.url, blanc.code, blanc.secret, { cle: cles[0] })];
      await revenus[0].attendreLigne('zerodovez 1 deux : >5 abandon-blancs');
      revenus.push(await revenir(serveur.url, blanc.code, noir.secret, { cle: cles[1] }));
      await revenus[1].attendreLigne('zerodovez 1 deux : >5 abandon-blancs');
      for (const cle of cles) assert.deepEqual((await miennes(cle)).map((p) => p.id), [id]);
      assert.equal(revenus[0].etat.archive, '');
      for (const j of revenus) await j.quitter();
    });
  });
}

// The store out of reach: the kept games' addresses say so in French, the site still answers.
test('la base injoignable : les parties gardées dites indisponibles, le site toujours servi', { skip: SANS_POSTGRES }, async () => {
  const pg = await lancerPostgres();
  const serveur = await lancerServeur({ base: pg.url });
  try {
    await pg.arreter();
    const demandes = [
      fetch(`${serveur.url}/${ARCHIVES.PARTIE}${nouvelleCle()}`),
      fetch(`${serveur.url}/${ARCHIVES.MIENNES}`, { method: 'POST', headers: { [ARCHIVES.ENTETE_CLE]: nouvelleCle() } }),
    ];
    for (const reponse of await Promise.all(demandes)) {
      assert.equal(reponse.status, 503);
      assert.deepEqual(await reponse.json(), { erreur: TEXTES_ARCHIVES.indisponible });
    }
    assert.equal((await fetch(`${serveur.url}/`)).status, 200);
  } finally {
    await serveur.arreter();
  }
});
