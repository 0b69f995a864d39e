// The game server killed in the middle of an online game, then started again on the same store:
// both pages say the game is kept, come back by themselves to their seats and the same board, and
// the game goes on to its end.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { attendre, attendreCalme, lancerNavigateur, lireJeu, marquerGuideVu, site } from './outils.mjs';
import { lancerServeur } from '../serveur/outils.mjs';

const env = {};
before(async () => {
  env.donnees = mkdtempSync('/tmp/zerodovez-reprise-page-');
  [env.serveur, env.navigateur] = await Promise.all([lancerServeur({ site, donnees: env.donnees }), lancerNavigateur()]);
});
after(async () => {
  await env.navigateur?.close();
  await env.serveur?.arreter();
  rmSync(env.donnees, { recursive: true, force: true });
});

async function ouvrir(adresse) {
  const contexte = await env.navigateur.newContext();
  await contexte.addInitScript(marquerGuideVu);
  const page = await contexte.newPage();
  const erreurs = [];
  page.on('pageerror', (e) => erreurs.push(String(e)));
  await page.goto(adresse);
  await attendre(page, () => window.zerodovez !== undefined, null, 'la page se charge');
  return { page, contexte, erreurs };
}

test('le serveur tué puis relancé : les deux pages reprennent la partie à leur place, et la finissent', { timeout: 90000 }, async () => {
  const hote = await ouvrir(`${env.serveur.url}/`);
  const { page } = hote;
  await attendreCalme(page);
  await page.click('text=Fichier');
  await page.click('text=Jouer en ligne');
  await page.click('#inviter');
  await page.click('#creer-salon');
  await attendre(page, () => !document.getElementById('lien-salon').hidden, null, 'le lien de la partie');
  const ami = await ouvrir(await page.inputValue('#adresse-salon'));
  const joueurs = [hote, ami];
  for (const [camp, j] of joueurs.entries()) {
    await attendre(j.page, (c) => window.zerodovez.campEnLigne() === c && !window.zerodovez.occupe(), camp, `le camp ${camp}`);
  }
  // White gives piece 4: a decision the server has taken.
  await page.locator('#reserve [data-index="4"]').click();
  await attendreCalme(page);
  await page.locator('#donner').click();
  for (const j of joueurs) await attendre(j.page, () => window.zerodovez.jeu?.nbDecisions === 1 && !window.zerodovez.occupe(), null, 'le don');
  const avant = await Promise.all(joueurs.map(async (j) => ({
    ligne: (await lireJeu(j.page)).ligne, plateau: await j.page.locator('#plateau').ariaSnapshot(),
    reserve: await j.page.locator('#reserve').ariaSnapshot(),
  })));

  // Every notice said from now on: the first back is told of the other's return right after his own.
  for (const j of joueurs) {
    await j.page.evaluate(() => {
      const ligne = document.getElementById('avis');
      window.__avis = [];
      new MutationObserver(() => window.__avis.push(ligne.textContent)).observe(ligne, { childList: true, characterData: true, subtree: true });
    });
  }
  await env.serveur.arreter('SIGKILL');
  for (const j of joueurs) {
    await attendre(j.page, () => /la partie en ligne est gardée, et reprendra là où elle en était/.test(document.getElementById('avis').textContent),
      null, 'la partie gardée, dite');
  }
  env.serveur = await lancerServeur({ site, donnees: env.donnees, port: env.serveur.port });

  // Each page back at its seat by itself, told so, the same game on its board and in its twin.
  for (const [camp, j] of joueurs.entries()) {
    await attendre(j.page, (c) => window.__avis.some((t) => /^De retour dans la partie : vous jouez les /.test(t))
      && window.zerodovez.campEnLigne() === c && !window.zerodovez.occupe(), camp, 'le retour à sa place');
    assert.equal((await lireJeu(j.page)).ligne, avant[camp].ligne);
    assert.equal(await j.page.locator('#plateau').ariaSnapshot(), avant[camp].plateau);
    assert.equal(await j.page.locator('#reserve').ariaSnapshot(), avant[camp].reserve);
    assert.equal(await j.page.locator('#alerte').isVisible(), false);
  }
  assert.ok((await ami.page.evaluate(() => window.__avis)).includes('De retour dans la partie : vous jouez les noirs.'));

  // The game goes on: black places, then resigns; both see its end.
  await ami.page.locator('#plateau [data-index="0"]').click({ position: { x: 5, y: 5 } });
  for (const j of joueurs) await attendre(j.page, () => window.zerodovez.jeu?.nbDecisions === 2 && !window.zerodovez.occupe(), null, 'la pose');
  await ami.page.getByRole('menuitem', { name: 'Partie', exact: true }).click();
  await ami.page.click('#abandonner');
  await attendre(ami.page, () => document.getElementById('confirmer-abandon').open, null, "la confirmation de l'abandon");
  await ami.page.click('#confirmer-abandonner');
  for (const [j, fin] of [[hote, 'Votre adversaire a abandonné : vous avez gagné'], [ami, 'Vous avez abandonné : votre adversaire a gagné']]) {
    await attendre(j.page, (f) => document.getElementById('texte-fin').textContent === f && !document.getElementById('fin-partie').hidden,
      fin, `la fin « ${fin} »`);
  }
  for (const j of joueurs) {
    assert.deepEqual(j.erreurs, []);
    await j.contexte.close();
  }
});
