// Phones whole, both ways: every menu of the bar and every menu it opens within the screen, a
// long notice wrapped within it, the review's buttons a finger's size, and the sentence saying
// what to touch where no arrows are drawn.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { C, attendre, attendreCalme, attendreEtat, ouvrirPage, siteEtNavigateur } from './outils.mjs';

const { ETAT } = C;
const doigt = (l, h) => ({ viewport: { width: l, height: h }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
const env = siteEtNavigateur();

const boite = (page, selecteur) => page.locator(selecteur).evaluateAll((es) => es.filter((e) => e.checkVisibility())
  .map((e) => ({ nom: e.id || e.textContent.trim(), ...e.getBoundingClientRect().toJSON() })));
const dedans = (l, h) => (b) => b.left >= 0 && b.right <= l + 0.5 && b.top >= 0 && b.bottom <= h + 0.5;

for (const [l, h] of [[320, 640], [360, 740], [390, 844], [640, 320], [740, 360], [844, 390]]) {
  describe(`téléphone ${l} × ${h}`, () => {
    test('les menus, l\'avis, la revue et la phrase tiennent dans l\'écran', { timeout: 60000 }, async () => {
      const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url, doigt(l, h));
      const tient = dedans(l, h);
      const tetes = await boite(page, '#menus > [role=menuitem], #menus > .menu > [role=menuitem]');
      assert.equal(tetes.length, 5);
      for (const b of tetes) assert.ok(tient(b) && b.height >= 44 && b.width >= 44, JSON.stringify(b));
      for (const k of [0, 1, 2]) {
        await page.locator('#menus > .menu > [role=menuitem]').nth(k).tap();
        for (const b of await boite(page, '[aria-expanded=true] + .deroulant > [role^=menuitem], [aria-expanded=true] + .deroulant > .menu > [role=menuitem]'))
          assert.ok(tient(b) && b.height >= 44, JSON.stringify(b));
        await page.locator('#menus > .menu > [role=menuitem]').nth(k).tap();
      }

      // The sentence, when a piece is to be placed, says what to touch.
      await page.locator('#donner').tap();
      await attendreEtat(page, ETAT.PLACER);
      const phrase = await page.locator('#phrase').textContent();
      assert.doesNotMatch(phrase, /flèches/);
      assert.match(phrase, /en haut d'une colonne telle quelle, en bas retournée$/);

      // A long notice wraps within the screen.
      await page.locator('#menus > .menu > [role=menuitem]').nth(1).tap();
      await page.locator('#copier').tap();
      await attendre(page, () => !document.getElementById('avis').hidden, null, 'l\'avis');
      const [avis] = await boite(page, '#avis');
      const coupe = await page.locator('#avis').evaluate((e) => e.scrollWidth > e.clientWidth);
      assert.ok(tient(avis) && !coupe, JSON.stringify(avis));

      // The review's buttons, a finger's size.
      await page.locator('#menus > .menu > [role=menuitem]').nth(1).tap();
      await page.locator('#revoir').tap();
      await attendre(page, () => document.getElementById('revue').open, null, 'la revue');
      await attendreCalme(page);
      for (const b of await boite(page, '#revue .boutons button'))
        assert.ok(b.width >= 44 && b.height >= 44 && tient(b), JSON.stringify(b));
      assert.deepEqual(erreurs, []);
      await contexte.close();
    });
  });
}
