// The hint where the book holds the position comes without a solve: the engine's thread reports
// no progress while it answers (a solve reports its first step as it begins, which the same
// watch sees at a position the book does not hold).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { attendre, attendreCalme, pageParTest, siteEtNavigateur } from './outils.mjs';

const env = siteEtNavigateur();
const t = pageParTest(env);

const CAS = [
  { nom: 'une colonne pleine, placer', ligne: 'zerodovez 1 deux : >2 1>5', conseil: /^Conseil : placer la pièce 5 en colonne \d+/, livre: true },
  { nom: 'une colonne pleine, placer à l\'envers', ligne: 'zerodovez 1 deux : >8 7R>3', conseil: /^Conseil : placer la pièce 3 en colonne \d+/, livre: true },
  { nom: 'deux colonnes pleines, placer', ligne: 'zerodovez 1 deux : >2 1>5 3>7', conseil: /^Conseil : placer la pièce 7 en colonne \d+/, livre: true },
  { nom: 'deux colonnes pleines, donner', ligne: 'zerodovez 1 deux : >2 1>5 3', conseil: /^Conseil : donner la pièce \d/, livre: true },
  { nom: 'trois colonnes pleines, placer', ligne: 'zerodovez 1 deux : >7 10R>8 5>1 9>5', conseil: /^Conseil : placer la pièce 5 en colonne \d+/, livre: false },
];

for (const { nom, ligne, conseil, livre } of CAS) {
  test(`le conseil, ${nom} : ${livre ? 'du livre, sans avancement' : 'une recherche, qui dit où elle en est'}`, async () => {
    const { page } = t;
    await page.evaluate((l) => { location.hash = `#partie=${encodeURIComponent(l)}`; }, ligne);
    await attendre(page, () => location.hash === '', null, 'l\'adresse est lue');
    await attendreCalme(page);
    assert.equal(await page.evaluate(() => window.zerodovez.jeu.ligne), ligne);
    // Every report of the thread from now on, as the page receives it.
    await page.evaluate(() => {
      window.__avancements = 0;
      window.zerodovez.moteur.travailleur.addEventListener('message', ({ data }) => {
        if (data.avancement) window.__avancements += 1;
      });
    });
    await page.keyboard.press('h');
    await attendre(page, (motif) => new RegExp(motif).test(document.getElementById('avis').textContent), conseil.source, 'le conseil');
    await attendreCalme(page);
    const avancements = await page.evaluate(() => window.__avancements);
    if (livre) {
      assert.equal(avancements, 0, 'aucun avancement : le livre a répondu');
    } else {
      assert.ok(avancements > 0, 'la recherche a dit où elle en était');
    }
  });
}
