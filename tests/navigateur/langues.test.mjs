// The page in the player's language: in English and in French as the browser asks (menus, a
// whole game against the computer to its result, the live region, a hint, the guide), the
// "Langue" menu's choice kept after a reload; and a pseudo-language, every text 40 % longer, at
// every phone size: nothing out of the screen, nothing cut; and an online game between a French
// page and an English one, each reading the server's news in its own language.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import {
  C, POINTS, attendre, attendreCalme, attendreEtat, cliquer, lireJeu, ouvrirPage, servirAvecServeur, servirEnComptant, site,
  siteEtNavigateur,
} from './outils.mjs';

const { ATTENTE, ETAT } = C;
const env = siteEtNavigateur();
const racine = join(import.meta.dirname, '..', '..');
const { lirePo, CONTEXTE } = await import(pathToFileURL(join(racine, 'web', 'site', 'catalogues.mjs')).href);

const tetes = (page) => page.locator('#menus > [role=menuitem], #menus > .menu > [role=menuitem]').allTextContents();

// Plays against the computer to the end, taking the first piece and the first empty column each time.
async function jouerJusquALaFin(page) {
  for (;;) {
    const jeu = await lireJeu(page);
    if (jeu.etat === ETAT.FIN) return;
    if (jeu.etat === ETAT.PLACER) await cliquer(page, ...POINTS.colonne([...Array(10).keys()].find((c) => jeu.cases[4 * c] === '.')));
    else {
      await cliquer(page, ...POINTS.piece(jeu.disponibles.indexOf(true)));
      await page.locator('#donner').click();
      await attendre(page, () => [2, 4].includes(window.zerodovez.jeu.etat) && !window.zerodovez.occupe(), null, 'la machine joue');
    }
  }
}

const LANGUES = {
  'en-US': {
    lang: 'en', menus: ['File', 'Game', 'Level', 'Help', 'About'],
    annonce: /^The computer places piece \d in column \d+, from the top (white|black), (white|black), (white|black), (white|black)(, and gives you piece \d)?\.$/u,
    scores: /^White \(you\): \d+, Black \(computer\): \d+$/u,
    conseil: /^Hint: (place piece \d in column \d+( upside down)?, then )?give piece \d \(.+\)\.$/u,
    guide: 'Giving a piece (1 of 4)',
    donner: 'Give the piece',
  },
  'fr-FR': {
    lang: 'fr', menus: ['Fichier', 'Partie', 'Niveau de jeu', 'Aide', 'à propos'],
    annonce: /^La machine place la pièce \d en colonne \d+, de haut en bas (blanc|noir), (blanc|noir), (blanc|noir), (blanc|noir)(, et vous donne la pièce \d)?\.$/u,
    scores: /^Blancs \(vous\) : \d+, noirs \(machine\) : \d+$/u,
    conseil: /^Conseil : (placer la pièce \d en colonne \d+( à l'envers)?, puis )?donner la pièce \d \(.+\)\.$/u,
    guide: 'Donner une pièce (1 sur 4)',
    donner: 'Donner la pièce',
  },
};

for (const [locale, attendu] of Object.entries(LANGUES)) {
  test(`la page en ${locale} : menus, partie entière, région vivante, conseil, guide`, { timeout: 120000 }, async () => {
    const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url, { locale });
    assert.equal(await page.evaluate(() => document.documentElement.lang), attendu.lang);
    assert.deepEqual(await tetes(page), attendu.menus);
    assert.equal(await page.locator('#donner').textContent(), attendu.donner);

    await page.locator('#menus > .menu > [role=menuitem]').nth(1).click();
    await page.locator('#conseil').click();
    // Past a second, the solve's progress shows before the hint.
    await attendre(page, (m) => new RegExp(m, 'u').test(document.getElementById('avis').textContent), attendu.conseil.source, 'le conseil');

    await page.locator('#donner').click();
    await attendreEtat(page, ETAT.PLACER);
    assert.match(await page.locator('#annonce').textContent(), attendu.annonce);
    assert.match(await page.locator('#scores').textContent(), attendu.scores);
    await jouerJusquALaFin(page);
    await attendre(page, () => !document.getElementById('fin-partie').hidden, null, 'le résultat');
    assert.notEqual((await page.locator('#texte-fin').textContent()).trim(), '');

    await page.locator('#menus > .menu > [role=menuitem]').nth(1).click();
    await page.locator('#apprendre').click();
    await attendre(page, () => document.getElementById('guide').open, null, 'le guide');
    assert.equal(await page.locator('#guide-titre').textContent(), attendu.guide);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
}

test('« Langue » : le choix gardé après un rechargement, puis « Selon le navigateur »', { timeout: 60000 }, async () => {
  const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url, { locale: 'fr-FR' });
  const choisir = async (id) => {
    await page.locator('#menus > .menu > [role=menuitem]').first().click();
    await page.locator('[aria-label=Langue], [aria-label=Language]').locator('xpath=..').locator('> [role=menuitem]').click();
    await Promise.all([page.waitForEvent('load'), page.locator(`#${id}`).click()]);
    await attendre(page, () => window.zerodovez !== undefined, null, 'la page se recharge');
    await attendreCalme(page);
  };
  assert.deepEqual(await page.locator('#menu-langues [role=menuitemradio]').allTextContents(),
    ['Français', 'English', 'Selon le navigateur']);
  await choisir('langue-en');
  assert.deepEqual(await tetes(page), LANGUES['en-US'].menus);
  await page.reload();
  await attendre(page, () => window.zerodovez !== undefined, null, 'la page se recharge');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  assert.equal(await page.locator('#langue-en').getAttribute('aria-checked'), 'true');
  assert.equal(await page.locator('#langue-navigateur').textContent(), 'As the browser says');
  await choisir('langue-navigateur');
  assert.deepEqual(await tetes(page), LANGUES['fr-FR'].menus);
  assert.deepEqual(erreurs, []);
  await contexte.close();
});

// Every message of the template, 40 % longer, accented, its {values} kept.
const ACCENTS = { a: 'á', e: 'é', i: 'í', o: 'ó', u: 'ú', c: 'ç', n: 'ñ', A: 'Å', E: 'É', O: 'Ö' };
function pseudo(texte) {
  const accentue = texte.replace(/\{\w+\}|./gu, (m) => ACCENTS[m] ?? m);
  return `${accentue}${'~'.repeat(Math.ceil(0.4 * [...texte].length))}`;
}

describe('une pseudo-langue, chaque texte 40 % plus long, sur chaque téléphone', () => {
  const dossier = mkdtempSync(join(tmpdir(), 'zerodovez-pseudo-'));
  const copie = join(dossier, 'site');
  cpSync(site, copie, { recursive: true });
  const messages = {};
  for (const e of lirePo(readFileSync(join(racine, 'po', 'zerodovez.pot'), 'utf8'))) {
    if (e.id === '') continue;
    const cle = e.contexte === undefined ? e.id : `${e.contexte}${CONTEXTE}${e.id}`;
    messages[cle] = e.pluriel === undefined ? pseudo(e.id) : [pseudo(e.id), pseudo(e.pluriel)];
  }
  writeFileSync(join(copie, 'langues', 'xx.json'), JSON.stringify({ langue: 'xx', formes: 2, regle: ['!=', 'n', 1], messages }));
  writeFileSync(join(copie, 'langue', 'disponibles.js'), 'export const DISPONIBLES = ["en", "xx"];\n');
  let serveur;
  after(() => {
    serveur?.arreter();
    rmSync(dossier, { recursive: true, force: true });
  });

  const doigt = (l, h) => ({ viewport: { width: l, height: h }, hasTouch: true, isMobile: true, deviceScaleFactor: 2, locale: 'xx' });
  for (const [l, h] of [[320, 640], [360, 740], [390, 844], [640, 320], [740, 360], [844, 390]]) {
    test(`${l} × ${h}`, { timeout: 60000 }, async () => {
      serveur ??= await servirEnComptant(copie);
      const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, serveur.url, doigt(l, h));
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'xx');
      // What shows: each text within the screen, and none cut (its content wider than its box).
      const horsEcranOuCoupes = () => page.evaluate(([l, h]) => [...document.querySelectorAll('#barre-menus *, #jeu *, dialog[open] *')]
        .filter((e) => e.checkVisibility() && e.children.length === 0 && e.textContent.trim() && e.tagName !== 'CANVAS'
          && !e.closest('.pour-lecteur'))
        .filter((e) => {
          const b = e.getBoundingClientRect();
          return b.left < 0 || b.top < 0 || b.right > l + 0.5 || b.bottom > h + 0.5 || e.scrollWidth > e.clientWidth + 1;
        })
        .map((e) => `${e.id || e.tagName} « ${e.textContent.trim().slice(0, 40)} »`), [l, h]);
      assert.deepEqual(await horsEcranOuCoupes(), []);
      for (const k of [0, 1]) {
        await page.locator('#menus > .menu > [role=menuitem]').nth(k).tap();
        assert.deepEqual(await horsEcranOuCoupes(), [], `menu ${k}`);
        await page.locator('#menus > .menu > [role=menuitem]').nth(k).tap();
      }
      await page.locator('#donner').tap();
      await attendreEtat(page, ETAT.PLACER);
      assert.deepEqual(await horsEcranOuCoupes(), []);
      assert.deepEqual(erreurs, []);
      await contexte.close();
    });
  }
});

describe('une partie en ligne entre une page française et une page anglaise', () => {
  let serveur;
  after(() => serveur?.arreter());
  const attendreAvis = (page, motif, quoi) => attendre(page, (m) => new RegExp(m, 'u').test(document.getElementById('avis').textContent),
    motif.source, quoi);
  const aJouer = (page, camp, quoi) => attendre(page, ([c, q]) => window.zerodovez.jeu?.attente?.camp === c
    && window.zerodovez.jeu.attente.quoi === q && !window.zerodovez.occupe(), [camp, quoi], `${camp} : ${quoi}`);

  test('chacun lit les nouvelles du serveur dans sa langue', { timeout: 90000 }, async () => {
    serveur = await servirAvecServeur();
    const hote = await ouvrirPage(env.navigateur, serveur.url, { locale: 'fr-FR' });
    await hote.page.click('text=Fichier');
    await hote.page.click('text=Jouer en ligne');
    await hote.page.click('#inviter');
    await hote.page.click('#creer-salon');
    await attendre(hote.page, () => !document.getElementById('lien-salon').hidden, null, 'le lien de la partie');
    const ami = await ouvrirPage(env.navigateur, await hote.page.inputValue('#adresse-salon'), { locale: 'en-US' });
    await attendreAvis(hote.page, /^Votre adversaire est arrivé : la partie commence\.$/u, 'l\'arrivée, en français');
    await attendreAvis(ami.page, /^You play Black\.$/u, 'sa couleur, en anglais');
    assert.match(await ami.page.locator('#places').textContent(), /^White: your opponent; Black: you\. No spectators\.$/u);

    // White gives, Black places and gives, then asks to take that back; White refuses.
    await aJouer(hote.page, 0, ATTENTE.DONNER);
    await hote.page.locator('#donner').click();
    await aJouer(ami.page, 1, ATTENTE.PLACER);
    await cliquer(ami.page, ...POINTS.colonne(0));
    await aJouer(ami.page, 1, ATTENTE.DONNER);
    await ami.page.locator('#donner').click();
    await aJouer(hote.page, 0, ATTENTE.PLACER);
    await ami.page.locator('#menus > .menu > [role=menuitem]').nth(1).click();
    await ami.page.locator('#annuler').click();
    await attendreAvis(hote.page, /^Votre adversaire demande d'annuler le dernier coup\.$/u, 'la demande, en français');
    await hote.page.locator('#refuser-annulation').click();
    await attendreAvis(ami.page, /^Your opponent refuses to undo the last move\.$/u, 'le refus, en anglais');
    assert.deepEqual([...hote.erreurs, ...ami.erreurs], []);
    await Promise.all([hote.contexte.close(), ami.contexte.close()]);
  });
});
