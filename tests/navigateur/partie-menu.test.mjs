// The menus "Partie" and "Niveau de jeu" through the page: the level checked and kept, a whole
// game at "Parfait"; the game kept across reloads in every turn state (the same picture, and it
// plays on), damaged records set aside with a notice; undo, redo, hint, review and copy through
// the menus and the keys; the result told from the human's side; games opened from the address.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { C, POINTS, attendre, attendreCalme, attendreEtat, cliquer, lireJeu, lireToile, pageParTest, siteEtNavigateur } from './outils.mjs';

const { ETAT } = C;
const env = siteEtNavigateur();
const t = pageParTest(env);

const image = (page) => page.evaluate(() => document.getElementById('client').toDataURL());
const avis = (page) => page.locator('#avis').textContent();

async function recharger(page) {
  await page.reload();
  await attendre(page, () => window.zerodovez !== undefined, null, 'la page se recharge');
  await attendreCalme(page);
}

async function commander(page, menu, element) {
  await page.click(`#menus > .menu > [role=menuitem]:text-is("${menu}")`);
  await page.click(element);
  await attendreCalme(page);
}

// The human's turn by clicks: the first empty column, then the lowest piece given.
async function jouerUnTour(page) {
  let jeu = await lireJeu(page);
  if (jeu.etat === ETAT.PLACER) {
    await cliquer(page, ...POINTS.colonne([...Array(10).keys()].find((c) => jeu.cases[4 * c] === '.')));
    jeu = await lireJeu(page);
  }
  if (jeu.etat !== ETAT.DONNER) return;
  await cliquer(page, ...POINTS.piece(jeu.disponibles.indexOf(true)));
  await cliquer(page, ...POINTS.bouton);
  await attendre(page, () => [2, 4].includes(window.zerodovez.jeu.etat) && !window.zerodovez.occupe(), null, 'la machine joue');
}

async function ouvrirAdresse(page, ligne) {
  await page.evaluate((l) => { location.hash = `#partie=${encodeURIComponent(l)}`; }, ligne);
  await attendre(page, () => location.hash === '', null, 'l\'adresse est lue');
  await attendreCalme(page);
}

test('le niveau : coché, gardé après un rechargement, et une partie entière au niveau Parfait', { timeout: 120000 }, async () => {
  const { page } = t;
  await page.click('text=Niveau de jeu');
  assert.equal(await page.locator('#menu-niveaux').ariaSnapshot(), [
    '- menu "Niveau de jeu":',
    '  - menuitemradio "Facile"', '  - menuitemradio "Moyen"', '  - menuitemradio "Bon"',
    '  - menuitemradio "Fort" [checked]', '  - menuitemradio "Parfait"'].join('\n'));
  assert.deepEqual(await page.locator('#menus > [role=menuitem], #menus > .menu > [role=menuitem]').allTextContents(),
    ['Fichier', 'Partie', 'Niveau de jeu', 'Aide', 'à propos']);
  await page.click('#niveau-4');
  await recharger(page);
  assert.equal(await page.getAttribute('#niveau-4', 'aria-checked'), 'true');
  assert.equal((await lireJeu(page)).niveau, 4);
  // The check mark is drawn: the item's pixels differ checked and unchecked.
  await page.click('text=Niveau de jeu');
  const coche = await page.locator('#niveau-4').screenshot();
  await page.click('#niveau-3');
  await page.click('text=Niveau de jeu');
  assert.notDeepEqual(await page.locator('#niveau-4').screenshot(), coche);
  await page.click('#niveau-4');

  for (let n = 0; (await lireJeu(page)).etat !== ETAT.FIN; ++n) {
    assert.ok(n < 12, 'la partie finit');
    await jouerUnTour(page);
  }
  const jeu = await lireJeu(page);
  assert.match(jeu.ligne, / parfait : /);
  assert.ok(jeu.scoreFinal < 0, `la machine parfaite gagne : ${jeu.phraseResultat}`);
  await commander(page, 'Partie', '#statistiques-menu');
  assert.match(await page.locator('#statistiques tbody').ariaSnapshot(), /row "Parfait 0 0 1"/);
});

test('la partie gardée : le même dessin après un rechargement dans chaque état, puis la partie continue', { timeout: 90000 }, async () => {
  const { page } = t;
  const memeDessin = async (quoi) => {
    const avant = await image(page);
    const jeu = await lireJeu(page);
    await recharger(page);
    assert.equal((await lireJeu(page)).ligne, jeu.ligne, quoi);
    assert.ok(await image(page) === avant, `le même dessin : ${quoi}`);
  };
  await memeDessin('au début');
  await cliquer(page, ...POINTS.piece(3));
  await memeDessin('une pièce choisie');
  await cliquer(page, ...POINTS.bouton);
  await attendreEtat(page, ETAT.PLACER);
  const apresDon = await image(page);
  await memeDessin('une pièce à placer');
  await cliquer(page, ...POINTS.colonne(9, true));
  await memeDessin('placée, à donner');
  await jouerUnTour(page);
  assert.equal((await lireJeu(page)).etat, ETAT.PLACER, 'la partie continue');

  // Kept just after the gift, the machine's turn is taken up again: the same move.
  await page.evaluate(() => localStorage.setItem('zerodovez-partie',
    JSON.stringify({ version: 1, ligne: 'zerodovez 1 humain fort : >3', comptee: false, choisie: 3, fleche: false })));
  await recharger(page);
  assert.equal((await lireJeu(page)).etat, ETAT.PLACER);
  assert.ok(await image(page) === apresDon, 'le tour de la machine repris');

  // A finished game, its result counted once.
  await ouvrirAdresse(page, 'zerodovez 1 humain facile : >2 10R>5 1>4 2>9 9>6 8>3 3R>0 6>1 4R>7 7>8');
  await cliquer(page, ...POINTS.colonne(4));
  assert.equal((await lireJeu(page)).etat, ETAT.FIN);
  await memeDessin('la fin');
  await commander(page, 'Partie', '#statistiques-menu');
  assert.match(await page.locator('#statistiques tbody').ariaSnapshot(), /row "Facile 1 0 0"/);

  // Taken back to its start and played out again, it is the same game: still counted once.
  await page.click('#fermer-statistiques');
  for (const [touche, peut, sens] of [['Control+z', 'peutAnnuler', -1], ['Control+Shift+Z', 'peutRefaire', 1]]) {
    while ((await lireJeu(page))[peut]) {
      const avant = (await lireJeu(page)).nbDecisions;
      await page.keyboard.press(touche);
      await attendre(page, ([n, s]) => Math.sign(window.zerodovez.jeu.nbDecisions - n) === s, [avant, sens], touche);
    }
  }
  assert.equal((await lireJeu(page)).etat, ETAT.FIN);
  await commander(page, 'Partie', '#statistiques-menu');
  assert.match(await page.locator('#statistiques tbody').ariaSnapshot(), /row "Facile 1 0 0"/);
});

test('un enregistrement abîmé, d\'une autre version ou d\'un autre jeu : une nouvelle partie, et un avis', { timeout: 60000 }, async () => {
  const { page } = t;
  const cas = [
    ['illisible', '{"version": 1, "ligne": "zerod', /illisible/],
    ['sans partie', '{"version": 1}', /illisible/],
    ['autre version', JSON.stringify({ version: 9, ligne: 'zerodovez 1 humain fort : >3' }), /illisible/],
    ['autre jeu', JSON.stringify({ version: 1, ligne: 'dames 1 : 32-28' }), /pas une partie de Zerodovez/],
    ['coup illégal', JSON.stringify({ version: 1, ligne: 'zerodovez 1 humain fort : >3 5R>3' }), /tour 2/],
  ];
  for (const [quoi, valeur, raison] of cas) {
    await page.evaluate((v) => localStorage.setItem('zerodovez-partie', v), valeur);
    await recharger(page);
    const jeu = await lireJeu(page);
    assert.equal(jeu.cases, '.'.repeat(40), quoi);
    assert.equal(jeu.etat, ETAT.DONNER, quoi);
    assert.ok(await page.locator('#avis').isVisible(), quoi);
    assert.match(await avis(page), raison, quoi);
    assert.match(await avis(page), /une nouvelle partie commence\.$/, quoi);
  }
  await jouerUnTour(page);
  assert.ok(await page.locator('#avis').isHidden(), 'l\'avis s\'en va quand la partie avance');
});

test('annuler, refaire, conseil, revue et copie, par les menus et par les touches', { timeout: 90000 }, async () => {
  const { page, contexte } = t;
  await contexte.grantPermissions(['clipboard-read', 'clipboard-write']);
  assert.equal(await page.getAttribute('#annuler', 'aria-disabled'), 'true', 'rien à annuler au début');
  await jouerUnTour(page);
  const avantPlacement = await image(page);
  const ligneAvant = (await lireJeu(page)).ligne;
  await jouerUnTour(page);
  const apresTour = await image(page);
  const ligneApres = (await lireJeu(page)).ligne;

  for (const [annuler, refaire] of [
    [() => commander(page, 'Partie', '#annuler'), () => commander(page, 'Partie', '#refaire')],
    [() => page.keyboard.press('Control+z'), () => page.keyboard.press('Control+Shift+Z')],
  ]) {
    await annuler();
    await attendreCalme(page);
    assert.equal((await lireJeu(page)).ligne, ligneAvant);
    assert.ok(await image(page) === avantPlacement, 'annulé : le dessin d\'avant');
    assert.equal(await page.getAttribute('#refaire', 'aria-disabled'), 'false');
    await refaire();
    await attendreCalme(page);
    assert.equal((await lireJeu(page)).ligne, ligneApres);
    assert.ok(await image(page) === apresTour, 'refait : le dessin d\'après');
  }

  // The hint, shown and told, never played: a frame of green on the canvas.
  const verts = () => page.evaluate(() => {
    const toile = document.getElementById('client');
    const d = toile.getContext('2d').getImageData(0, 0, toile.width, toile.height).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i] < 30 && d[i + 1] > 130 && d[i + 1] < 170 && d[i + 2] > 40 && d[i + 2] < 80) ++n;
    return n;
  });
  assert.equal(await verts(), 0);
  for (const demander of [() => page.keyboard.press('h'), () => commander(page, 'Partie', '#conseil')]) {
    await demander();
    await attendre(page, () => /^Conseil/.test(document.getElementById('avis').textContent), null, 'le conseil');
    assert.match(await avis(page), /^Conseil : placer la pièce \d en colonne \d+( à l'envers)?, puis donner la pièce \d \((gagnant de \d+|nul|perdant de \d+)\)\.$/);
    assert.equal(await page.locator('#annonce').textContent(), await avis(page));
    assert.ok(await verts() > 50, 'le conseil se voit sur le plateau');
    assert.equal((await lireJeu(page)).ligne, ligneApres, 'jamais joué');
  }

  // The review: every turn judged, the positions stepped through, the game as it was after.
  await commander(page, 'Partie', '#revoir');
  await attendre(page, () => document.querySelectorAll('#revue-tours button').length === 2, null, 'la revue');
  assert.match(await page.locator('#revue-tours').textContent(), /donner la pièce \d : (gagnant de \d+|nul|perdant de \d+)/);
  await page.keyboard.press('Home');
  await attendre(page, () => document.getElementById('revue-etat').textContent.startsWith('Revue : position 0'), null, 'le début');
  assert.equal((await lireToile(page)).cases, '.'.repeat(40), 'le plateau vide au début');
  assert.deepEqual((await lireToile(page)).reserve, Array(10).fill(true), 'la réserve pleine au début');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  await attendre(page, () => document.getElementById('revue-etat').textContent.startsWith('Revue : position 2'), null, 'deux pas');
  assert.equal((await lireToile(page)).cases.replaceAll('.', '').length, 4, 'une pièce posée');
  assert.equal((await lireToile(page)).reserve.filter(Boolean).length, 9, 'une pièce sortie de la réserve');
  await page.keyboard.press('End');
  await attendre(page, () => / \(la partie telle qu'elle est\)$/.test(document.getElementById('revue-etat').textContent), null, 'la fin');
  assert.equal((await lireToile(page)).cases, (await lireJeu(page)).cases);
  await page.keyboard.press('Escape');
  assert.ok(await image(page) !== apresTour, 'le conseil se voit encore');
  assert.equal((await lireJeu(page)).ligne, ligneApres, 'la revue ne change rien');

  await commander(page, 'Partie', '#copier');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), ligneApres);
  assert.equal(await avis(page), `Partie copiée : ${ligneApres}`);
});

test('le résultat du côté du joueur, et Rejouer', { timeout: 60000 }, async () => {
  const { page } = t;
  for (const [ligne, phrase, premier] of [
    ['zerodovez 1 machine facile : >5 3>2 7>3 5>4 8>0 1>8 2>1 10>9 9>7 4>6 6', 'Vous avez gagné 18 à 5', 'machine'],
    ['zerodovez 1 humain parfait : >2 2>4 1>3 3R>6 4>1 5R>5 6>7 7R>8 8R>0 9>9 10', 'La machine a gagné 8 à 7', 'humain'],
  ]) {
    await ouvrirAdresse(page, ligne);
    assert.equal((await lireJeu(page)).ligne, ligne);
    assert.ok(await page.locator('#fin-partie').isVisible());
    assert.equal(await page.locator('#texte-fin').textContent(), phrase);
    assert.equal(await page.locator('#resultat').textContent(), phrase, 'dit dans la zone vivante');
    await page.locator('#rejouer').focus();
    await page.keyboard.press('Enter');
    await attendreEtat(page, premier === 'machine' ? ETAT.PLACER : ETAT.DONNER);
    assert.ok(await page.locator('#fin-partie').isHidden());
    // The keyboard goes on from the grid where the player acts first: the board when the
    // machine gives, the pieces when he does.
    await attendre(page, (grille) => document.activeElement.closest('[role=grid]')?.id === grille,
      premier === 'machine' ? 'plateau' : 'reserve', 'le clavier sur la grille où le joueur agit');
  }
});

test('une partie refusée depuis l\'adresse : la raison, et rien de perdu', async () => {
  const { page } = t;
  await jouerUnTour(page);
  const avant = await lireJeu(page);
  for (const [ligne, raison] of [
    ['zerodovez 1 humain fort : >3 5R>4 5>7', 'tour 3 (« 5>7 ») : la colonne 5 est pleine'],
    ['zerodovez 2 humain fort : >3', 'version « 2 » inconnue'],
    ['%E0%A4%A', 'ce n\'est pas une partie de Zerodovez'],
  ]) {
    await ouvrirAdresse(page, ligne);
    assert.ok((await avis(page)).startsWith(`Partie de l'adresse refusée : ${raison}`), await avis(page));
    assert.deepEqual(await lireJeu(page), avant);
  }
});

test('sans serveur de jeu, « Inviter un ami » est grisé et dit pourquoi ; le reste joue', async () => {
  const { page } = t;
  await attendre(page, () => document.getElementById('inviter').getAttribute('aria-disabled') === 'true'
    && document.querySelector('#inviter .pourquoi').textContent !== '', null, "l'élément grisé");
  await page.click('#menus > .menu > [role=menuitem]:text-is("Fichier")');
  await page.click('text=Jouer en ligne');
  const element = page.getByRole('menuitem', { name: /^Inviter un ami/ });
  assert.match(await element.getAttribute('aria-label') ?? await element.textContent(), /serveur de jeu/);
  const avant = (await lireJeu(page)).ligne;
  await element.click({ force: true });  // greyed, yet a person can still click it: he is told why
  await attendreCalme(page);
  assert.match(await avis(page), /^Jouer en ligne : indisponible/);
  assert.equal(await page.locator('#invitation').isVisible(), false, 'no invitation without a server');
  assert.equal((await lireJeu(page)).ligne, avant);
  await jouerUnTour(page);
  assert.ok((await lireJeu(page)).nbDecisions >= 2, 'the game against the machine plays on');
});
