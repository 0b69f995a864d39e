// Every failure told, nothing lost: each made on purpose (the engine's file not served, storage
// refused or full, the engine's thread closed or a call throwing in it, a line with a NUL, a
// hint then a link, statistics damaged) ends in a page that plays or an alert that says why,
// with no uncaught error and no wait without end.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { C, attendre, attendreCalme, attendreEtat, lireJeu, nouvellePartie, ouvrirPage, pageParTest, siteEtNavigateur } from './outils.mjs';

const { ETAT } = C;
const env = siteEtNavigateur();
const avis = (page) => page.locator('#avis').textContent();

// The page plays: a piece given, the machine answers with one to place.
async function joue(page) {
  await attendreEtat(page, ETAT.DONNER);
  await page.locator('#donner').click();
  await attendreEtat(page, ETAT.PLACER);
}

async function ouvrirAdresse(page, ligne) {
  await page.evaluate((l) => { location.hash = `#partie=${encodeURIComponent(l)}`; }, ligne);
  await attendre(page, () => location.hash === '', null, 'l\'adresse est lue');
  await attendreCalme(page);
}

const filDuMoteur = (page) => page.workers().find((w) => w.url().endsWith('travailleur.js'));

test('le moteur ne se charge pas : « Chargement… », puis une alerte avec « Réessayer », qui joue', { timeout: 60000 }, async () => {
  const contexte = await env.navigateur.newContext();
  const page = await contexte.newPage();
  const erreurs = [];
  page.on('pageerror', (e) => erreurs.push(String(e)));
  await page.route('**/*.wasm', (r) => r.abort());
  await page.goto(env.serveur.url);
  assert.equal(await page.locator('#chargement').textContent(), 'Chargement…');
  const alerte = page.getByRole('alert');
  await alerte.waitFor({ timeout: 15000 });
  assert.match(await page.locator('#texte-alerte').textContent(), /^Le moteur du jeu n'a pas pu se charger[^.]*\.$/);
  assert.ok(await page.locator('#chargement').isHidden(), 'le chargement ne se dit plus');
  await page.unroute('**/*.wasm');
  await alerte.getByRole('button', { name: 'Réessayer' }).click();
  await attendre(page, () => window.zerodovez !== undefined, null, 'la page se recharge');
  assert.ok(await page.locator('#chargement').isHidden());
  await joue(page);
  assert.deepEqual(erreurs, []);
  await contexte.close();
});

describe('le stockage', () => {
  // A localStorage whose every use throws, or whose writes throw as a full one does.
  const REFUSE = () => {
    for (const f of ['getItem', 'setItem', 'removeItem']) {
      Storage.prototype[f] = () => { throw new DOMException('refusé', 'SecurityError'); };
    }
  };
  const PLEIN = () => {
    Storage.prototype.setItem = () => { throw new DOMException('plein', 'QuotaExceededError'); };
  };
  for (const [quoi, script, pourquoi] of [['refusé', REFUSE, /^Le navigateur ne garde rien pour ce site/], ['plein', PLEIN, /^La mémoire du navigateur pour ce site est pleine/]]) {
    test(`${quoi} : la partie joue, un avis dit qu'elle ne sera pas gardée, et pourquoi, « Agrandir » et les numéros aussi`, { timeout: 60000 }, async () => {
      const { page, erreurs } = await ouvrirPage(env.navigateur, env.serveur.url);
      await page.context().addInitScript(script);
      await page.reload();
      await attendre(page, () => window.zerodovez !== undefined, null, 'la page se charge');
      await attendre(page, () => /cette partie ne sera pas gardée\.$/.test(document.getElementById('avis').textContent)
        && !document.getElementById('avis').hidden, null, 'l\'avis');
      assert.match(await avis(page), pourquoi);
      await page.click('#menus > .menu > [role=menuitem]:text-is("Partie")');
      await page.click('#numeros');
      assert.equal(await page.getAttribute('#numeros', 'aria-checked'), 'false', 'numbers off, as they were on');
      await page.click('#agrandir');
      await joue(page);
      assert.deepEqual(erreurs, []);
      await page.context().close();
    });
  }

  test('plein : le guide de la première visite ne se montre pas, sa fin ne pouvant être gardée', async () => {
    const contexte = await env.navigateur.newContext();
    await contexte.addInitScript(PLEIN);
    const page = await contexte.newPage();
    await page.goto(env.serveur.url);
    await attendre(page, () => window.zerodovez !== undefined, null, 'la page se charge');
    assert.equal(await page.evaluate(() => document.getElementById('guide').open), false);
    await contexte.close();
  });

  test('des statistiques hors des entiers sont remises à zéro, avec un avis', async () => {
    const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url);
    await page.evaluate(() => localStorage.setItem('zerodovez-statistiques',
      JSON.stringify({ version: 1, parNiveau: { Facile: { gagnees: -3, nulles: 1e300, perdues: 2 } } })));
    await page.click('#menus > .menu > [role=menuitem]:text-is("Partie")');
    await page.click('#statistiques-menu');
    const cases = await page.locator('#statistiques td').allTextContents();
    assert.ok(cases.length > 0 && cases.every((c) => c === '0'), cases.join(' '));
    assert.match(await avis(page), /statistiques gardées étaient illisibles/);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
});

describe('le fil du moteur', () => {
  const t = pageParTest(env);

  // A thread slow to take a choice: a piece tapped, then « Donner la pièce » at once, gives that
  // piece, not the one chosen before.
  test('un fil lent : la pièce choisie juste avant « Donner la pièce » est celle donnée', { timeout: 30000 }, async () => {
    const { page } = t;
    await page.evaluate(() => {
      const envoyer = Worker.prototype.postMessage;
      window.lacherChoix = [];
      Worker.prototype.postMessage = function poster(message, ...reste) {
        if (message?.appel === 'choisirPiece') window.lacherChoix.push(() => envoyer.call(this, message, ...reste));
        else envoyer.call(this, message, ...reste);
      };
    });
    const avant = await lireJeu(page);
    assert.notEqual(avant.pieceChoisie, 3);
    await page.locator('#reserve [data-index="3"]').click();
    await page.locator('#donner').click();
    await page.evaluate(() => window.lacherChoix.forEach((lacher) => lacher()));
    await attendreEtat(page, ETAT.PLACER);
    const apres = await lireJeu(page);
    assert.match(apres.ligne.slice(avant.ligne.length), /^ ?>3 /, `${avant.ligne} → ${apres.ligne}`);
  });

  // The thread dies with a piece chosen, as it is given: the fresh thread takes the game up and
  // plays the gift, which the machine answers.
  for (const [quoi, tuer] of [
    ['fermé de l\'intérieur', () => { setTimeout(() => self.close(), 0); }],
    ['un appel qui lève une erreur', () => { JSON.parse = function panne() { throw new Error('panne voulue'); }; }],
  ]) {
    test(`${quoi} : un fil neuf reprend la partie, qui joue`, { timeout: 60000 }, async () => {
      const { page } = t;
      await joue(page);
      await page.locator('#plateau [role=gridcell][aria-disabled=false]').first().click();
      await attendreEtat(page, ETAT.DONNER);
      await page.locator('#reserve [role=gridcell]:not([hidden])').nth(1).click();
      await attendreCalme(page);
      const avant = await lireJeu(page);
      await filDuMoteur(page).evaluate(tuer);
      await page.locator('#donner').click();
      await attendre(page, () => /votre décision est jouée\.$/.test(document.getElementById('avis').textContent), null,
        'l\'avis de reprise', 20000);
      await attendreEtat(page, ETAT.PLACER);
      const apres = await lireJeu(page);
      assert.ok(apres.ligne.startsWith(`${avant.ligne}>${avant.pieceChoisie}`), `${avant.ligne} → ${apres.ligne}`);
      assert.equal(apres.nbDecisions, avant.nbDecisions + 2, 'le don joué, et la réponse de la machine');
      assert.ok(await page.locator('#avis').isVisible(), 'l\'avis se voit');
    });
  }

  test('le fil meurt deux fois sur la même décision : elle est rendue au joueur, qui est prévenu', { timeout: 60000 }, async () => {
    const { page } = t;
    // Every thread from now on ends, silent, when it is sent a gift.
    await page.evaluate(() => {
      const envoyer = Worker.prototype.postMessage;
      Worker.prototype.postMessage = function poster(message, ...reste) {
        if (message?.appel === 'donner') this.terminate();
        else envoyer.call(this, message, ...reste);
      };
    });
    const avant = await lireJeu(page);
    await page.locator('#donner').click();
    await attendre(page, () => /deux fois sur votre dernière décision : jouez-la de nouveau\.$/.test(document.getElementById('avis').textContent),
      null, 'l\'avis', 30000);
    await attendreCalme(page);
    const apres = await lireJeu(page);
    assert.equal(apres.ligne, avant.ligne);
    assert.equal(apres.etat, ETAT.DONNER, 'au joueur de donner');
  });

  test('un appel hors de la liste : refusé par le fil, qui est remplacé', { timeout: 30000 }, async () => {
    const { page } = t;
    const avant = await lireJeu(page);
    await page.evaluate(() => { window.zerodovez.moteur.appeler('record'); });
    await attendre(page, () => /relancé/.test(document.getElementById('avis').textContent), null, 'l\'avis de reprise');
    await attendreCalme(page);
    assert.equal((await lireJeu(page)).ligne, avant.ligne);
    await joue(page);
  });
});

describe('ce qui n\'est pas une partie', () => {
  const t = pageParTest(env);

  // A line of 900,000 characters, and one whose only token is 3,000 digits: the notice quotes
  // them cut, with their length, on two lines at most, the pool playable under it; it stays
  // until a new game, which it does not outlive, nor does the notice of a restarted thread.
  for (const [quoi, ligne] of [
    ['900 000 caractères', `zerodovez 1 humain fort : >3 ${'5R'.repeat(450000)}`],
    ['un nombre de 3 000 chiffres', `zerodovez 1 humain fort : >${'9'.repeat(3000)}`],
  ]) {
    test(`une longue ligne refusée (${quoi}) : un avis court, la réserve jouable, parti avec « Nouvelle partie »`, { timeout: 60000 }, async () => {
      const { page } = t;
      await ouvrirAdresse(page, ligne);
      const texte = await avis(page);
      assert.match(texte, /^Partie de l'adresse refusée : .*\(\d[\d\u202f ]* caractères\)/u);
      assert.ok(texte.length <= 180, texte);
      const boite = await page.locator('#avis').boundingBox();
      const ligneDeTexte = await page.locator('#avis').evaluate((e) => parseFloat(getComputedStyle(e).lineHeight) || 13);
      assert.ok(boite.height <= 2 * ligneDeTexte + 6, `l'avis fait ${boite.height} px`);
      // Every piece of the pool is under no notice, and plays.
      for (const cellule of await page.locator('#reserve [role=gridcell]:not([hidden])').all()) {
        const r = await cellule.boundingBox();
        assert.ok(r.y + r.height <= boite.y || r.y >= boite.y + boite.height, 'la réserve hors de l\'avis');
      }
      // The refused line's game set aside first: a click while the page still sets up the new one
      // is not the pool's answer.
      await attendreCalme(page);
      await page.locator('#reserve [data-index="4"]').click();
      await attendre(page, () => window.zerodovez.jeu?.pieceChoisie === 4, null, 'la pièce 4 choisie');
      await nouvellePartie(page, 'humain');
      await attendreCalme(page);
      assert.ok(await page.locator('#avis').isHidden(), 'l\'avis parti avec la nouvelle partie');
    });
  }

  test('l\'avis d\'un fil relancé ne survit pas à « Nouvelle partie »', { timeout: 60000 }, async () => {
    const { page } = t;
    await page.evaluate(() => { window.zerodovez.moteur.appeler('record'); });
    await attendre(page, () => /relancé/.test(document.getElementById('avis').textContent), null, 'l\'avis de reprise');
    await attendreCalme(page);
    await nouvellePartie(page, 'humain');
    await attendreCalme(page);
    assert.ok(await page.locator('#avis').isHidden());
  });

  test('une ligne avec un NUL est refusée, avec la raison, et la partie en cours reste', async () => {
    const { page } = t;
    await joue(page);
    const avant = await lireJeu(page);
    await page.evaluate(() => { location.hash = '#partie=zerodovez%201%20humain%20fort%20%3A%20%3E3%00%205%3E4'; });
    await attendre(page, () => location.hash === '', null, 'l\'adresse est lue');
    await attendreCalme(page);
    assert.equal(await avis(page), 'Partie de l\'adresse refusée : caractère de contrôle U+0000 en position 29.');
    assert.deepEqual(await lireJeu(page), avant);
  });

  test('un conseil, puis une partie de l\'adresse : le conseil s\'en va, de l\'écran et de la zone vivante', async () => {
    const { page } = t;
    const debut = (await lireJeu(page)).ligne;
    await joue(page);
    await page.keyboard.press('h');
    await attendre(page, () => /^Conseil/.test(document.getElementById('avis').textContent), null, 'le conseil');
    assert.match(await page.locator('#annonce').textContent(), /^Conseil/);
    await ouvrirAdresse(page, debut);
    assert.equal((await lireJeu(page)).ligne, debut);
    assert.ok(await page.locator('#avis').isHidden());
    assert.doesNotMatch(await page.locator('#annonce').textContent(), /Conseil/);
    assert.equal(await page.evaluate(() => window.zerodovez.vue.conseil), null);
  });
});
