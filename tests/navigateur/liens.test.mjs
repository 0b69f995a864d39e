// The about box with its lines and its mail link, the credit link, and the rules document.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { cliquer, pageParTest, site, siteEtNavigateur } from './outils.mjs';

// The build's contact address, as the window's mail link carries it.
const cache = readFileSync(join(site, '..', 'CMakeCache.txt'), 'utf8');
const reglage = (nom) => cache.match(new RegExp(`^ZERODOVEZ_${nom}:STRING=(.*)$`, 'm'))[1];
const LIEN = `mailto:${reglage('CONTACT')}?subject=ZERODOVEZ&body=Bonjour, qu'il est sympa ce jeu ;-))`;

const env = siteEtNavigateur();
const t = pageParTest(env);

const ouverts = () => t.page.evaluate(() => window.__ouverts);

test('« à propos » : les lignes de la boîte et son lien de contact', async () => {
  await t.page.click('#a-propos-menu');
  const boite = t.page.locator('#a-propos');
  assert.ok(await boite.isVisible());
  const lignes = await boite.locator('.ligne').allInnerTexts();
  assert.deepEqual(lignes.map((l) => l.trim()), [
    '', 'Version 1.0',
    `Jeu imaginé par ${reglage('AUTEUR_IDEE')} pour ${reglage('ASSOCIATION')}`,
    reglage('ASSOCIATION_NOM'),
    `Programmation : ${reglage('PROGRAMMEUR')} - ${reglage('SITE')}`,
  ]);
  assert.equal(await t.page.locator('#lien-contact').getAttribute('href'), LIEN);
  await t.page.click('#lien-contact');
  await t.page.waitForFunction(() => window.__ouverts.length > 0);
  assert.deepEqual(await ouverts(), [{ adresse: LIEN, cible: '_self' }]);
  await t.page.click('#fermer');
  assert.ok(!(await boite.isVisible()));
});

test('le lien des crédits ouvre le même lien de contact', async () => {
  const zone = await t.page.evaluate(() => {
    const g = document.getElementById('client').getContext('2d');
    g.font = '11px "Liberation Sans", Arial, sans-serif';
    return g.measureText(window.zerodovez.vue.credit).width;
  });
  await cliquer(t.page, 8 + zone + 4 + 10, 467 + 10);
  await t.page.waitForFunction(() => window.__ouverts.length > 0);
  assert.deepEqual(await ouverts(), [{ adresse: LIEN, cible: '_self' }]);
});

test('« Règle du jeu » ouvre le document, servi par le site', async () => {
  await t.page.click('#regle');
  const [{ adresse, cible }] = await ouverts();
  assert.equal(cible, '_blank');
  assert.equal(decodeURI(adresse), 'Zerodovez - Règle du jeu.pdf');
  const reponse = await t.page.request.get(new URL(adresse, env.serveur.url).href);
  assert.equal(reponse.status(), 200);
  assert.equal((await reponse.body()).subarray(0, 5).toString(), '%PDF-');
});
