// "Partie" › "Problème du jour" through the page, the page's clock set to chosen days: the
// problem of the date on the board with its goal, one failed and two solved (the solutions and
// the goals asked here of the same engine under node), the days solved and the streak after a
// reload, a day answered said so and its later answer not counted, the game under way taken up again on leaving; storage refused: the problem still
// plays, with one notice.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import { C, POINTS, attendre, attendreCalme, cliquer, lireJeu, lireToile, moteurSousNode, pageParTest,
  siteEtNavigateur } from './outils.mjs';

const { NB_COLONNES, NB_PIECES, SIEGE } = C;
const env = siteEtNavigateur();
const t = pageParTest(env);
let moteur;

before(async () => { moteur = await moteurSousNode(); });

// The problem of a date as the engine sets it up: its goal, its board, and its solution (found by
// judging any answer).
function probleme(date) {
  const numero = moteur.problemeDuJour(...date.split('-').map(Number));
  const debut = moteur.poserProbleme(numero);
  const { cases, attente } = moteur.instantane();
  const but = moteur.enonceProbleme(numero);
  const libre = (q) => moteur.disponible(q) && q !== attente.piece;
  if (attente.piece >= 0) moteur.placerCamp(attente.camp, [...Array(NB_COLONNES).keys()].find((c) => cases[4 * c] === '.'), false);
  moteur.donner(attente.camp, [...Array(NB_PIECES).keys()].find(libre));
  const { solution } = moteur.jugerProbleme(debut);
  return { but, cases, solution, autreColonne: [...Array(NB_COLONNES).keys()].find((c) => cases[4 * c] === '.' && c !== solution.colonne),
    autreDon: [...Array(NB_PIECES).keys()].find((q) => libre(q) && q !== solution.donnee) };
}

async function ouvrirProbleme(page) {
  await page.click('#menus > .menu > [role=menuitem]:text-is("Partie")');
  await page.click('#probleme-du-jour');
  await attendre(page, () => document.getElementById('probleme').open && document.getElementById('enonce-probleme').textContent,
    null, 'le problème', 60000);
}

// Plays a placement (when there is one) and a gift by clicks, then waits for the verdict.
async function repondre(page, { colonne, retournee, donnee }) {
  await page.click('#jouer-probleme');
  if (colonne >= 0) await cliquer(page, ...POINTS.colonne(colonne, retournee));
  await cliquer(page, ...POINTS.piece(donnee));
  await cliquer(page, ...POINTS.bouton);
  await attendre(page, () => !document.getElementById('jugement-probleme').hidden && document.getElementById('probleme').open,
    null, 'le verdict', 60000);
  return page.locator('#probleme').innerText();
}

const texteCoup = ({ colonne, retournee, donnee, piece }) => [colonne >= 0 ? `placer la pièce ${piece} en colonne ${colonne + 1}${retournee ? " à l'envers" : ''}` : '',
  `donner la pièce ${donnee}`].filter((x) => x).join(', puis ');

test('un problème échoué, deux résolus, la série après un rechargement, et la partie reprise en sortant', { timeout: 300000 }, async () => {
  const { page } = t;
  const partie = (await lireJeu(page)).ligne;
  const jours = [
    // [date, the day's answer: solved or not, then what the days read]
    ['2026-12-14', false, 'Jours résolus : 0 ; série : 0 jour de suite.'],
    ['2026-12-15', true, 'Jours résolus : 1 ; série : 1 jour de suite.'],
    ['2026-12-16', true, 'Jours résolus : 2 ; série : 2 jours de suite.'],
  ];
  for (const [date, juste, lu] of jours) {
    await page.clock.setFixedTime(new Date(`${date}T10:00:00`));
    if (date === '2026-12-16') {
      await page.reload();
      await attendre(page, () => window.zerodovez !== undefined, null, 'la page se recharge');
      await attendreCalme(page);
    }
    const p = probleme(date);
    await ouvrirProbleme(page);
    const jour = new Date(`${date}T12:00:00Z`).toLocaleDateString('fr-FR', { day: 'numeric', month: 'long', year: 'numeric', timeZone: 'UTC' });
    assert.equal(await page.locator('#enonce-probleme').textContent(), `Problème du ${jour} : ${p.but}.`);
    const jeu = await lireJeu(page);
    assert.deepEqual(jeu.sieges, [SIEGE.ICI, SIEGE.ICI], date);
    assert.equal((await lireToile(page)).cases, p.cases, `${date} : la position sur la toile`);
    const reponse = juste ? p.solution : { ...p.solution, ...(p.solution.colonne >= 0 ? { colonne: p.autreColonne } : { donnee: p.autreDon }) };
    const verdict = await repondre(page, reponse);
    assert.match(verdict, juste ? /Bravo : c'est la solution\./ : /Ce n'est pas la solution : /, date);
    assert.ok(verdict.includes(`Solution : ${texteCoup(p.solution)} (${p.solution.verdict})`), `${date} : ${verdict}`);
    assert.ok(verdict.includes(lu), `${date} : ${verdict}`);
    await page.click('#quitter-probleme');
    await attendreCalme(page);
    assert.equal((await lireJeu(page)).ligne, partie, `${date} : la partie reprise`);
    if (juste) continue;
    // Solved later the same day, a day keeps its first result, and says so, after a reload too.
    await page.reload();
    await attendre(page, () => window.zerodovez !== undefined, null, 'la page se recharge');
    await attendreCalme(page);
    await ouvrirProbleme(page);
    assert.equal(await page.textContent('#jouer-probleme'), 'Rejouer, sans compter');
    assert.match(await page.textContent('#jours-probleme'), /Déjà répondu ce jour : manqué ; une autre réponse ne compte plus\.$/);
    const encore = await repondre(page, p.solution);
    assert.match(encore, /Bravo : c'est la solution\. Ce jour reste manqué : seule la première réponse compte\./);
    assert.ok(encore.includes(lu), `${date}, une seconde fois : ${encore}`);
    await page.click('#quitter-probleme');
    await attendreCalme(page);
    assert.equal((await lireJeu(page)).ligne, partie, `${date} : la partie reprise`);
  }
  assert.deepEqual(JSON.parse(await page.evaluate(() => localStorage.getItem('zerodovez-problemes'))).jours,
    { '2026-12-14': false, '2026-12-15': true, '2026-12-16': true });
  // The game kept is still the one under way, which plays on.
  await page.reload();
  await attendre(page, () => window.zerodovez !== undefined, null, 'la page se recharge');
  await attendreCalme(page);
  assert.equal((await lireJeu(page)).ligne, partie);
});

test("le stockage refusé : le problème se joue, jugé, avec un seul avis et sans erreur", { timeout: 120000 }, async () => {
  const contexte = await env.navigateur.newContext();
  await contexte.addInitScript(() => {
    Storage.prototype.setItem = () => { throw new DOMException('refusé', 'QuotaExceededError'); };
  });
  const page = await contexte.newPage();
  const erreurs = [];
  page.on('pageerror', (e) => erreurs.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error' && !/salons\/etat/.test(m.location().url)) erreurs.push(m.text()); });
  await page.goto(env.serveur.url);
  await attendre(page, () => window.zerodovez !== undefined, null, 'la page se charge');
  await attendreCalme(page);
  await page.clock.setFixedTime(new Date('2026-12-15T10:00:00'));
  const p = probleme('2026-12-15');
  await ouvrirProbleme(page);
  const verdict = await repondre(page, p.solution);
  assert.match(verdict, /Bravo/);
  assert.match(verdict, /Jours résolus : 1 ; série : 1 jour de suite\./, 'le jour compte pour cette visite');
  assert.equal(await page.locator('#avis').textContent(), 'Le navigateur ne garde rien pour ce site : les problèmes résolus ne seront pas gardés.');
  assert.deepEqual(erreurs, []);
  await contexte.close();
});

test('des jours gardés abîmés ou d\'une autre version : laissés de côté, le jour répondu gardé avec les autres', { timeout: 120000 }, async () => {
  const { page } = t;
  await page.clock.setFixedTime(new Date('2026-12-15T10:00:00'));
  const p = probleme('2026-12-15');
  const cas = [
    // [what, the record kept, the days read before answering, the days kept after]
    ['illisible', '{"version": 1, "jours": {"2026-12-1', 'Jours résolus : 0', {}],
    ['autre version', JSON.stringify({ version: 9, jours: { '2026-12-14': true } }), 'Jours résolus : 0', {}],
    ['entrées fausses', JSON.stringify({ version: 1, jours: { '2026-12-14': 'oui', hier: true, '2026-12-13': true } }),
      'Jours résolus : 1 ; série : 0 jour de suite.', { '2026-12-13': true }],
  ];
  for (const [quoi, valeur, avant, gardes] of cas) {
    await page.evaluate((v) => localStorage.setItem('zerodovez-problemes', v), valeur);
    await ouvrirProbleme(page);
    assert.ok((await page.locator('#jours-probleme').textContent()).startsWith(avant), quoi);
    assert.match(await repondre(page, p.solution), /Bravo/, quoi);
    assert.deepEqual(JSON.parse(await page.evaluate(() => localStorage.getItem('zerodovez-problemes'))).jours,
      { ...gardes, '2026-12-15': true }, quoi);
    await page.click('#quitter-probleme');
    await attendreCalme(page);
  }
});
