// The guided first game: shown at the first visit over the real board, each step framing what
// it speaks of, led by keys, left by "Passer" or Escape at any step, never shown again by itself
// once done or skipped (after a reload too), and back from "Partie" › "Apprendre à jouer". It
// does not hold the game up, and storage refused shows none by itself, without an error.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { attendre, attendreCalme, attendreEtat, C, ouvrirPage, siteEtNavigateur } from './outils.mjs';

const env = siteEtNavigateur();
const NB_ETAPES = 4;

const guide = (page) => page.getByRole('dialog', { name: /sur 4\)$/ });
const titre = (page) => page.locator('#guide-titre').textContent();
const focusDans = (page) => page.evaluate(() => document.activeElement.closest('#guide') !== null
  && document.activeElement.id);

// Which cells of the twin (pool pieces, board columns) lie within the guide's frame, and
// whether the frame lies within the top bar (the counters).
function cadre(page) {
  return page.evaluate(() => {
    const c = document.getElementById('guide-cadre').getBoundingClientRect();
    const dedans = (r) => r.left >= c.left && r.right <= c.right && r.top >= c.top && r.bottom <= c.bottom;
    const cellules = (id) => [...document.querySelectorAll(`#${id} [role=gridcell]`)].filter((e) => !e.hidden)
      .filter((e) => dedans(e.getBoundingClientRect())).map((e) => Number(e.dataset.index));
    const toile = document.getElementById('client').getBoundingClientRect();
    const k = toile.width / 459;
    return { reserve: cellules('reserve'), plateau: cellules('plateau'), enHaut: c.top >= toile.top - 5 && c.bottom <= toile.top + 45 * k };
  });
}

// A fresh visitor: nothing in storage, the guide shown once the game is ready.
async function premiereVisite(options = {}) {
  const ouverte = await ouvrirPage(env.navigateur, env.serveur.url, { guide: true, ...options });
  await attendre(ouverte.page, () => document.getElementById('guide').open, null, 'le guide');
  return ouverte;
}

async function rechargerSansGuide(page) {
  await page.reload();
  await attendre(page, () => window.zerodovez !== undefined, null, 'la page se recharge');
  await attendreCalme(page);
  assert.equal(await page.locator('#guide').isVisible(), false, 'never shown again by itself');
}

describe('le guide de la première partie', () => {
  test('mené au clavier : chaque étape encadre ce dont elle parle, puis « Terminer », et plus jamais', async () => {
    const { page, erreurs, contexte } = await premiereVisite();
    assert.equal(await focusDans(page), 'guide-suivant');
    assert.match(await titre(page), /^Donner une pièce \(1 sur 4\)$/);
    const vus = [];
    for (let n = 1; n <= NB_ETAPES; ++n) {
      assert.ok(await guide(page).isVisible(), `step ${n}`);
      assert.match(await titre(page), new RegExp(`\\(${n} sur ${NB_ETAPES}\\)$`));
      vus.push(await cadre(page));
      await page.keyboard.press('Enter');
    }
    const tout = (n) => [...Array(n).keys()];
    // The pool, the board, one empty column, the counters.
    assert.deepEqual(vus.map((v) => [v.reserve, v.plateau]), [[tout(10), []], [[], tout(10)], [[], [0]], [[], []]]);
    assert.deepEqual(vus.map((v) => v.enHaut), [false, false, false, true]);
    assert.equal(await page.locator('#guide').isVisible(), false);
    assert.equal(await page.locator('#guide-cadre').isVisible(), false);
    await rechargerSansGuide(page);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  // Each way out, at each kind of step: never shown again, the focus back where it was.
  for (const [quoi, etape, sortir] of [
    ['« Passer » à la première étape', 0, (page) => page.getByRole('button', { name: 'Passer' }).click()],
    ['Échap à la deuxième étape', 1, (page) => page.keyboard.press('Escape')],
    ['Échap à la dernière, revenu d\'une étape en arrière', NB_ETAPES - 1, async (page) => {
      await page.getByRole('button', { name: 'Précédent' }).click();
      assert.match(await titre(page), /\(3 sur 4\)$/);
      await page.keyboard.press('Escape');
    }],
  ]) {
    test(`passé par ${quoi}`, async () => {
      const { page, erreurs, contexte } = await premiereVisite();
      for (let n = 0; n < etape; ++n) await page.keyboard.press('Enter');
      await sortir(page);
      assert.equal(await page.locator('#guide').isVisible(), false);
      assert.equal(await page.evaluate(() => document.activeElement.closest('#guide')), null, 'the focus left the box');
      await rechargerSansGuide(page);
      assert.deepEqual(erreurs, []);
      await contexte.close();
    });
  }

  test('il ne retient pas la partie : on donne et on pose pendant qu\'il parle ; le menu le rouvre', async () => {
    const { page, erreurs, contexte } = await premiereVisite();
    await page.locator('#reserve [data-index="3"]').click();
    await page.locator('#donner').click();
    await attendreEtat(page, C.ETAT.PLACER);
    await page.locator('#plateau [role=gridcell][aria-disabled=false]').first().click();
    await attendreEtat(page, C.ETAT.DONNER);
    assert.ok(await guide(page).isVisible(), 'still there');
    await page.getByRole('button', { name: 'Passer' }).click();
    await page.click('#menus .menu > [role=menuitem]:text-is("Partie")');
    await page.click('#apprendre');
    assert.ok(await guide(page).isVisible());
    assert.equal(await focusDans(page), 'guide-suivant');
    assert.match(await titre(page), /\(1 sur 4\)$/);
    // The third step frames the first column still empty.
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    const vide = (await page.evaluate(() => window.zerodovez.jeu.cases)).match(/.{4}/g).findIndex((c) => c === '....');
    assert.deepEqual((await cadre(page)).plateau, [vide]);
    await page.keyboard.press('Escape');
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  // On phones, held both ways: each step's box within the screen; the first leaves « Donner la
  // pièce » in sight, which it asks for; the last frames the counters whole (not a line under
  // them), in sight.
  for (const [l, h] of [[320, 568], [360, 740], [740, 360]]) {
    test(`${l} × ${h} : chaque étape dans l'écran, « Donner la pièce » et les compteurs en vue`, async () => {
      const { page, erreurs, contexte } = await premiereVisite({ viewport: { width: l, height: h }, hasTouch: true, isMobile: true });
      const croise = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
      for (let n = 1; n <= NB_ETAPES; ++n) {
        const m = await page.evaluate(() => Object.fromEntries(['guide', 'guide-cadre', 'donner', 'client']
          .map((id) => [id, document.getElementById(id).getBoundingClientRect().toJSON()])));
        const b = m.guide;
        assert.ok(b.left >= 0 && b.top >= 0 && b.right <= l && b.bottom <= h, `étape ${n} : ${JSON.stringify(b)}`);
        if (n === 1) assert.ok(!croise(b, m.donner), `« Donner la pièce » couvert : ${JSON.stringify([b, m.donner])}`);
        if (n === NB_ETAPES) {
          const c = m['guide-cadre'];
          assert.ok(c.height >= 20 && c.top >= m.client.top - 1, `le cadre des compteurs : ${JSON.stringify(c)}`);
          assert.ok(!croise(b, c), `les compteurs couverts : ${JSON.stringify([b, c])}`);
        }
        await page.locator('#guide-suivant').tap();
      }
      assert.equal(await page.locator('#guide').isVisible(), false);
      assert.deepEqual(erreurs, []);
      await contexte.close();
    });
  }

  test('pas sur une partie ouverte par l\'adresse, mais à la visite suivante', async () => {
    const ligne = encodeURIComponent('zerodovez 1 humain fort : >3');
    const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, `${env.serveur.url}#partie=${ligne}`, { guide: true });
    await attendre(page, () => location.hash === '', null, 'l\'adresse est lue');
    await attendreCalme(page);
    assert.equal(await page.locator('#guide').isVisible(), false);
    await page.reload();
    await attendre(page, () => document.getElementById('guide').open, null, 'le guide, à la visite suivante');
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('le stockage refusé : pas de guide de lui-même, aucune erreur, le menu l\'ouvre et le ferme', async () => {
    const contexte = await env.navigateur.newContext();
    await contexte.addInitScript(() => {
      for (const f of ['getItem', 'setItem', 'removeItem']) {
        Storage.prototype[f] = () => { throw new DOMException('refusé', 'SecurityError'); };
      }
    });
    const page = await contexte.newPage();
    const erreurs = [];
    page.on('pageerror', (e) => erreurs.push(String(e)));
    await page.goto(env.serveur.url);
    await attendre(page, () => window.zerodovez !== undefined, null, 'la page se charge');
    await attendreCalme(page);
    assert.equal(await page.locator('#guide').isVisible(), false);
    await page.click('#menus .menu > [role=menuitem]:text-is("Partie")');
    await page.click('#apprendre');
    assert.ok(await guide(page).isVisible());
    await page.getByRole('button', { name: 'Passer' }).click();
    assert.equal(await page.locator('#guide').isVisible(), false);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
});
