// What a screen reader finds: the page's title, the canvas's fallback, the pool and the board as
// grids named by their content, the sentence and the scores in the live region, the machine's
// move told there, at the start, mid-game and at the end; and, with reduced motion, the played
// column marked without a flash.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { C, attendreCalme, attendreEtat, lireJeu, ouvrirPage, pageParTest, siteEtNavigateur } from './outils.mjs';

const { ETAT } = C;
const env = siteEtNavigateur();
const t = pageParTest(env);
const arbre = (page) => page.locator('main').ariaSnapshot();
// Its lines without the quoting YAML adds to some of them.
const lignes = (texte) => texte.split('\n').map((l) => l.trim().replace(/^- '(.*)'$/, '- $1').replace(/^(- [a-z]+): "(.*)"$/, '$1: $2'));

test('l\'arbre d\'accessibilité au début, en cours et à la fin de la partie', { timeout: 90000 }, async () => {
  const { page } = t;
  assert.equal(await page.title(), 'Zerodovez');
  let vu = lignes(await arbre(page));
  assert.ok(vu.some((l) => /^- text: .*réserve, le plateau et les scores/.test(l)), 'a true fallback text');
  for (const attendu of [
    '- grid "Réserve":', '- gridcell "pièce 0 : blanc, blanc, blanc, blanc" [selected]',
    '- gridcell "pièce 3 : blanc, noir, noir, noir"', '- button "Donner la pièce"', '- grid "Plateau":',
    '- gridcell "colonne 5 : vide"', '- status:',
    '- paragraph: Veuillez sélectionner la pièce à donner à l\'adversaire',
    '- paragraph: Blancs (vous) : 0, noirs (machine) : 0',
  ]) assert.ok(vu.includes(attendu), `${attendu}\n${vu.join('\n')}`);

  // Mid-game: the machine's move told, the piece received named, the column's cells from the top.
  await page.locator('#reserve [data-index="3"]').click();
  await page.locator('#donner').click();
  await attendreEtat(page, ETAT.PLACER);
  const jeu = await lireJeu(page);
  const colonne = [...Array(10).keys()].find((c) => jeu.cases[4 * c] !== '.');
  const haut = [...jeu.cases.slice(4 * colonne, 4 * colonne + 4)].reverse().map((x) => (x === 'B' ? 'blanc' : 'noir'));
  vu = lignes(await arbre(page));
  for (const attendu of [
    new RegExp(`^- paragraph: La machine place la pièce 3 en colonne ${colonne + 1}, de haut en bas (blanc|noir)(, (blanc|noir)){3}, et vous donne la pièce ${jeu.pieceAPlacer}\\.$`),
    new RegExp(`gridcell "pièce ${jeu.pieceAPlacer} : [a-z, ]+, à placer"`),
    new RegExp(`gridcell "colonne ${colonne + 1} : ${haut.join(', ')}, dernier coup de la machine" \\[disabled\\]`),
    /^- paragraph: Veuillez placer la pièce/,
  ]) assert.ok(vu.some((l) => attendu.test(l)), `${attendu}\n${vu.join('\n')}`);
  assert.ok(!vu.some((l) => l.includes('pièce 3 :')), 'the piece played has left the pool');

  // To the end, by the twin's own targets.
  for (;;) {
    const j = await lireJeu(page);
    if (j.etat === ETAT.FIN) break;
    if (j.etat === ETAT.PLACER) {
      await page.locator(`#plateau [data-index="${[...Array(10).keys()].find((c) => j.cases[4 * c] === '.')}"]`).click();
    } else {
      await page.locator('#donner').click();
    }
    await attendreCalme(page);
  }
  const fin = await lireJeu(page);
  vu = lignes(await arbre(page));
  assert.ok(vu.some((l) => l.includes(`paragraph: ${fin.phrase}`)), 'the result in the live region');
  assert.ok(vu.some((l) => l.includes(`Blancs (vous) : ${fin.chaines[0].taille}, noirs (machine) : ${fin.chaines[1].taille}`)));
  assert.ok(!vu.some((l) => l.includes('button "Donner la pièce"')));
});

// The colours of the played column's outline, sampled every few milliseconds through the blink.
async function couleursDuClignotement(page) {
  await page.evaluate(() => {
    window.__vues = new Set();
    const toile = document.getElementById('client');
    const k = toile.width / 459;
    window.__echantillon = setInterval(() => {
      const c = window.zerodovez.vue.colonneClignotee;
      if (c < 0) return;
      const [r, v, b] = toile.getContext('2d').getImageData(Math.floor((20 + 40 * c + 1.5) * k), Math.floor((420 + 19) * k), 1, 1).data;
      window.__vues.add(v > 150 && r < 120 ? 'vert' : r > 200 && v < 60 ? 'rouge' : 'autre');
    }, 5);
  });
  await page.locator('#donner').click();
  await attendreEtat(page, ETAT.PLACER);
  return page.evaluate(() => { clearInterval(window.__echantillon); return [...window.__vues].sort(); });
}

for (const [mouvement, attendu] of [['no-preference', ['rouge', 'vert']], ['reduce', ['rouge']]]) {
  test(`la colonne jouée, mouvement ${mouvement} : ${attendu.join(' et ')}`, async () => {
    const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url, { reducedMotion: mouvement });
    assert.deepEqual(await couleursDuClignotement(page), attendu);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
}
