// Two people at one device ("Deux joueurs ici"): whole games by taps and by keys, each turn
// named in the live region as the engine says it, each decision told, the canvas showing the
// record after every decision; undo takes back one decision, the hint serves the side to play,
// the review judges every turn of a whole game, and the statistics count nothing.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { C, attendre, attendreCalme, lireJeu, lireToile, ouvrirPage, pageParTest, poserAuDoigt, siteEtNavigateur } from './outils.mjs';

const { ATTENTE, ETAT, MOTIFS } = C;
const env = siteEtNavigateur();
const t = pageParTest(env);

const CAMPS = ['blancs', 'noirs'];
// The engine's sentences for the side to play, as both people must read them.
const phraseAttendue = ({ camp, quoi, piece }) =>
  `Aux ${CAMPS[camp]} de ${quoi === ATTENTE.DONNER ? 'donner une pièce' : `placer la pièce ${piece}`}`;

async function commencer(page) {
  await page.click('text=Fichier');
  await page.click('text=Nouvelle Partie');
  await page.click('#deux-joueurs');
  await attendre(page, () => window.zerodovez.jeu.deuxPersonnes && window.zerodovez.jeu.nbDecisions === 0
    && !window.zerodovez.occupe(), null, 'une partie à deux');
}

// After each decision: one more decision, told; the turn named; the canvas (read at the desktop
// layout) as the record.
async function verifierApres(page, avant, annonce, toile) {
  await attendre(page, (n) => window.zerodovez.jeu.nbDecisions === n && !window.zerodovez.occupe(), avant.nbDecisions + 1,
    'la décision jouée');
  const jeu = await lireJeu(page);
  assert.equal(await page.locator('#annonce').textContent(), annonce);
  if (jeu.etat !== ETAT.FIN) {
    assert.equal(jeu.phrase, phraseAttendue(jeu.attente));
    assert.equal(await page.locator('#phrase').textContent(), jeu.phrase);
  }
  if (!toile) return jeu;
  const lue = await lireToile(page);
  assert.equal(lue.cases, jeu.cases);
  assert.deepEqual(lue.compteursJustes, [true, true]);
  assert.deepEqual(lue.contoursRouges, []);
  return jeu;
}

// A whole game: `donner(piece)` and `placer(colonne, retournee)` act as a person would.
async function jouerPartie(page, { donner, placer }, toile = true) {
  let jeu = await lireJeu(page);
  assert.equal(await page.locator('#phrase').textContent(), 'Aux blancs de donner une pièce');
  for (let n = 0; jeu.etat !== ETAT.FIN; ++n) {
    const camp = CAMPS[jeu.attente.camp].replace(/^./, (c) => c.toUpperCase());
    if (jeu.etat === ETAT.DONNER) {
      const reserve = [...Array(10).keys()].filter((q) => jeu.disponibles[q]);
      const piece = reserve[(n * 3) % reserve.length];
      await donner(piece, jeu);
      jeu = await verifierApres(page, jeu, `Les ${CAMPS[jeu.attente.camp]} donnent la pièce ${piece}.`, toile);
    } else {
      assert.equal(jeu.etat, ETAT.PLACER);
      const vides = [...Array(10).keys()].filter((c) => jeu.cases[4 * c] === '.');
      const colonne = vides[(n * 7) % vides.length];
      const retournee = n % 4 === 1;
      const piece = jeu.pieceAPlacer;
      await placer(colonne, retournee, jeu);
      jeu = await verifierApres(page, jeu,
        `Les ${CAMPS[jeu.attente.camp]} placent la pièce ${piece} en colonne ${colonne + 1}${retournee ? ", à l'envers" : ''}.`, toile);
      const posee = jeu.cases.slice(4 * colonne, 4 * colonne + 4);
      assert.equal(posee, retournee ? [...MOTIFS[piece]].reverse().join('') : MOTIFS[piece], `${camp} : pièce ${piece}`);
    }
  }
  // The end by colour, as the engine says it, agreeing with the chains.
  const [b, n] = jeu.chaines.map((c) => c.taille);
  const fin = b === n ? `Partie nulle (${b} à ${n})` : `Les ${b > n ? 'blancs' : 'noirs'} gagnent ${Math.max(b, n)} à ${Math.min(b, n)}`;
  assert.equal(jeu.phrase, fin);
  assert.equal(await page.locator('#texte-fin').textContent(), fin);
  assert.ok(await page.locator('#fin-partie').isVisible());
  return jeu;
}

test('une partie entière à deux, au doigt, sur un téléphone', { timeout: 90000 }, async () => {
  const { page, contexte, erreurs } = await ouvrirPage(env.navigateur, env.serveur.url,
    { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
  await page.locator('[role=menuitem]', { hasText: 'Fichier' }).tap();
  await page.locator('[role=menuitem]', { hasText: 'Nouvelle Partie' }).tap();
  await page.locator('#deux-joueurs').tap();
  await attendre(page, () => window.zerodovez.jeu.deuxPersonnes && !window.zerodovez.occupe(), null, 'une partie à deux');
  await jouerPartie(page, {
    async donner(piece) {
      await page.locator(`#reserve [data-index="${piece}"]`).tap();
      await attendreCalme(page);
      await page.locator('#donner').tap();
    },
    placer: (colonne, retournee) => poserAuDoigt(page, colonne, retournee ? 0.8 : 0.2),
  }, false);
  assert.equal(await page.evaluate(() => localStorage.getItem('zerodovez-statistiques')), null, 'nothing counted');
  // "Rejouer" starts another game between two people.
  await page.locator('#rejouer').tap();
  await attendre(page, () => window.zerodovez.jeu.deuxPersonnes && window.zerodovez.jeu.nbDecisions === 0, null, 'rejouer');
  assert.deepEqual(erreurs, []);
  await contexte.close();
});

test('une partie entière à deux, au clavier', { timeout: 90000 }, async () => {
  const { page } = t;
  await commencer(page);
  const focusSur = () => page.evaluate(() => {
    const e = document.activeElement;
    return e.closest('[role=grid]') ? `${e.closest('[role=grid]').id} ${e.dataset.index}` : e.id;
  });
  // Into a grid by Tab, then to a cell by arrows.
  async function aller(grille, index, ouvertes) {
    for (let n = 0; n < 6 && !(await focusSur()).startsWith(grille); ++n) await page.keyboard.press('Tab');
    await page.keyboard.press('Home');
    for (let k = 0; k < ouvertes.indexOf(index); ++k) await page.keyboard.press('ArrowRight');
    assert.equal(await focusSur(), `${grille} ${index}`);
  }
  await jouerPartie(page, {
    async donner(piece, jeu) {
      await aller('reserve', piece, [...Array(10).keys()].filter((q) => jeu.disponibles[q]));
      await page.keyboard.press('Space');
      await attendreCalme(page);
      await page.keyboard.press('Tab');
      assert.equal(await focusSur(), 'donner');
      await page.keyboard.press('Enter');
    },
    async placer(colonne, retournee, jeu) {
      await aller('plateau', colonne, [...Array(10).keys()].filter((c) => jeu.cases[4 * c] === '.'));
      await page.keyboard.press(retournee ? 'r' : 'Enter');
    },
  });
});

test('à deux : annuler reprend une décision, le conseil sert le camp qui joue', async () => {
  const { page } = t;
  await commencer(page);
  const lignes = [(await lireJeu(page)).ligne];
  // White gives 2, black places it in column 1 and gives 5.
  for (const agir of [
    () => page.locator('#reserve [data-index="2"]').click().then(() => attendreCalme(page)).then(() => page.locator('#donner').click()),
    () => page.locator('#plateau [data-index="0"]').click({ position: { x: 5, y: 5 } }),
    () => page.locator('#reserve [data-index="5"]').click().then(() => attendreCalme(page)).then(() => page.locator('#donner').click()),
  ]) {
    const n = (await lireJeu(page)).nbDecisions;
    await agir();
    await attendre(page, (k) => window.zerodovez.jeu.nbDecisions === k && !window.zerodovez.occupe(), n + 1, 'une décision');
    lignes.push((await lireJeu(page)).ligne);
  }
  assert.equal(lignes.at(-1), 'zerodovez 1 deux : >2 1>5');
  // Each undo takes back one decision, and says whose turn it is again.
  for (let k = lignes.length - 2; k >= 0; --k) {
    await page.keyboard.press('Control+z');
    await attendre(page, (l) => window.zerodovez.jeu.ligne === l && !window.zerodovez.occupe(), lignes[k], `annulé jusqu'à ${lignes[k]}`);
    const jeu = await lireJeu(page);
    assert.equal(await page.locator('#phrase').textContent(), phraseAttendue(jeu.attente));
    assert.deepEqual((await lireToile(page)).cases, jeu.cases);
  }
  // Redo plays them again, one at a time.
  await page.keyboard.press('Control+Shift+z');
  await attendre(page, (l) => window.zerodovez.jeu.ligne === l && !window.zerodovez.occupe(), lignes[1], 'refait');
  // Black, to place the piece 2: the hint names a column for that piece, and plays nothing.
  const avant = await lireJeu(page);
  assert.deepEqual(avant.attente, { camp: 1, quoi: ATTENTE.PLACER, piece: 2 });
  await page.keyboard.press('h');
  await attendre(page, () => /^Conseil : placer la pièce 2 en colonne \d+/.test(document.getElementById('avis').textContent), null,
    'le conseil des noirs');
  assert.equal((await lireJeu(page)).ligne, avant.ligne, 'the hint is never played');
});

// A whole game between two people holds eleven turns (the first gift, then every placement),
// one more than a game against the machine: the review judges them all, each for its side.
test('à deux : la revue d\'une partie entière juge ses onze tours', async () => {
  const { page } = t;
  const ligne = 'zerodovez 1 deux : >7 10R>8 5>1 9>5 7>3 1R>4 2R>2 8R>0 3>9 4>6 6';
  await page.evaluate((l) => { location.hash = `#partie=${encodeURIComponent(l)}`; }, ligne);
  await attendre(page, (e) => location.hash === '' && window.zerodovez.jeu.etat === e && !window.zerodovez.occupe(), ETAT.FIN,
    'la partie de l\'adresse');
  await page.click('#menus > .menu > [role=menuitem]:text-is("Partie")');
  await page.click('#revoir');
  await attendre(page, () => document.querySelectorAll('#revue-tours button').length > 0, null, 'la revue');
  const tours = await page.locator('#revue-tours button').allTextContents();
  assert.equal(tours.length, 11, tours.join('\n'));
  assert.match(tours[0], /^donner la pièce 7 : perdant de 1$/);
  assert.match(tours[1], /^placer la pièce 7 en colonne 10 à l'envers, puis donner la pièce 8 : nul ; mieux : .* \(gagnant de 1\) — le coup qui a changé l'issue$/);
  assert.match(tours[10], /^placer la pièce 6 en colonne 6 : perdant de 1$/);
  await page.click('#revue-fermer');
});
