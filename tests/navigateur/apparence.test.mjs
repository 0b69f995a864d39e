// The dark look: the canvas and the page dark under prefers-color-scheme: dark, or by the
// player's choice ("Fichier" › "Apparence"), which wins over the system and is kept after a
// reload (the rules page follows it); the light look the window's own. Every colour of the dark
// look read against its ground with WCAG's contrast ratio: text 4.5:1, marks 3:1.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { attendre, attendreCalme, C, ouvrirPage, pixel, siteEtNavigateur } from './outils.mjs';

const { GEOMETRIE: G, MOTIFS, ROUGE, TEINTES, VERT_CLIGNOTEMENT } = C;
const env = siteEtNavigateur();

/** [r, g, b] of a CSS colour as written ('#rgb', '#rrggbb', 'rgb(...)', 'rgba(...)'). */
function rvb(couleur) {
  const hex = couleur.match(/^#([0-9a-f]+)$/i)?.[1];
  if (hex) {
    const long = hex.length === 3 ? [...hex].map((c) => c + c).join('') : hex;
    return [0, 2, 4].map((i) => parseInt(long.slice(i, i + 2), 16));
  }
  return couleur.match(/[\d.]+/g).slice(0, 3).map(Number);
}

// WCAG 2's relative luminance and contrast ratio.
const luminance = (c) => {
  const [r, g, b] = rvb(c).map((v) => {
    const s = v / 255;
    return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
function contraste(a, b) {
  const [l1, l2] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (l1 + 0.05) / (l2 + 0.05);
}

// A look's canvas ground, a white and a black stone of the pool, the page's ground, the colour
// asked of the browser's bar around the page.
async function lireRegard(page) {
  const centre = (q, k) => pixel(page, G.GAUCHE + G.PAS * q + 19, G.HAUT_RESERVE + k * G.PIERRE + 19);
  const pierres = [];
  for (let q = 0; q < 10; ++q) for (let k = 0; k < 4; ++k) pierres.push([MOTIFS[q][k], await centre(q, k)]);
  return {
    fond: (await pixel(page, G.GAUCHE + 19, G.BAS_PLATEAU + 19)).slice(0, 3),  // an empty cell's middle
    blanches: pierres.filter(([c]) => c === 'B').every(([, p]) => p.slice(0, 3).every((v) => v > 200)),
    noires: pierres.filter(([c]) => c === 'N').every(([, p]) => p.slice(0, 3).every((v) => v < 90)),
    page: rvb(await page.evaluate(() => getComputedStyle(document.body).backgroundColor)),
    teinte: await page.evaluate(() => document.documentElement.dataset.teinte),
    barre: await page.evaluate(() => document.querySelector('meta[name=theme-color]').content),
  };
}

const FOND_PAGE = { clair: [216, 216, 216], sombre: [22, 22, 24] };
const attendu = (teinte) => ({
  fond: rvb(TEINTES[teinte].fond), blanches: true, noires: true, page: FOND_PAGE[teinte], teinte, barre: TEINTES[teinte].fond,
});

describe('le regard sombre', () => {
  for (const [systeme, choix, teinte] of [
    ['light', null, 'clair'], ['dark', null, 'sombre'], ['dark', 'clair', 'clair'], ['light', 'sombre', 'sombre'],
    ['dark', 'systeme', 'sombre'], ['light', 'n\'importe quoi', 'clair'],
  ]) {
    test(`système ${systeme}, choix ${choix ?? 'aucun'} : le regard ${teinte}, fond et pièces`, async () => {
      const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url, { colorScheme: systeme });
      if (choix) {  // kept by an earlier visit
        await page.evaluate((x) => localStorage.setItem('zerodovez-apparence', x), choix);
        await page.reload();
        await attendre(page, () => window.zerodovez !== undefined, null, 'la page se recharge');
        await attendreCalme(page);
      }
      assert.deepEqual(await lireRegard(page), attendu(teinte));
      assert.deepEqual(erreurs, []);
      await contexte.close();
    });
  }

  test('le choix du menu : coché, appliqué sur-le-champ, gardé après un rechargement, suivi par la règle', async () => {
    const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url, { colorScheme: 'light' });
    const choisir = async (id) => {
      await page.click('#menus .menu > [role=menuitem]:text-is("Fichier")');
      await page.click('text=Apparence');
      await page.click(`#${id}`);
    };
    const coche = () => page.locator('[id^=apparence-][aria-checked=true]').evaluateAll((l) => l.map((e) => e.id));
    assert.deepEqual(await coche(), ['apparence-systeme']);
    await choisir('apparence-sombre');
    assert.deepEqual(await lireRegard(page), attendu('sombre'));
    await page.reload();
    await attendre(page, () => window.zerodovez !== undefined, null, 'la page se recharge');
    await attendreCalme(page);
    assert.deepEqual(await coche(), ['apparence-sombre']);
    assert.deepEqual(await lireRegard(page), attendu('sombre'));
    const regle = await contexte.newPage();
    await regle.goto(new URL('regle-du-jeu.html', env.serveur.url).href);
    await regle.waitForFunction(() => document.documentElement.dataset.teinte === 'sombre', null, { timeout: 5000 });
    assert.deepEqual(rvb(await regle.evaluate(() => getComputedStyle(document.body).backgroundColor)), [22, 22, 22]);
    // Back to the system's, which the page then follows as it changes.
    await choisir('apparence-systeme');
    assert.deepEqual(await lireRegard(page), attendu('clair'));
    await page.emulateMedia({ colorScheme: 'dark' });
    await attendre(page, () => document.documentElement.dataset.teinte === 'sombre', null, 'le système suivi');
    assert.deepEqual(await lireRegard(page), attendu('sombre'));
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
});

describe('les contrastes du regard sombre', () => {
  test('la toile : chaque texte à 4,5:1 sur son fond, chaque pierre, anneau, flèche et marque à 3:1', () => {
    const t = TEINTES.sombre;
    const textes = [['texte', t.texte, t.fond], ['numéros', t.numeros, t.fond], ['lien', t.lien, t.fond],
      ['bouton', t.texte, t.bouton], ['bouton enfoncé', t.texte, t.boutonEnfonce]];
    const marques = [['case vide', t.contourVide], ['focus', t.focus], ['conseil', t.conseil], ['dernier coup', t.dernier],
      ['anneau', t.rond], ['anneau perdant', t.rondPerdant], ['flèche, haut', t.fleche[0]], ['flèche, bas', t.fleche[1]],
      ['bord de la pierre noire', t.pierreNoire.bord], ['pierre blanche', t.pierreBlanche.arrets[1][1]],
      ['bord du joueur', t.bordHabit], ['titre, haut', t.titre.degrade[0]], ['titre, bas', t.titre.degrade[1]],
      ['clignotement vert', VERT_CLIGNOTEMENT], ['clignotement rouge', ROUGE], ['bord du bouton', t.bordBouton]]
      .map(([nom, c]) => [nom, c, t.fond]);
    const faibles = [...textes.map((x) => [...x, 4.5]), ...marques.map((x) => [...x, 3])]
      .filter(([, a, b, seuil]) => contraste(a, b) < seuil)
      .map(([nom, a, b]) => `${nom} ${contraste(a, b).toFixed(2)}`);
    assert.deepEqual(faibles, []);
    // And the black stones against the white ones, in their bodies.
    assert.ok(contraste(t.pierreNoire.arrets[1][1], t.pierreBlanche.arrets[1][1]) >= 3);
  });

  test('la page : barre, menus ouverts, article grisé, dialogue, guide et règle, chaque texte à 4,5:1', async () => {
    const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url, { colorScheme: 'dark' });
    // Each visible text's colour against the first ground behind it that is not transparent.
    const mesurer = (p, selecteur) => p.locator(selecteur).evaluateAll((elements) => elements
      .filter((e) => e.checkVisibility() && e.textContent.trim())
      .map((e) => {
        let fond = e;
        while (fond && /rgba\(.*, 0\)|transparent/.test(getComputedStyle(fond).backgroundColor)) fond = fond.parentElement;
        return [e.id || e.textContent.trim().slice(0, 20), getComputedStyle(e).color,
          fond ? getComputedStyle(fond).backgroundColor : 'rgb(255, 255, 255)'];
      }));
    const lus = [];
    lus.push(...await mesurer(page, '#menus > .menu > [role=menuitem], #menus > [role=menuitem], #agrandir'));
    await page.click('#menus .menu > [role=menuitem]:text-is("Partie")');
    lus.push(...await mesurer(page, '[role=menu][aria-label=Partie] > [role=menuitem]'));  // "Refaire" greyed
    await page.keyboard.press('Escape');
    await page.click('#menus .menu > [role=menuitem]:text-is("Partie")');
    await page.click('#statistiques-menu');
    lus.push(...await mesurer(page, '#statistiques th, #statistiques td, #statistiques caption, #fermer-statistiques'));
    await page.click('#fermer-statistiques');
    await page.click('#menus .menu > [role=menuitem]:text-is("Partie")');
    await page.click('#apprendre');
    lus.push(...await mesurer(page, '#guide h2, #guide p, #guide button'));
    await page.keyboard.press('Escape');
    await page.click('#a-propos-menu');
    lus.push(...await mesurer(page, '#a-propos .ligne'));
    await page.click('#fermer');
    const regle = await contexte.newPage();
    await regle.goto(new URL('regle-du-jeu.html', env.serveur.url).href);
    lus.push(...await mesurer(regle, 'a, h1, h2, p, th, td'));
    assert.ok(lus.length > 30, `${lus.length} texts read`);
    const faibles = lus.filter(([, a, b]) => contraste(a, b) < 4.5).map(([nom, a, b]) => `${nom} : ${a} sur ${b}`);
    assert.deepEqual(faibles, []);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
});
