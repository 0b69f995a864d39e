// The clocks of a timed game, kept by the server: the side to play's runs once both seats are
// taken, a decision adds its increment, a flag that falls loses the game on time (the line says
// it, for the players and the watchers), and the heartbeat's answer says the clocks as they stand.
// The test hook gives each side a few seconds, whatever its control.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { lancerServeur, Joueur, chargerArbitre, attendre, deuxJoueurs } from './outils.mjs';

const BASE = 2500;  // ms each side has, by the test hook
let serveur;
let arbitre;
before(async () => {
  [serveur, arbitre] = await Promise.all([lancerServeur({ pendule: BASE }), chargerArbitre()]);
});
after(() => serveur?.arreter());

const partie = (pendule) => deuxJoueurs(serveur.url, { pendule });

test("la pendule choisie à l'invitation : son numéro borné, une autre sorte refusée", async () => {
  for (const pendule of [-1, 4, 1.5, '1', true, null]) {
    await assert.rejects(Joueur.creer(serveur.url, { pendule }), /pendule se choisit/, JSON.stringify(pendule));
  }
  for (const pendule of [0, 3]) {
    const blanc = await Joueur.creer(serveur.url, { pendule });
    await attendre(() => blanc.etat?.pendule === pendule, `la pendule ${pendule} dans l'état`);
    await blanc.quitter();
  }
});

test("sans pendule, aucune ne tourne", async () => {
  const joueurs = await partie(0);
  try {
    await attendre(() => joueurs[1].etat?.blancOccupe && joueurs[1].etat.noirOccupe, 'les deux assis');
    joueurs[0].envoyer('donner', { piece: 3 });
    await joueurs[1].attendreLigne('zerodovez 1 deux : >3');
    assert.deepEqual([joueurs[1].etat.enCours, joueurs[1].etat.tempsBlancs, joueurs[1].etat.tempsNoirs], [-1, 0, 0]);
  } finally {
    for (const j of joueurs) await j.quitter();
  }
});

test("la pendule du camp qui a la main tourne, l'incrément s'ajoute à chaque décision, le pouls dit le reste", async () => {
  const debut = performance.now();
  const [blanc, noir] = await partie(1);  // 1 min + 1 s: one second added a decision
  try {
    // Nobody's clock runs before both seats are taken; then white's, who gives first.
    await attendre(() => noir.etat?.enCours === 0, "la pendule des blancs qui tourne");
    assert.equal(noir.etat.tempsNoirs, BASE);
    assert.ok(noir.etat.tempsBlancs <= BASE, String(noir.etat.tempsBlancs));
    blanc.envoyer('donner', { piece: 3 });
    await noir.attendreLigne('zerodovez 1 deux : >3');
    const ecoule = performance.now() - debut;
    const e = noir.etat;
    assert.equal(e.enCours, 1);
    assert.equal(e.tempsNoirs, BASE, "la pendule des noirs n'a pas encore tourné");
    // White's time: what was left, plus the second of increment, never more than that.
    assert.ok(e.tempsBlancs <= BASE + 1000 && e.tempsBlancs >= BASE + 1000 - ecoule - 50, `${e.tempsBlancs} après ${ecoule} ms`);

    // The heartbeat's answer, to a player, says black's clock going down.
    const avant = noir.recus.pouls.length;
    noir.envoyer('pouls');
    await attendre(() => noir.recus.pouls.length > avant, "la réponse au pouls");
    const p = noir.recus.pouls.at(-1);
    assert.equal(p.enCours, 1);
    assert.equal(p.tempsBlancs, e.tempsBlancs);
    assert.ok(p.tempsNoirs < BASE && p.tempsNoirs > 0, String(p.tempsNoirs));
  } finally {
    await blanc.quitter();
    await noir.quitter();
  }
});

// Each side's flag, as it falls: the game lost on time by that side, in the line, for both
// players and a watcher; then nothing more is played, and the clocks stand still.
for (const [tours, perdant] of [['', 'blancs'], ['>3', 'noirs']]) {
  test(`le drapeau des ${perdant} tombe : partie perdue au temps, dite à tous`, async () => {
    const [blanc, noir] = await partie(2);
    const spectateur = await Joueur.rejoindre(serveur.url, blanc.code);
    const tous = [blanc, noir, spectateur];
    try {
      if (tours) {
        blanc.envoyer('donner', { piece: 3 });
        await noir.attendreLigne('zerodovez 1 deux : >3');
      }
      const fin = `zerodovez 1 deux :${tours ? ` ${tours}` : ''} temps-${perdant}`;
      for (const j of tous) await attendre(() => j.ligne === fin, `« ${fin} » (a « ${j.ligne} »)`, BASE + 8000);
      const e = arbitre.etat(fin);
      assert.equal(e.resultat, `Les ${perdant} perdent au temps : les ${perdant === 'blancs' ? 'noirs' : 'blancs'} gagnent`);
      const etat = spectateur.etat;
      assert.equal(etat.enCours, -1);
      assert.equal(perdant === 'blancs' ? etat.tempsBlancs : etat.tempsNoirs, 0);
      const gagnant = perdant === 'blancs' ? noir : blanc;
      assert.match(await gagnant.refuse('donner', { piece: 5 }), /partie est finie/);
      assert.match(await gagnant.refuse('abandonner'), /partie est finie/);
      assert.equal(spectateur.ligne, fin);
    } finally {
      for (const j of tous) await j.quitter();
    }
  });
}
