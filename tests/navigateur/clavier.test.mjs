// A whole game with the keyboard alone, each side beginning: the menu bar by its keys, the pool
// and the board as grids (arrows, Home, End, Enter, R), the give button by Enter, the keyboard's
// place drawn on the canvas; no mouse event at all.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { C, attendre, attendreCalme, attendreEtat, lireJeu, pageParTest, siteEtNavigateur } from './outils.mjs';

const { ETAT, MOTIFS } = C;
const env = siteEtNavigateur();
const t = pageParTest(env);

// How many bright blue pixels (the keyboard's frame) the canvas shows about a twin's cell.
const bleusAutour = (page, selecteur) => page.evaluate((s) => {
  const toile = document.getElementById('client');
  const k = toile.width / toile.getBoundingClientRect().width;
  const r = document.querySelector(s).getBoundingClientRect(), o = toile.getBoundingClientRect();
  const d = toile.getContext('2d').getImageData(Math.floor((r.left - o.left - 3) * k), Math.floor((r.top - o.top - 3) * k),
    Math.ceil((r.width + 6) * k), Math.ceil((r.height + 6) * k)).data;
  let n = 0;
  for (let i = 0; i < d.length; i += 4) if (d[i] < 60 && d[i + 1] < 130 && d[i + 2] > 160) ++n;
  return n;
}, selecteur);
const focusSur = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e.closest('[role=grid]') ? `${e.closest('[role=grid]').id} ${e.dataset.index}` : e.id || e.textContent;
});
const touches = async (page, ...noms) => { for (const nom of noms) await page.keyboard.press(nom); };

async function jouerAuClavier(page, premier) {
  // Tab reaches the menu bar; Enter opens "Fichier" into its first item; Right opens the sub-menu.
  await touches(page, 'Tab');
  assert.equal(await focusSur(page), 'Fichier');
  await touches(page, 'Enter', 'ArrowRight');
  if (premier === 'machine') await touches(page, 'ArrowDown');
  assert.equal(await focusSur(page), premier === 'machine' ? 'machine-commence' : 'vous-commencez');
  await touches(page, 'Enter');
  assert.equal(await focusSur(page), 'Fichier', 'the focus back where it was');
  assert.equal(await page.locator('[aria-expanded=true]').count(), 0, 'every menu closed');
  await attendreEtat(page, premier === 'machine' ? ETAT.PLACER : ETAT.DONNER);
  await touches(page, 'Tab', 'Tab');  // past the size control, the pool
  for (let tour = 0; ; ++tour) {
    let jeu = await lireJeu(page);
    if (jeu.etat === ETAT.PLACER) {
      for (let n = 0; n < 3 && !(await focusSur(page)).startsWith('plateau'); ++n) await touches(page, 'Tab');
      await touches(page, 'Home', ...Array(tour % 3).fill('ArrowRight'));
      const [, colonne] = (await focusSur(page)).split(' ').map(Number);
      assert.ok(await bleusAutour(page, `#plateau [data-index="${colonne}"]`) > 20, 'the column is framed on the canvas');
      const retournee = tour % 2 === 1;
      await touches(page, retournee ? 'r' : 'Enter');
      await attendreCalme(page);
      const piece = jeu.pieceAPlacer;
      jeu = await lireJeu(page);
      const posee = jeu.cases.slice(4 * colonne, 4 * colonne + 4);
      assert.equal(posee, retournee ? [...MOTIFS[piece]].reverse().join('') : MOTIFS[piece], `pièce ${piece} en colonne ${colonne + 1}`);
      if (jeu.etat === ETAT.FIN) break;
      assert.match(await focusSur(page), /^reserve /, 'placed, the keyboard goes to the pool');
    }
    assert.equal(jeu.etat, ETAT.DONNER);
    await touches(page, tour % 2 ? 'End' : 'Home', 'ArrowRight');
    const [, piece] = (await focusSur(page)).split(' ').map(Number);
    assert.ok(await bleusAutour(page, `#reserve [data-index="${piece}"]`) > 20, 'the piece is framed on the canvas');
    await touches(page, 'Space');
    await attendreCalme(page);
    assert.equal((await lireJeu(page)).pieceChoisie, piece);
    await touches(page, 'Tab');
    assert.equal(await focusSur(page), 'donner');
    await touches(page, 'Enter');
    await attendre(page, () => [2, 4].includes(window.zerodovez.jeu.etat) && !window.zerodovez.occupe(), null, 'la machine joue');
    if ((await lireJeu(page)).etat === ETAT.FIN) break;
    assert.match(await focusSur(page), /^plateau /, 'given, the keyboard goes to the board');
  }
}

for (const premier of ['humain', 'machine']) {
  test(`une partie entière au clavier, ${premier} commence`, { timeout: 90000 }, async () => {
    await t.page.evaluate(() => {
      window.__souris = 0;
      for (const type of ['mousedown', 'pointerdown', 'click']) {
        document.addEventListener(type, (e) => { if (e.detail > 0 || e.pointerType) ++window.__souris; }, true);
      }
    });
    await jouerAuClavier(t.page, premier);
    assert.equal((await lireJeu(t.page)).etat, ETAT.FIN);
    assert.equal(await t.page.evaluate(() => window.__souris), 0, 'no mouse event');
  });
}

test('la barre de menus au clavier : flèches, Échap, le sous-menu, le retour du focus', async () => {
  const { page } = t;
  await touches(page, 'Tab', 'Tab', 'Tab', 'Shift+Tab');  // the bar, the size control, the pool, back
  const avant = await focusSur(page);
  assert.equal(avant, 'agrandir');
  await touches(page, 'Shift+Tab', 'ArrowRight');
  assert.equal(await focusSur(page), 'Partie');
  await touches(page, 'ArrowRight', 'ArrowRight');
  assert.equal(await focusSur(page), 'Aide');
  await touches(page, 'ArrowRight', 'ArrowRight');
  assert.equal(await focusSur(page), 'Fichier', 'the bar wraps');
  await touches(page, 'ArrowDown');
  assert.equal(await focusSur(page), 'Nouvelle Partie');
  assert.equal(await page.getAttribute('#menus .menu > [role=menuitem]', 'aria-expanded'), 'true');
  await touches(page, 'ArrowRight');
  assert.equal(await focusSur(page), 'vous-commencez');
  await touches(page, 'ArrowLeft');
  assert.equal(await focusSur(page), 'Nouvelle Partie', 'Left closes the sub-menu');
  await touches(page, 'Escape');
  assert.equal(await focusSur(page), 'Fichier', 'Escape closes the menu, back to its item');
  assert.equal(await page.locator('[aria-expanded=true]').count(), 0);
  await touches(page, 'ArrowLeft');
  assert.equal(await focusSur(page), 'a-propos-menu');
  await touches(page, 'Enter');
  assert.ok(await page.locator('#a-propos').isVisible());
  await touches(page, 'Enter');  // its Close button
  assert.equal(await focusSur(page), avant, 'the focus back where it was before the bar');
});
