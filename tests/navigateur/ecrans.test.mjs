// Every screen: phones both ways, a tablet, a desktop at actual size and enlarged. No scrolling,
// every target's box (measured on the page) at least 24 × 24 px, 44 px for a finger where the
// screen allows, text of 14 px or more on phones, games played by taps, and taps on the credit
// bar and the margins changing nothing in any state.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { C, attendre, attendreCalme, lireJeu, ouvrirPage, poserAuDoigt, siteEtNavigateur } from './outils.mjs';

const { ETAT } = C;
const doigt = (l, h) => ({ viewport: { width: l, height: h }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
const ECRANS = [
  ['téléphone 360 × 740', doigt(360, 740), { partie: true }],
  ['téléphone 740 × 360', doigt(740, 360), { partie: true }],
  ['tablette 768 × 1024', doigt(768, 1024), {}],
  ['bureau 1920 × 1080, ramené à sa taille', { viewport: { width: 1920, height: 1080 } }, {}],
  ['bureau 1920 × 1080 agrandi', { viewport: { width: 1920, height: 1080 } }, { agrandir: true }],
];
const env = siteEtNavigateur();

// Every target that shows, with its box.
const cibles = (page) => page.evaluate(() => [...document.querySelectorAll(
  '#barre-menus button, #reserve [role=gridcell], #donner, #plateau [role=gridcell], #rejouer')]
  .filter((e) => e.checkVisibility())
  .map((e) => ({ nom: e.id || e.getAttribute('aria-label') || e.textContent, ...e.getBoundingClientRect().toJSON() })));

// Points of the canvas outside every target, on a 30-pixel grid, at least 16 px from any
// target (a browser moves a tap onto a target close by): the credit bar, the margins, the text.
const dehors = (page) => page.evaluate(() => {
  const t = document.getElementById('client').getBoundingClientRect();
  const boites = [...document.querySelectorAll('#jumeau [role=gridcell], #donner, #lien-credits, #barre-menus button, #rejouer')]
    .filter((e) => e.checkVisibility()).map((e) => e.getBoundingClientRect());
  const loin = (x, y) => boites.every((b) => x < b.left - 16 || x > b.right + 16 || y < b.top - 16 || y > b.bottom + 16);
  const points = [];
  for (let y = t.top + 5; y < t.bottom; y += 30) for (let x = t.left + 5; x < t.right; x += 30) if (loin(x, y)) points.push([x, y]);
  const barre = t.bottom - 6;
  for (let x = t.left + 5; x < t.right; x += 15) if (loin(x, barre)) points.push([x, barre]);
  return points;
});

async function toucherDehors(page, toucher) {
  const avant = await lireJeu(page);
  for (const [x, y] of await dehors(page)) {
    if (toucher) await page.touchscreen.tap(x, y);
    else await page.mouse.click(x, y);
  }
  await attendreCalme(page);
  assert.deepEqual(await lireJeu(page), avant, 'a tap outside the pool and the board changes nothing');
}

for (const [nom, options, { partie, agrandir }] of ECRANS) {
  describe(nom, () => {
    test('tout tient sans défiler, chaque cible à sa taille, les textes lisibles', async () => {
      const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url, options);
      const toucher = options.hasTouch === true;
      // A first visit on a large screen opens the window fitted; the player may bring it to its actual size.
      if (!toucher) {
        assert.equal(await page.textContent('#agrandir'), 'Taille réelle', 'opened fitted');
        if (!agrandir) await page.click('#agrandir');
      }
      const { l, h } = { l: options.viewport.width, h: options.viewport.height };
      const defilement = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]);
      assert.ok(defilement[0] <= l && defilement[1] <= h, `the page scrolls: ${defilement}`);
      const toile = await page.locator('#client').boundingBox();
      if (toucher) assert.ok(toile.height + toile.y >= h - 1 && toile.width >= l - 1, 'the game fills the screen');
      if (agrandir) assert.ok(toile.height >= h - 60, `enlarged to the window's height: ${toile.height}`);
      // The window's 490 px and the line of the columns' numbers, drawn by default.
      if (!toucher && !agrandir) assert.deepEqual([toile.width, toile.height], [459, 504], 'the window at its actual size');

      // Menus open, to measure their items too.
      await page.click('#menus .menu > [role=menuitem]');
      await page.click('text=Nouvelle Partie');
      for (const c of await cibles(page)) {
        // Ten pieces across the screen, or across half of it when pool and board stand side by side.
        const minimum = toucher ? Math.min(44, 0.95 * (l / (l >= h ? 20 : 10))) : 24;
        assert.ok(c.width >= minimum && c.height >= (toucher ? 44 : 24), `${c.nom} : ${c.width} × ${c.height}`);
      }
      await page.keyboard.press('Escape');
      await page.keyboard.press('Escape');
      if (toucher) {
        const tailles = await page.evaluate(() => {
          const d = window.zerodovez.disposition;
          return [d.milieu.phrase.taille, d.credits.barre.taille, 24 * d.haut.k,
            parseFloat(getComputedStyle(document.querySelector('#menus button')).fontSize)];
        });
        for (const taille of tailles) assert.ok(taille >= 14, `texte de ${taille} px`);
      }
      if (agrandir) {
        await page.click('#agrandir');
        assert.deepEqual(Object.values(await page.locator('#client').boundingBox()).slice(2), [459, 504], 'back to actual size');
      }
      assert.deepEqual(erreurs, []);
      await contexte.close();
    });

    test(partie ? 'une partie entière du doigt, et rien hors du jeu' : 'un tour, et rien hors du jeu', { timeout: 90000 }, async () => {
      const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url, options);
      const toucher = options.hasTouch === true;
      const agir = (locator) => (toucher ? locator.tap() : locator.click());
      for (let tour = 0; ; ++tour) {
        const jeu = await lireJeu(page);
        if (tour < 2 || jeu.etat === ETAT.FIN) await toucherDehors(page, toucher);
        if (jeu.etat === ETAT.FIN || (!partie && tour === 2)) break;
        if (jeu.etat === ETAT.PLACER) {
          const colonne = [...Array(10).keys()].filter((c) => jeu.cases[4 * c] === '.').at(-1);
          if (toucher) await poserAuDoigt(page, colonne, 0.25);
          else await page.locator(`#plateau [data-index="${colonne}"]`).click();
          await attendreCalme(page);
          assert.notEqual((await lireJeu(page)).cases[4 * colonne], '.', `placed in column ${colonne + 1}`);
        } else {
          const piece = jeu.disponibles.lastIndexOf(true);
          await agir(page.locator(`#reserve [data-index="${piece}"]`));
          await attendreCalme(page);
          assert.equal((await lireJeu(page)).pieceChoisie, piece);
          await agir(page.locator('#donner'));
          await attendre(page, () => window.zerodovez.jeu.etat !== 1 && !window.zerodovez.occupe(), null, 'la machine joue');
        }
      }
      assert.deepEqual(erreurs, []);
      await contexte.close();
    });
  });
}
