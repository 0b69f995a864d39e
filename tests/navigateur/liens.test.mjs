// The about box with its lines and its mail link, the credit link, and the rules document.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { cliquer, pageParTest, site, siteEtNavigateur } from './outils.mjs';

// Credits as a distributor sets them: a contact, a web address, and long names.
const LONGS = {
  programmeur: 'Jean-Christophe Delacroix-Montmorency', site: 'www.jeux-de-reflexion-et-de-strategie.fr',
  auteurIdee: 'Marie-Hélène Dupuis-Lefebvre de Kergoat', association: "l'Association des amis des jeux de réflexion",
  associationNom: 'Association des amis des jeux de réflexion de Bretagne', contact: 'contact@jeux-de-reflexion.fr',
};
const lienVers = (contact) => `mailto:${contact}?subject=ZERODOVEZ&body=Bonjour, qu'il est sympa ce jeu ;-))`;
const LIEN = lienVers(LONGS.contact);

// The build's credits, as the generated module holds them.
const moduleCredits = readFileSync(join(site, 'partie', 'credits.js'), 'utf8');
const credits = JSON.parse(moduleCredits
  .match(/Object\.freeze\((\{[^}]*\})\)/)[1].replace(/(\w+):/g, '"$1":').replace(/,\s*\}/, '}'));
// The one version of the build, the same in the credit bar and the about box.
const version = moduleCredits.match(/export const version = "([^"]+)";/)[1];

const ouverts = (page) => page.evaluate(() => window.__ouverts);
const lignesDeLaBoite = (page) => page.locator('#a-propos .ligne').allInnerTexts();

describe('crédits de la construction', () => {
  const env = siteEtNavigateur();
  const t = pageParTest(env);

  test('« à propos » : les lignes de la boîte ; sans contact, pas de lien', async () => {
    await t.page.click('#a-propos-menu');
    const boite = t.page.locator('#a-propos');
    assert.ok(await boite.isVisible());
    const site = credits.site ? ` - ${credits.site}` : '';
    assert.deepEqual((await lignesDeLaBoite(t.page)).map((l) => l.trim()), [
      '', `Version ${version}`, `Jeu imaginé par ${credits.auteurIdee} pour ${credits.association}`,
      credits.associationNom, `Programmation : ${credits.programmeur}${site}`,
    ]);
    assert.ok((await t.page.evaluate(() => window.zerodovez.vue.credit)).startsWith(`Version ${version}, `));
    assert.equal(await t.page.locator('#lien-contact').getAttribute('href'), credits.contact ? lienVers(credits.contact) : null);
    await t.page.click('#fermer');
    assert.ok(!(await boite.isVisible()));
  });

  test('« Aide » › « Règle du jeu » ouvre la page de la règle, qui offre le document à télécharger', async () => {
    await t.page.click('#menus .menu > [role=menuitem]:text-is("Aide")');
    await t.page.click('#regle');
    const [{ adresse, cible }] = await ouverts(t.page);
    assert.equal(cible, '_blank');
    assert.equal(adresse, 'regle-du-jeu.html');
    const regle = await t.contexte.newPage();
    await regle.goto(new URL(adresse, env.serveur.url).href);
    const document = regle.getByRole('link', { name: 'Télécharger la règle (PDF)' });
    assert.equal(await document.getAttribute('download'), 'Zerodovez - Règle du jeu.pdf');
    const reponse = await regle.request.get(new URL(await document.getAttribute('href'), regle.url()).href);
    assert.equal(reponse.status(), 200);
    assert.equal((await reponse.body()).subarray(0, 5).toString(), '%PDF-');
  });
});

describe('crédits longs, avec un contact', () => {
  // The same site, its credits module as a distributor's build makes it.
  const copie = mkdtempSync(join(tmpdir(), 'zerodovez-credits-'));
  cpSync(site, copie, { recursive: true });
  writeFileSync(join(copie, 'partie', 'credits.js'), readFileSync(join(site, 'partie', 'credits.js'), 'utf8')
    .replace(/Object\.freeze\(\{[^}]*\}\)/, `Object.freeze(${JSON.stringify(LONGS)})`));
  after(() => rmSync(copie, { recursive: true, force: true }));
  const env = siteEtNavigateur(copie);
  const t = pageParTest(env);

  test('la boîte s\'élargit pour ses lignes, et son lien de contact est exact', async () => {
    await t.page.click('#a-propos-menu');
    const mesures = await t.page.evaluate(() => {
      const boite = document.getElementById('a-propos').getBoundingClientRect();
      return [...document.querySelectorAll('#a-propos .ligne')].map((ligne) => {
        const r = document.createRange();
        r.selectNodeContents(ligne);
        const texte = r.getBoundingClientRect();
        return { gauche: texte.left - boite.left, droite: boite.right - texte.right };
      });
    });
    for (const { gauche, droite } of mesures) assert.ok(gauche >= 0 && droite >= 0, JSON.stringify(mesures));
    assert.equal(await t.page.locator('#lien-contact').getAttribute('href'), LIEN);
    await t.page.click('#lien-contact');
    await t.page.waitForFunction(() => window.__ouverts.length > 0);
    assert.deepEqual(await ouverts(t.page), [{ adresse: LIEN, cible: '_self' }]);
  });

  test('le nom de l\'auteur, sur une ligne à lui, ouvre le même lien', async () => {
    const { hauteur, credits } = await t.page.evaluate(() => window.zerodovez.disposition);
    // The window's 490 px with the line of the columns' numbers (drawn by default), and the
    // credit bar's second line.
    const fenetre = 490 + 14;
    assert.equal(hauteur, fenetre + 13, 'the credit bar takes a second line');
    assert.equal(await t.page.evaluate(() => document.getElementById('client').height / devicePixelRatio), hauteur);
    const { lien } = credits.barre;
    assert.deepEqual([lien.x, credits.y + lien.y], [8, fenetre + 13 - 36 + 17]);
    await cliquer(t.page, lien.x + 5, credits.y + lien.y + 6);
    await t.page.waitForFunction(() => window.__ouverts.length > 0);
    assert.deepEqual(await ouverts(t.page), [{ adresse: LIEN, cible: '_self' }]);
  });
});
