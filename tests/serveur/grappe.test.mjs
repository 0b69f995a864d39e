// Two server processes sharing their rooms through Redis: a room opened on one is joined through
// the other, and the whole game plays; each process serves the site and says it is there.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { lancerServeur, lancerRedis, portLibre, Joueur, chargerArbitre, choixLegaux, generateur } from './outils.mjs';

let redis;
let serveurs = [];
let arbitre;
before(async () => {
  [redis, arbitre] = await Promise.all([lancerRedis(), chargerArbitre()]);
  const ports = [await portLibre(), await portLibre()];
  serveurs = await Promise.all(ports.map((port) => lancerServeur({
    port, redis: redis.url, adressePublique: `127.0.0.1:${port}`,
  })));
});
after(async () => {
  await Promise.all(serveurs.map((s) => s.arreter()));
  await redis?.arreter();
});

for (const [ouvre, rejoint] of [[0, 1], [1, 0]]) {
  test(`une partie ouverte sur le processus ${ouvre + 1}, rejointe par le processus ${rejoint + 1}`, async () => {
    const blanc = await Joueur.creer(serveurs[ouvre].url);
    const noir = await Joueur.rejoindre(serveurs[rejoint].url, blanc.code);
    const joueurs = [blanc, noir];
    try {
      assert.equal(await noir.camp(), 1);
      // The room lives in one process: the one player asked another, which found it in Redis and
      // sent him there.
      const portDe = (j) => new URL(j.salle.connection.transport.ws.url).port;
      assert.equal(portDe(noir), portDe(blanc));
      const tirer = generateur(7 + ouvre);
      let ligne = arbitre.nouvelle();
      while (arbitre.etat(ligne).quoi !== 'fin') {
        const choix = choixLegaux(arbitre, ligne);
        const { camp, type, contenu } = choix[tirer(choix.length)];
        joueurs[camp].envoyer(type, contenu);
        ligne = arbitre.jouer(ligne, camp, { type, ...contenu }).ligne;
        for (const j of joueurs) await j.attendreLigne(ligne);
      }
      // A spectator through the other process too.
      const spectateur = await Joueur.rejoindre(serveurs[rejoint].url, blanc.code);
      assert.equal(await spectateur.camp(), -1);
      await spectateur.attendreLigne(ligne);
      await spectateur.quitter();
    } finally {
      for (const j of joueurs) await j.quitter();
    }
  });
}

test('chaque processus sert le site et dit qu\'il est là', async () => {
  for (const s of serveurs) {
    const r = await fetch(`${s.url}/salons/etat`);
    assert.deepEqual(await r.json(), { enLigne: true });
    assert.equal((await fetch(`${s.url}/`)).status, 200);
  }
});
