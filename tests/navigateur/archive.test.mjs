// The finished online games the server keeps, through the real game server: two browser contexts
// play a short game to its end (a resignation), each offered its permanent link; a third context
// opens it and finds the game's review with the analysis on, its players and result as text; the
// host's "Mes parties" lists it after a reload and "Oublier mes parties" empties it, on the server
// too; an unknown link and a browser offline told what to do, in French.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { abandonner, attendre, attendreCalme, ouvrirPage, serveurDeJeuEtNavigateur } from './outils.mjs';

const env = serveurDeJeuEtNavigateur();
const contextes = [];
after(() => Promise.all(contextes.map((c) => c.close())));

// A person in a context of his own: his own storage, so his own player key.
async function personne(ancre = '') {
  const p = await ouvrirPage(env.navigateur, env.serveur.url + ancre);
  contextes.push(p.contexte);
  return p;
}

const texte = (page, selecteur) => page.locator(selecteur).textContent();
const visible = (page, selecteur) => page.locator(selecteur).isVisible();

async function ouvrirMesParties(page) {
  await page.click('text=Fichier');
  await page.click('text=Jouer en ligne');
  await page.click('#mes-parties-menu');
  await attendre(page, () => !/^Recherche/.test(document.getElementById('etat-mes-parties').textContent), null, 'la liste de mes parties');
}

// The root's hooks (the server, the browser) first, then the game this file's tests look back on.
describe('une partie en ligne finie, gardée', () => {
  let hote;
  let ami;
  let lien;
  before(async () => {
    hote = await personne();
    await hote.page.click('text=Fichier');
    await hote.page.click('text=Jouer en ligne');
    await hote.page.click('#inviter');
    await hote.page.click('#creer-salon');
    await attendre(hote.page, () => !document.getElementById('lien-salon').hidden, null, 'le lien de la partie');
    ami = await personne(new URL(await hote.page.inputValue('#adresse-salon')).hash);
    await attendre(ami.page, () => window.zerodovez.campEnLigne() === 1 && !window.zerodovez.occupe(), null, 'l\'ami assis');
    // White gives a piece; black resigns.
    await hote.page.locator('#reserve [data-index="3"]').click();
    await attendreCalme(hote.page);
    await hote.page.locator('#donner').click();
    await attendre(ami.page, () => window.zerodovez.jeu.nbDecisions === 1 && !window.zerodovez.occupe(), null, 'la pièce donnée');
    await abandonner(ami.page);
    for (const { page } of [hote, ami]) {
      await attendre(page, () => !document.getElementById('lien-archive').hidden, null, 'le lien permanent offert à la fin');
    }
    lien = await hote.page.getAttribute('#lien-archive', 'href');
    assert.match(lien, /^http:\/\/127\.0\.0\.1:\d+\/#archive=[A-Za-z0-9_-]{22}$/);
    assert.equal(await ami.page.getAttribute('#lien-archive', 'href'), lien);
    assert.equal(await texte(hote.page, '#lien-archive'), 'Lien permanent de cette partie');
  });

  test('le lien permanent ouvert ailleurs : la revue de la partie, l\'analyse active, les joueurs et le résultat en texte', async () => {
    const { page, erreurs } = await personne(new URL(lien).hash);
    await attendre(page, () => document.getElementById('revue').open && /position 1 sur 1/.test(document.getElementById('revue-etat').textContent),
      null, 'la revue ouverte sur la partie gardée');
    assert.equal((await page.evaluate(() => window.zerodovez.jeu)).ligne, 'zerodovez 1 deux : >3 abandon-noirs');
    assert.equal(await page.getAttribute('#analyse', 'aria-checked'), 'true');
    assert.match(await texte(page, '#revue-partie'),
      /^Partie en ligne du \d+ \S+ \d{4} à \d\d:\d\d \(Sans pendule\)\. Blancs : Anonyme \d+ ; noirs : Anonyme \d+\. Les noirs abandonnent : les blancs gagnent\.$/);
    assert.equal(await visible(page, '#revue-partie'), true);
    assert.equal(await page.evaluate(() => location.hash), '', "l'adresse oublie la partie, comme #partie=");
    // The positions before the end are marked: the first, white to give, badges on every piece.
    await page.keyboard.press('Home');
    await attendre(page, () => /^Analyse/.test(document.getElementById('revue-analyse').textContent), null, "l'analyse de la position 0");
    assert.match(await texte(page, '#revue-analyse'), /^Analyse pour les blancs, qui donnent : pièce 0, (gagnant|nul|perdant)/);
    assert.deepEqual(erreurs, []);
  });

  test('« Mes parties » après un rechargement : la partie listée, puis « Oublier mes parties » la retire, ici et sur le serveur', async () => {
    await hote.page.reload();
    await attendre(hote.page, () => window.zerodovez !== undefined, null, 'la page rechargée');
    await ouvrirMesParties(hote.page);
    assert.equal(await texte(hote.page, '#etat-mes-parties'), '1 partie en ligne, la plus récente d\'abord : chacune s\'ouvre dans sa revue.');
    const parties = hote.page.locator('#liste-mes-parties a');
    assert.equal(await parties.count(), 1);
    assert.match(await parties.first().textContent(),
      /, contre Anonyme \d+, vous aviez les blancs : Les noirs abandonnent : les blancs gagnent$/);
    assert.equal(await parties.first().getAttribute('href'), lien);
    // From the keyboard: the dialog's first control has the focus; Escape closes it.
    assert.equal(await hote.page.evaluate(() => document.getElementById('mes-parties').contains(document.activeElement)), true);
    await hote.page.click('#oublier-parties');
    await attendre(hote.page, () => /oubliées/.test(document.getElementById('etat-mes-parties').textContent), null, "l'oubli dit");
    assert.equal(await texte(hote.page, '#etat-mes-parties'), 'Vos parties sont oubliées, ici et sur le serveur.');
    assert.equal(await parties.count(), 0);
    await hote.page.keyboard.press('Escape');
    assert.equal(await hote.page.evaluate(() => document.getElementById('mes-parties').open), false);
    await ouvrirMesParties(hote.page);
    assert.match(await texte(hote.page, '#etat-mes-parties'), /^Aucune partie en ligne finie dans ce navigateur/);
    // The other player's list keeps it: forgetting is each browser's own.
    await ouvrirMesParties(ami.page);
    assert.equal(await ami.page.locator('#liste-mes-parties a').count(), 1);
    assert.match(await ami.page.locator('#liste-mes-parties a').textContent(), /vous aviez les noirs/);
    for (const p of [hote, ami]) assert.deepEqual(p.erreurs, []);
  });

  test('un lien inconnu et une page hors connexion : dits en français, avec quoi faire', async () => {
    const { page, contexte, erreurs } = await personne('#archive=AAAAAAAAAAAAAAAAAAAAAA');
    await attendre(page, () => /n'est pas gardée ici/.test(document.getElementById('avis').textContent), null, 'le lien inconnu dit');
    assert.match(await texte(page, '#avis'), /vérifiez son lien/);
    assert.equal(await page.evaluate(() => document.getElementById('revue').open), false);
    // The browser's own line for the 404 answer is the only console error.
    assert.deepEqual(erreurs.filter((e) => !/status of 404/.test(e)), []);
    erreurs.length = 0;
    await contexte.setOffline(true);
    await ouvrirMesParties(page);
    assert.match(await texte(page, '#etat-mes-parties'), /^Vous êtes hors connexion : .*reviendront avec la connexion/);
    assert.deepEqual(erreurs.filter((e) => !/ERR_INTERNET_DISCONNECTED/.test(e)), []);
  });
});
