// What a player sees, where faults went unnoticed before: the hint's frame gone after the move
// that follows it, the canvas back on the game once the review closes, the board clear of the
// credit bar on tall phones, a draw counted as a draw, and taps at the edges of their targets.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { C, attendre, attendreCalme, attendreEtat, cliquer, POINTS, lireJeu, lireToile, ouvrirPage, pageParTest, pixel,
  pixelsVerts, siteEtNavigateur } from './outils.mjs';

const { ETAT, GEOMETRIE: G, MOTIFS } = C;
const env = siteEtNavigateur();
const doigt = (l, h) => ({ viewport: { width: l, height: h }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });

// Each number's box, read from the canvas: its dark pixels, as a pattern. The pieces' stand
// over the pool, the columns' under the board, each centred on its piece or column.
const numeros = (page) => page.evaluate((G) => {
  const d = window.zerodovez.disposition;
  const toile = document.getElementById('client');
  const dpr = toile.width / d.largeur;
  const g = toile.getContext('2d');
  const lire = (p, i, y, dx, l) => {
    const x = p.x + p.k * (G.GAUCHE + G.PAS * i + dx - p.src.x), yy = p.y + p.k * (y - p.src.y);
    const { data } = g.getImageData(Math.round(x * dpr), Math.round(yy * dpr), Math.round(l * p.k * dpr), Math.round(13 * p.k * dpr));
    let motif = '';
    for (let j = 0; j < data.length; j += 4) motif += data[j] + data[j + 1] + data[j + 2] < 400 ? '#' : '.';
    return motif;
  };
  return {
    pieces: [...Array(10).keys()].map((q) => lire(d.reserve, q, G.HAUT_RESERVE - 13, G.PIERRE / 2 - 8, 16)),
    colonnes: [...Array(10).keys()].map((c) => lire(d.plateau, c, G.BAS_PLATEAU + G.PIERRE + 3, 5, 28)),
  };
}, G);
const pixelsSombres = (motif) => (motif.match(/#/g) ?? []).length;

// The middle of each number drawn over the pool, in the window's units, read from the canvas:
// the runs of columns of pixels with ink across the pool's box, over its stones (outside the
// box, the top bar or the canvas's edge would read as ink).
const centresDesNumeros = (page) => page.evaluate((G) => {
  const p = window.zerodovez.disposition.reserve;
  const toile = document.getElementById('client');
  const dpr = toile.width / window.zerodovez.disposition.largeur;
  const versToile = (x, y) => [Math.round((p.x + p.k * (x - p.src.x)) * dpr), Math.round((p.y + p.k * (y - p.src.y)) * dpr)];
  const [x0, y0] = versToile(p.src.x, p.src.y);
  const [x1, y1] = versToile(G.GAUCHE + 10 * G.PAS, G.HAUT_RESERVE - 1);
  const { data } = toile.getContext('2d').getImageData(x0, y0, x1 - x0, y1 - y0);
  const encre = (x) => [...Array(y1 - y0).keys()].some((y) => {
    const i = 4 * (y * (x1 - x0) + x);
    return data[i] + data[i + 1] + data[i + 2] < 400;
  });
  const centres = [];
  let debut = -1;
  for (let x = 0; x <= x1 - x0; ++x) {
    const e = x < x1 - x0 && encre(x);
    if (e && debut < 0) debut = x;
    // Two digits of "10" are one number: a gap of a pixel or two does not part them.
    if (!e && debut >= 0 && !(x + 2 < x1 - x0 && (encre(x + 1) || encre(x + 2)))) {
      centres.push(p.src.x + ((x0 + (debut + x - 1) / 2) / dpr - p.x) / p.k);
      debut = -1;
    }
  }
  return centres;
}, G);

// Each number over the pool stands over the middle of its piece, within a tenth of a place.
async function verifierAlignes(page) {
  const centres = await centresDesNumeros(page);
  assert.equal(centres.length, 10, `dix numéros : ${centres}`);
  centres.forEach((x, q) => {
    const milieu = G.GAUCHE + G.PAS * q + G.PIERRE / 2;
    assert.ok(Math.abs(x - milieu) <= G.PAS / 10, `numéro ${q} à ${x.toFixed(1)}, sa pièce au milieu ${milieu}`);
  });
}
function verifierNumeros({ pieces, colonnes }) {
  for (const liste of [pieces, colonnes]) {
    for (const m of liste) assert.ok(pixelsSombres(m) > 5, 'un numéro dessiné');
    assert.equal(new Set(liste).size, 10, 'dix numéros différents');
  }
}

// Each cell of column c from the bottom, as the canvas shows it in the layout in force: dark
// where a black stone shows, even faded.
const colonneVue = (page, c) => page.evaluate(([G, c]) => {
  const p = window.zerodovez.disposition.plateau;
  const toile = document.getElementById('client');
  const dpr = toile.width / window.zerodovez.disposition.largeur;
  const g = toile.getContext('2d');
  return [0, 1, 2, 3].map((r) => {
    const x = p.x + p.k * (G.GAUCHE + G.PAS * c + 9 - p.src.x), y = p.y + p.k * (G.BAS_PLATEAU - G.PIERRE * r + 19 - p.src.y);
    const [R, V, B] = g.getImageData(Math.floor(x * dpr), Math.floor(y * dpr), 1, 1).data;
    return R + V + B < 550 ? 'N' : 'B';
  }).join('');
}, [G, c]);

describe('au bureau', () => {
  const t = pageParTest(env);

  test('le cadre vert du conseil s\'en va avec le coup qui le suit', async () => {
    const { page } = t;
    const sans = await pixelsVerts(page);
    await page.keyboard.press('h');
    await attendre(page, () => /^Conseil/.test(document.getElementById('avis').textContent), null, 'le conseil');
    assert.ok(await pixelsVerts(page) > sans + 20, 'le conseil est encadré');
    await cliquer(page, ...POINTS.bouton);
    await attendreEtat(page, ETAT.PLACER);
    assert.ok(await pixelsVerts(page) <= sans, 'plus de cadre après le coup');
  });

  test('la revue fermée, la toile montre la partie, et la suit', async () => {
    const { page } = t;
    await cliquer(page, ...POINTS.bouton);
    await attendreEtat(page, ETAT.PLACER);
    await cliquer(page, ...POINTS.colonne((await lireJeu(page)).cases.indexOf('.') >> 2));
    await attendreEtat(page, ETAT.DONNER);
    await page.click('#menus > .menu > [role=menuitem]:text-is("Partie")');
    await page.click('#revoir');
    await attendre(page, () => document.getElementById('revue').open, null, 'la revue');
    await attendreCalme(page);
    await page.click('#revue-debut');
    await attendre(page, () => window.zerodovez.vue.revue?.nbDecisions >= 0 && !window.zerodovez.occupe()
      && document.getElementById('revue-etat').textContent.startsWith('Revue : position 0'), null, 'le début de la revue');
    assert.equal((await lireToile(page)).cases, '.'.repeat(40), 'la revue montre le début');
    await page.click('#revue-fermer');
    // The dialog's close event comes a task later: the review's position let go then.
    await attendre(page, () => window.zerodovez.vue.revue === null, null, 'la revue fermée', 3000);
    assert.equal((await lireToile(page)).cases, (await lireJeu(page)).cases);
    await cliquer(page, ...POINTS.bouton);
    await attendreEtat(page, ETAT.PLACER);
    assert.equal((await lireToile(page)).cases, (await lireJeu(page)).cases);
  });

  // A review's position is drawn as it was: its own sentence, not the game's "Veuillez placer…",
  // and the machine's latest move underlined only where it was played; its step buttons drawn
  // pictures, not glyphs a system's fonts may lack.
  test('la revue : la phrase de la position, le trait du dernier coup de la machine à sa seule place, les boutons dessinés', async () => {
    const { page } = t;
    await cliquer(page, ...POINTS.bouton);
    await attendreEtat(page, ETAT.PLACER);
    await attendre(page, () => window.zerodovez.vue.colonneClignotee < 0, null, 'le clignotement fini');
    const c = (await lireJeu(page)).derniereColonneMachine;
    assert.ok(c >= 0);
    const trait = async () => {
      const [r, v, b] = await pixel(page, G.GAUCHE + G.PAS * c + G.PIERRE / 2, G.BAS_PLATEAU + G.PIERRE + 2);
      return !(r === v && v === b);
    };
    assert.ok(await trait(), 'le dernier coup souligné');
    await page.click('#menus > .menu > [role=menuitem]:text-is("Partie")');
    await page.click('#revoir');
    await attendre(page, () => document.getElementById('revue').open && document.querySelectorAll('#revue-tours li').length > 0,
      null, 'la revue');
    await attendreCalme(page);
    for (const bouton of await page.locator('#revue .boutons button[aria-label]').all()) {
      assert.equal((await bouton.textContent()).trim(), '', 'aucun caractère pour icône');
      const dessin = await bouton.locator('svg').boundingBox();
      assert.ok(dessin.width >= 12 && dessin.height >= 12, JSON.stringify(dessin));
    }
    for (const [id, debut, souligne] of [['revue-debut', true, false], ['revue-fin', false, true]]) {
      await page.click(`#${id}`);
      await attendre(page, (d) => document.getElementById('revue-etat').textContent.startsWith('Revue : position 0') === d, debut, id);
      await attendreCalme(page);
      assert.match(await page.textContent('#phrase'), /^Revue : position \d+ sur \d+/, id);
      assert.equal(await trait(), souligne, `${id} : le trait`);
    }
    await page.click('#revue-fermer');
  });

  test('la flèche montre la pièce que « Donner la pièce » donnerait, avant tout choix', async () => {
    const { page } = t;
    const { pieceChoisie: q, etat } = await lireJeu(page);
    assert.equal(etat, ETAT.DONNER);
    const [r, g, b] = await pixel(page, G.GAUCHE + G.PAS * q + G.DECALAGE_FLECHE + 8, G.HAUT_FLECHE_SOUS + 9);
    assert.ok(r > 150 && g < 80 && b < 80, `flèche sous la pièce ${q}`);
  });

  test('l\'aperçu : la pièce dessinée pâle dans la colonne sous la souris, comme elle y serait posée', async () => {
    const { page } = t;
    await cliquer(page, ...POINTS.bouton);
    await attendreEtat(page, ETAT.PLACER);
    const { pieceAPlacer: p, cases } = await lireJeu(page);
    const c = cases.indexOf('.') >> 2;
    const sombres = () => colonneVue(page, c);
    const bouger = async (x, y) => {
      const r = await page.locator('#client').boundingBox();
      await page.mouse.move(r.x + x * r.width / 459, r.y + y * r.width / 459);
    };
    assert.equal(await sombres(), 'BBBB', 'rien avant');
    await bouger(...POINTS.colonne(c));
    assert.equal(await sombres(), MOTIFS[p], 'telle quelle : sa première case en bas');
    await bouger(...POINTS.colonne(c, true));
    assert.equal(await sombres(), [...MOTIFS[p]].reverse().join(''), 'retournée');
    await bouger(5, 5);
    assert.equal(await sombres(), 'BBBB', 'rien une fois la souris partie');
    assert.equal((await lireJeu(page)).cases, cases, 'rien de joué');
  });

  test('l\'aperçu au clavier : la colonne où est le clavier montre la pièce comme Entrée la poserait', async () => {
    const { page } = t;
    await cliquer(page, ...POINTS.bouton);
    await attendreEtat(page, ETAT.PLACER);
    const { pieceAPlacer: p, cases } = await lireJeu(page);
    assert.notEqual(MOTIFS[p], 'BBBB', 'une pièce qui se voit sur des cases vides');
    const colonneDuClavier = () => page.evaluate(() => Number(document.activeElement.closest('#plateau [role=gridcell]')?.dataset.index ?? -1));
    // The keyboard's arrows along the board: the piece shows in the column reached, and leaves the one left.
    await page.focus('#plateau [role=gridcell][tabindex="0"]');
    await page.keyboard.press('ArrowRight');
    const c = await colonneDuClavier();
    assert.ok(c >= 0 && cases[4 * c] === '.', `le clavier sur une colonne vide : ${c}`);
    assert.equal(await colonneVue(page, c), MOTIFS[p], 'telle quelle : sa première case en bas');
    await page.keyboard.press('ArrowRight');
    const suivante = await colonneDuClavier();
    assert.notEqual(suivante, c);
    assert.equal(await colonneVue(page, suivante), MOTIFS[p], 'la colonne suivante la montre');
    assert.equal(await colonneVue(page, c), 'BBBB', 'et la précédente plus');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await colonneVue(page, suivante), 'BBBB', 'rien une fois le clavier parti');
    assert.equal((await lireJeu(page)).cases, cases, 'rien de joué');
  });

  test('les numéros : là par défaut à taille réelle, au-dessus de leurs pièces, ôtés par le menu et gardés ; toujours là une fois agrandi', async () => {
    const { page } = t;
    const item = page.locator('#numeros');
    const basculer = async (options) => {
      await page.click('#menus > .menu > [role=menuitem]:text-is("Partie")');
      await item.click(options);
    };
    // Without them, nothing dark over the pool (the columns' would be over the credit bar).
    const absents = async () => assert.deepEqual((await numeros(page)).pieces.map(pixelsSombres), Array(10).fill(0), 'aucun numéro');
    verifierNumeros(await numeros(page));
    await verifierAlignes(page);
    assert.equal(await item.getAttribute('aria-checked'), 'true');
    await basculer();
    await absents();
    assert.equal(await item.getAttribute('aria-checked'), 'false');
    await page.reload();
    await attendre(page, () => window.zerodovez !== undefined, null, 'la page se recharge');
    await attendreCalme(page);
    await absents();
    await page.click('#agrandir');
    verifierNumeros(await numeros(page));
    assert.equal(await item.getAttribute('aria-disabled'), 'true');
    await basculer({ force: true });  // greyed, it changes nothing
    verifierNumeros(await numeros(page));
    await page.click('#agrandir');
    await absents();
    await basculer();
    verifierNumeros(await numeros(page));
  });

  // The first visit's size, by the screen: at the threshold's two sides, each kept through a
  // visit, the numbers taken off (the window smaller) and the other size chosen.
  for (const [l, h, agrandie] of [[1280, 800, true], [1280, 720, false]]) {
    test(`${l} × ${h} : la première visite ouvre la fenêtre ${agrandie ? 'agrandie' : 'à sa taille'}, et la garde`, async () => {
      const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url, { viewport: { width: l, height: h } });
      const taille = async (attendue, quand) => {
        assert.equal(await page.textContent('#agrandir'), attendue ? 'Taille réelle' : 'Agrandir', quand);
        const largeur = await page.evaluate(() => window.zerodovez.disposition.largeur);
        assert.ok(attendue ? largeur > G.LARGEUR_CLIENT : largeur === G.LARGEUR_CLIENT, `${quand} : ${largeur} px`);
      };
      const recharger = async () => {
        await page.reload();
        await attendre(page, () => window.zerodovez !== undefined, null, 'la page se recharge');
        await attendreCalme(page);
      };
      await taille(agrandie, 'à l\'ouverture');
      if (!agrandie) {
        await page.click('#menus > .menu > [role=menuitem]:text-is("Partie")');
        await page.click('#numeros');
      }
      await recharger();
      await taille(agrandie, 'à la visite suivante');
      await page.click('#agrandir');
      await recharger();
      await taille(!agrandie, 'l\'autre taille choisie');
      assert.deepEqual(erreurs, []);
      await contexte.close();
    });
  }

  test('les statistiques comptent une partie nulle comme nulle', async () => {
    const { page } = t;
    await page.evaluate(async () => {
      const { compterPartie } = await import('./partie/stockage.js');
      compterPartie(0, 2);
      compterPartie(0, 0);
      compterPartie(0, 0);
      compterPartie(0, -1);
    });
    await page.click('#menus > .menu > [role=menuitem]:text-is("Partie")');
    await page.click('#statistiques-menu');
    assert.deepEqual(await page.locator('#statistiques tbody tr').first().locator('td').allTextContents(), ['1', '2', '1']);
  });
});

describe('sur un téléphone', () => {
  for (const [l, h] of [[360, 800], [412, 915], [390, 1000]]) {
    test(`${l} × ${h} : le plateau au-dessus de la barre des crédits`, async () => {
      const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url, doigt(l, h));
      const { plateau, milieu, credits } = await page.evaluate(() => window.zerodovez.disposition);
      const bas = (p) => p.y + p.k * p.src.h;
      assert.ok(bas(plateau) <= credits.y + 0.5, JSON.stringify({ plateau, credits }));
      assert.ok(bas(milieu) <= plateau.y + 0.5 || bas(plateau) <= milieu.y + 0.5, 'le milieu ne couvre pas le plateau');
      assert.deepEqual(erreurs, []);
      await contexte.close();
    });
  }

  for (const [l, h] of [[360, 740], [740, 360]]) {
    test(`${l} × ${h} : les numéros des pièces et des colonnes, dessinés, chacun sur sa pièce`, async () => {
      const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url, doigt(l, h));
      verifierNumeros(await numeros(page));
      await verifierAlignes(page);
      assert.deepEqual(erreurs, []);
      await contexte.close();
    });
  }

  // By touch, a first tap shows the piece in place, whole, as it will stand (as written from the
  // column's upper half, upside down from its lower half), and plays nothing; a second on the
  // same half places it so.
  test('360 × 740 : un premier toucher montre la pièce comme elle sera posée, sans la poser ; le second la pose', async () => {
    const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url, doigt(360, 740));
    await page.locator('#donner').tap();
    await attendreEtat(page, ETAT.PLACER);
    const { pieceAPlacer: p, cases } = await lireJeu(page);
    const c = cases.indexOf('.') >> 2;
    const cellule = page.locator(`#plateau [data-index="${c}"]`);
    const r = await cellule.boundingBox();
    const moitie = (y) => ({ position: { x: r.width / 2, y: r.height * y } });
    assert.equal(await colonneVue(page, c), 'BBBB', 'rien avant');
    for (const [y, motif] of [[0.25, MOTIFS[p]], [0.75, [...MOTIFS[p]].reverse().join('')]]) {
      await cellule.tap(moitie(y));
      await attendreCalme(page);
      assert.equal(await colonneVue(page, c), motif, `pièce ${p}, touchée à ${y} de la colonne`);
      assert.equal((await lireJeu(page)).cases, cases, 'rien de joué');
      assert.match(await page.textContent('#phrase'), /^Touchez encore la même moitié/);
    }
    await cellule.tap(moitie(0.75));
    await attendre(page, (e) => e.includes(window.zerodovez.jeu.etat) && !window.zerodovez.occupe(), [ETAT.DONNER, ETAT.FIN], 'la pièce posée');
    assert.equal((await lireJeu(page)).cases.slice(4 * c, 4 * c + 4), [...MOTIFS[p]].reverse().join(''));
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });

  test('des touches au bord des cibles : pièce, haut et bas de colonne', async () => {
    const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url, doigt(360, 740));
    const boiteDe = (selecteur) => page.locator(selecteur).boundingBox();
    const toucher = async (b, coin) => {
      const [fx, fy] = coin;
      await page.touchscreen.tap(b.x + (fx ? b.width - 2 : 2), b.y + (fy ? b.height - 2 : 2));
      await attendreCalme(page);
    };
    // A piece by two opposite corners of its target.
    for (const coin of [[0, 0], [1, 1]]) {
      const q = coin[0] ? 7 : 3;
      await toucher(await boiteDe(`#reserve [data-index="${q}"]`), coin);
      assert.equal((await lireJeu(page)).pieceChoisie, q);
    }
    // A column's upper half at its top corner places as written; its lower half at its bottom
    // corner, upside down (told apart on a piece that is not the same both ways).
    for (const coin of [[0, 0], [1, 1]]) {
      for (let essai = 0; ; ++essai) {
        assert.ok(essai < 8, 'une pièce qui n\'est pas la même dans les deux sens');
        await page.locator('#donner').tap();
        await attendreEtat(page, ETAT.PLACER);
        const { pieceAPlacer: p, cases } = await lireJeu(page);
        const vides = [...Array(10).keys()].filter((k) => cases[4 * k] === '.');
        const c = coin[0] ? vides.at(-1) : vides[0];
        const retournee = [...MOTIFS[p]].reverse().join('');
        const boite = await boiteDe(`#plateau [data-index="${c}"]`);
        // Two taps: the first shows the piece, the second places it.
        for (let fois = 0; fois < 2; ++fois) {
          if (retournee === MOTIFS[p]) await page.touchscreen.tap(boite.x + boite.width / 2, boite.y + boite.height / 4);
          else await toucher(boite, coin);
        }
        await attendre(page, (e) => e.includes(window.zerodovez.jeu.etat) && !window.zerodovez.occupe(),
          [ETAT.DONNER, ETAT.FIN], 'la pièce posée');
        if (retournee === MOTIFS[p]) continue;
        const posee = (await lireJeu(page)).cases.slice(4 * c, 4 * c + 4);
        assert.equal(posee, coin[1] ? retournee : MOTIFS[p], `pièce ${p} en colonne ${c + 1}`);
        break;
      }
    }
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
});
