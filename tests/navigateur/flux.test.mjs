// The turn flow under pressure: a new game during the machine's turn, a double press of the
// give button, and a monkey of random clicks and menu commands with the record's invariants
// checked after each.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { attendreEtat, cliquer, lireJeu, pageParTest, pixel, siteEtNavigateur } from './outils.mjs';

const ETAT = { DONNER: 1, PLACER: 2, REFLEXION: 3, FIN: 4 };
const MOTIFS = ['BBBB', 'BBBN', 'BBNN', 'BNNN', 'NBNB', 'BNNB', 'NBBN', 'BNBB', 'NBNN', 'NNNN'];
const BOUTON = [158 + 57, 252 + 12];

const env = siteEtNavigateur();
const t = pageParTest(env);

async function nouvellePartie(qui) {
  await t.page.click('text=Fichier');
  await t.page.click('text=Nouvelle Partie');
  await t.page.click(qui === 'machine' ? '#machine-commence' : '#vous-commencez');
}

// What must hold of the record at every rest, and what the canvas must show of it.
async function verifierInvariants() {
  const jeu = await lireJeu(t.page);
  const colonnes = [...Array(10).keys()].map((c) => jeu.cases.slice(4 * c, 4 * c + 4));
  const pleines = colonnes.filter((col) => !col.includes('.'));
  for (const col of colonnes) assert.ok(col === '....' || !col.includes('.'), `colonne ${col}`);
  const posees = pleines.map((col) => MOTIFS.findIndex((m) => m === col || [...m].reverse().join('') === col));
  assert.ok(posees.every((q) => q >= 0), 'chaque colonne pleine est une pièce');
  assert.equal(new Set(posees).size, posees.length, 'aucune pièce posée deux fois');
  for (const q of posees) assert.equal(jeu.disponibles[q], false, `la pièce ${q} est sortie de la réserve`);
  assert.equal(jeu.disponibles.filter(Boolean).length, 10 - posees.length);
  assert.equal(jeu.etat === ETAT.FIN, posees.length === 10);
  if (jeu.etat === ETAT.PLACER) assert.ok(jeu.disponibles[jeu.pieceAPlacer]);
  if (jeu.etat === ETAT.DONNER) assert.ok(jeu.disponibles[jeu.pieceChoisie]);
  // The canvas shows the pool and the board of the record.
  for (let q = 0; q < 10; ++q) {
    const [r, g, b] = await pixel(t.page, 20 + 40 * q + 19, 60 + 26);
    assert.equal(!(r === 239 && g === 239 && b === 239), jeu.disponibles[q], `réserve ${q}`);
  }
  for (let i = 0; i < 40; i += 4) {
    const [r, g, b] = await pixel(t.page, 20 + 10 * i + 19, 420 + 26);
    assert.equal(r === 239 && g === 239 && b === 239, jeu.cases[i] === '.', `colonne ${i / 4}`);
  }
}

test('une nouvelle partie pendant le tour de la machine met fin à ce tour', async () => {
  for (const qui of ['humain', 'machine']) {
    await attendreEtat(t.page, ETAT.DONNER);
    await cliquer(t.page, ...BOUTON);
    await t.page.waitForFunction(() => window.zerodovez.vue.colonneClignotee >= 0);  // the blink runs
    await nouvellePartie(qui);
    await t.page.waitForTimeout(1200);  // longer than what was left of the blink
    const jeu = await lireJeu(t.page);
    if (qui === 'humain') {
      assert.equal(jeu.etat, ETAT.DONNER);
      assert.equal(jeu.cases, '.'.repeat(40), 'le coup du tour interrompu n\'est pas joué');
      assert.equal(jeu.disponibles.filter(Boolean).length, 10);
    } else {
      assert.equal(jeu.etat, ETAT.PLACER, 'la machine a donné sa première pièce');
      assert.equal(jeu.cases, '.'.repeat(40));
    }
    await verifierInvariants();
    await nouvellePartie('humain');
  }
});

test('un double clic sur « Donner la pièce » ne donne qu\'un tour à la machine', async () => {
  await attendreEtat(t.page, ETAT.DONNER);
  const r = await t.page.locator('#client').boundingBox();
  await t.page.mouse.dblclick(r.x + BOUTON[0], r.y + BOUTON[1]);
  await attendreEtat(t.page, ETAT.PLACER);
  await t.page.waitForTimeout(1200);
  const jeu = await lireJeu(t.page);
  assert.equal(jeu.etat, ETAT.PLACER);
  assert.equal(jeu.cases.replaceAll('.', '').length, 4, 'une seule pièce posée');
  await verifierInvariants();
});

test('un singe : clics au hasard et commandes, le jeu reste cohérent', async () => {
  let graine = 20261215;
  const hasard = (n) => {
    graine = (graine * 1103515245 + 12345) % 2147483648;
    return graine % n;
  };
  for (let k = 0; k < 150; ++k) {
    const action = hasard(10);
    if (action === 0) await nouvellePartie(hasard(2) ? 'machine' : 'humain');
    else if (action === 1) await cliquer(t.page, ...BOUTON);
    else if (action < 5) await cliquer(t.page, 20 + hasard(400), 60 + hasard(160));  // the pool
    else if (action < 9) await cliquer(t.page, 20 + hasard(400), 300 + hasard(170));  // the board
    else await cliquer(t.page, hasard(459), hasard(490));
    if (hasard(3) === 0) {
      await t.page.waitForFunction(() => window.zerodovez.partie.etat() !== 3, null, { timeout: 20000 });
      await t.page.waitForFunction(() => window.zerodovez.vue.colonneClignotee < 0);
    }
    if ((await lireJeu(t.page)).etat !== ETAT.REFLEXION) await verifierInvariants();
  }
});
