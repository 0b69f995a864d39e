// The turn flow under pressure: a new game during the machine's turn, a double press of the
// give button, and a monkey of random clicks and menu commands with the record's invariants,
// and what the canvas shows of it, checked after each.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  C, POINTS, attendreCalme, attendreEtat, attendre, cliquer, generateur, lireJeu, lireToile, nouvellePartie,
  pageParTest, siteEtNavigateur,
} from './outils.mjs';

const { ETAT, MOTIFS } = C;
const env = siteEtNavigateur();
const t = pageParTest(env);
const bouton = () => t.page.locator('#donner');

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
  const toile = await lireToile(t.page);
  assert.deepEqual(toile.reserve, jeu.disponibles, 'la réserve dessinée');
  assert.equal(toile.cases, jeu.cases, 'le plateau dessiné');
  assert.deepEqual(toile.contoursRouges, [], 'aucune colonne ne reste marquée en rouge');
  assert.deepEqual(toile.compteursJustes, [true, true], 'les compteurs montrent les chaînes');
}

test('une nouvelle partie pendant le tour de la machine met fin à ce tour', async () => {
  for (const qui of ['humain', 'machine']) {
    await attendreEtat(t.page, ETAT.DONNER);
    await bouton().click();
    await attendre(t.page, () => window.zerodovez.vue.colonneClignotee >= 0, null, 'le clignotement commence');
    await nouvellePartie(t.page, qui);
    await t.page.waitForTimeout(1200);  // longer than what was left of the blink
    await attendreCalme(t.page);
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
    await nouvellePartie(t.page, 'humain');
  }
});

test('un double clic sur « Donner la pièce » ne donne qu\'un tour à la machine', async () => {
  await attendreEtat(t.page, ETAT.DONNER);
  await bouton().dblclick();
  await attendreEtat(t.page, ETAT.PLACER);
  await t.page.waitForTimeout(1200);
  const jeu = await lireJeu(t.page);
  assert.equal(jeu.etat, ETAT.PLACER);
  assert.equal(jeu.cases.replaceAll('.', '').length, 4, 'une seule pièce posée');
  await verifierInvariants();
});

test('un singe : clics au hasard et commandes, le jeu reste cohérent et passe par tout', async () => {
  const hasard = generateur(20261215);
  const vu = new Set();
  // Where each click lands, in window points; the pool and the board more often when they act.
  const zones = {
    reserve: () => [20 + hasard(400), 60 + hasard(152)],
    plateau: () => [20 + hasard(400), 306 + hasard(152)],
    ailleurs: () => [[hasard(20), 60 + hasard(400)], [440 + hasard(19), 60 + hasard(400)], [hasard(459), 470 + hasard(20)]][hasard(3)],
  };
  for (let k = 0; k < 200; ++k) {
    const avant = await lireJeu(t.page);
    vu.add(`état ${avant.etat}`);
    const de = hasard(100);
    if (de < 3) {
      const qui = hasard(2) ? 'machine' : 'humain';
      vu.add(`nouvelle partie, ${qui}`);
      await nouvellePartie(t.page, qui);
      await attendreCalme(t.page);
    } else if (de < 25) {
      if (avant.etat === ETAT.DONNER) {
        await bouton().click();
        vu.add('don');
      } else {
        await cliquer(t.page, ...POINTS.bouton);  // where the button stands when it shows
      }
      await attendreCalme(t.page);
    } else {
      const zone = de < 35 ? 'ailleurs' : avant.etat === ETAT.PLACER ? 'plateau' : de < 70 ? 'reserve' : 'plateau';
      await cliquer(t.page, ...zones[zone]());
      const apres = await lireJeu(t.page);
      if (zone === 'ailleurs') {
        vu.add('clic ailleurs');
        assert.deepEqual(apres, avant, 'un clic hors de la réserve et du plateau ne change rien');
      }
      if (apres.cases.replaceAll('.', '').length > avant.cases.replaceAll('.', '').length) vu.add('placement');
    }
    await verifierInvariants();
  }
  vu.add(`état ${(await lireJeu(t.page)).etat}`);
  for (const attendu of [`état ${ETAT.DONNER}`, `état ${ETAT.PLACER}`, `état ${ETAT.FIN}`, 'don', 'placement',
    'clic ailleurs', 'nouvelle partie, machine', 'nouvelle partie, humain'])
    assert.ok(vu.has(attendu), `le singe n'a pas vu : ${attendu} (vu : ${[...vu].join(' ; ')})`);
});
