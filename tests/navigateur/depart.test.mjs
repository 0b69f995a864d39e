// The start look, read from the canvas pixels: the pool, the empty board, the sentence, the
// button and both counters, at device pixel ratios 1 and 2.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { C, ouvrirPage, pixel, siteEtNavigateur } from './outils.mjs';

const { MOTIFS, GEOMETRIE: G } = C;
const sombre = ([r, g, b]) => r + g + b < 3 * 90;
const clair = ([r, g, b]) => r + g + b > 3 * 200;

// Pixels of the window box (x, y, w, h) that `garder` keeps.
function compter(page, x, y, l, h, seuil, sens) {
  return page.evaluate(([x, y, l, h, seuil, sens]) => {
    const toile = document.getElementById('client');
    const k = toile.width / 459;
    const d = toile.getContext('2d').getImageData(Math.round(x * k), Math.round(y * k), Math.round(l * k), Math.round(h * k)).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) {
      const s = d[i] + d[i + 1] + d[i + 2];
      if (sens < 0 ? s < seuil : s > seuil) ++n;
    }
    return n;
  }, [x, y, l, h, seuil, sens]);
}

const env = siteEtNavigateur();

for (const ratio of [1, 2]) {
  describe(`l'ouverture, rapport de pixels ${ratio}`, () => {
    let page;
    let erreurs;
    before(async () => {
      ({ page, erreurs } = await ouvrirPage(env.navigateur, env.serveur.url, { deviceScaleFactor: ratio }));
    });
    after(() => assert.deepEqual(erreurs, []));

    test('la toile est dessinée à la résolution de l\'écran', async () => {
      const taille = await page.evaluate(() => {
        const t = document.getElementById('client');
        return [t.width, t.height, t.getBoundingClientRect().width];
      });
      // The window's 490 px, and the line of the columns' numbers, drawn by default.
      assert.deepEqual(taille, [459 * ratio, (490 + 14) * ratio, 459]);
    });

    test('la réserve montre les dix pièces, premier caractère en haut', async () => {
      for (let q = 0; q < 10; ++q)
        for (let k = 0; k < 4; ++k) {
          const p = await pixel(page, G.GAUCHE + G.PAS * q + 19, G.HAUT_RESERVE + G.PIERRE * k + 26);
          assert.ok(MOTIFS[q][k] === 'N' ? sombre(p) : clair(p), `pièce ${q}, case ${k} : ${p}`);
        }
    });

    test('le plateau vide : quarante contours gris, ni pierre ni flèche', async () => {
      for (let c = 0; c < 10; ++c)
        for (let r = 0; r < 4; ++r) {
          const x = G.GAUCHE + G.PAS * c, y = G.BAS_PLATEAU - G.PIERRE * r;
          const [rouge, vert, bleu] = await pixel(page, x + 1.5, y + 19);
          assert.ok(Math.abs(rouge - 128) < 40 && rouge === vert && vert === bleu, `contour ${c},${r}`);
          assert.deepEqual(await pixel(page, x + 19, y + 19), [239, 239, 239, 255], `centre ${c},${r}`);
        }
    });

    test('la phrase, le bouton, et pas de puce', async () => {
      assert.ok(await compter(page, 16, 234, 409, 14, 200, -1) > 100, 'la phrase est écrite');
      assert.ok(await compter(page, 160, 258, 111, 14, 200, -1) > 40, 'le bouton porte son texte');
      assert.equal(await compter(page, 216, 248, 32, 4, 200, -1), 0, 'pas de puce au-dessus du bouton');
    });

    test('les deux compteurs à 0', async () => {
      // Black text on the white stone, white text on the black one.
      assert.ok(await compter(page, 310, 8, 24, 24, 150, -1) > 20);
      assert.ok(await compter(page, 387, 8, 24, 24, 3 * 235, 1) > 20);
      const jeu = await page.evaluate(() => window.zerodovez.jeu.chaines.map((c) => c.taille));
      assert.deepEqual(jeu, [0, 0]);
    });
  });
}
