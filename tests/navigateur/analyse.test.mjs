// "Partie" › "Analyse" through the page: the marks read back from the canvas's pixels (the
// badge's colour and figures, painted afresh for each value until one matches) and from the
// twin's names, equal to the engine's values asked here of the same engine under node, at every
// stage of a game, after a move, an undo and in the review; never played; a long analysis shows
// its progress and a move made meanwhile leaves it aside.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import { C, POINTS, attendre, attendreCalme, attendreEtat, cliquer, lireJeu, moteurSousNode, pageParTest,
  siteEtNavigateur } from './outils.mjs';

const { ETAT, NB_COLONNES, NB_PIECES } = C;
const env = siteEtNavigateur();
const t = pageParTest(env);
let moteur;

before(async () => { moteur = await moteurSousNode(); });

// The marks the canvas shows: for each pool piece and each column half, the value whose badge,
// painted afresh by the page's own painter, is the one drawn there (inside its rim), or null.
function lireMarques(page) {
  return page.evaluate(async ([nbPieces, nbColonnes]) => {
    const { peindreMarque, places } = await import('./dessin/marques.js');
    const toile = document.getElementById('client');
    const k = toile.width / 459;
    const g = toile.getContext('2d');
    const essai = document.createElement('canvas');
    essai.width = toile.width;
    essai.height = toile.height;
    const ge = essai.getContext('2d');
    const lire = ({ x, y }) => {
      const zone = (c) => c.getImageData(Math.floor((x - 11) * k), Math.floor((y - 5) * k), Math.floor(22 * k), Math.floor(10 * k)).data;
      const vu = zone(g);
      for (let v = -40; v <= 40; ++v) {
        ge.setTransform(k, 0, 0, k, 0, 0);
        ge.clearRect(0, 0, essai.width, essai.height);
        peindreMarque(ge, x, y, v);
        if (zone(ge).every((o, i) => o === vu[i])) return v;
      }
      return null;
    };
    return {
      dons: [...Array(nbPieces).keys()].map((q) => lire(places.piece(q))),
      colonnes: [...Array(nbColonnes).keys()].map((c) => [false, true].map((r) => lire(places.moitie(c, r)))),
    };
  }, [NB_PIECES, NB_COLONNES]);
}

const noms = (page, grille) => page.locator(`#${grille} [role=gridcell]`).evaluateAll((cs) => cs.map((c) => c.getAttribute('aria-label')));

// Until the marks drawn are those of the position drawn (the game, or the review's).
const attendreMarques = (page) => attendre(page, () => {
  const { vue, jeu } = window.zerodovez;
  const position = vue.revue ?? jeu;
  return !window.zerodovez.occupe() && vue.analyse?.n === position.nbDecisions && vue.analyse.ligne === position.ligne;
}, null, "l'analyse de la position", 90000);

// The canvas and the twin against the engine's own analysis of the game's line after n decisions.
// The twin says the game, not a review's position: the review's own line says its marks.
async function verifier(page, quoi, { ligne, n }, enRevue = false) {
  await attendreMarques(page);
  const attendu = moteur.analyserLigne(ligne, n);
  assert.equal(attendu.refus, 0, quoi);
  const valeur = (v) => v?.valeur ?? null;
  const vu = await lireMarques(page);
  const pieces = await noms(page, 'reserve');
  const colonnes = await noms(page, 'plateau');
  const avecMots = (nom, mots, oui) => assert.equal(nom.includes(mots), oui && !enRevue, `${quoi} : ${nom}`);
  if (attendu.piece < 0) {
    assert.deepEqual(vu.dons, attendu.dons.map(valeur), `${quoi} : les dons sur la toile`);
    assert.ok(vu.colonnes.flat().every((v) => v === null), `${quoi} : rien sur le plateau`);
    attendu.dons.forEach((d, q) => avecMots(pieces[q], `analyse : la donner, ${d?.verdict} pour les ${attendu.nomCamp}`, d !== null));
  } else {
    assert.deepEqual(vu.colonnes, attendu.colonnes.map((m) => m.map(valeur)), `${quoi} : les colonnes sur la toile`);
    assert.ok(vu.dons.every((v) => v === null), `${quoi} : rien dans la réserve`);
    attendu.colonnes.forEach(([ecrite, envers], c) => avecMots(colonnes[c],
      `analyse pour les ${attendu.nomCamp} : à l'endroit ${ecrite?.verdict}, à l'envers ${envers?.verdict}`, ecrite !== null));
  }
  const sansMots = (attendu.piece < 0 ? colonnes : pieces).concat(enRevue ? [...pieces, ...colonnes] : []);
  assert.ok(sansMots.every((nom) => !nom.includes('analyse')), `${quoi} : des mots de trop`);
  const revue = await page.locator('#revue-analyse').textContent();
  if (!enRevue) assert.equal(revue, '', `${quoi} : la ligne de la revue`);
  else {
    const choix = attendu.piece < 0 ? attendu.dons.map((d, q) => d && `pièce ${q}, ${d.verdict}`)
      : attendu.colonnes.map(([e, r], c) => e && `colonne ${c + 1}, à l'endroit ${e.verdict}, à l'envers ${r.verdict}`);
    for (const mots of [`pour les ${attendu.nomCamp}`, ...choix.filter((x) => x)]) assert.ok(revue.includes(mots), `${quoi} : ${revue}`);
  }
  return vu;
}

const position = async (page) => {
  const jeu = await lireJeu(page);
  return { ligne: jeu.ligne, n: jeu.nbDecisions };
};

test("les marques suivent la partie et la revue, égales aux valeurs du moteur, et ne jouent jamais", { timeout: 300000 }, async () => {
  const { page } = t;
  const avant = await position(page);
  await page.keyboard.press('a');
  assert.equal(await page.getAttribute('#analyse', 'aria-checked'), 'true');
  await verifier(page, 'le premier don', avant);
  assert.deepEqual(await position(page), avant, "l'analyse ne joue pas");

  // A game taken up from the address: the machine answers, then the player places.
  await page.evaluate((l) => { location.hash = `#partie=${encodeURIComponent(l)}`; }, 'zerodovez 1 humain facile : >2 10R>5 1>4 2>9 9>6');
  await attendre(page, () => location.hash === '', null, "l'adresse est lue");
  await attendreEtat(page, ETAT.PLACER);
  const placement = await position(page);
  await verifier(page, 'un placement', placement);

  const jeu = await lireJeu(page);
  await cliquer(page, ...POINTS.colonne([...Array(NB_COLONNES).keys()].find((c) => jeu.cases[4 * c] === '.'), true));
  await attendreEtat(page, ETAT.DONNER);
  await verifier(page, 'le don après le placement', await position(page));

  const apres = (await lireJeu(page)).nbDecisions;
  await page.keyboard.press('Control+z');
  await attendre(page, (n) => window.zerodovez.jeu.nbDecisions < n, apres, "l'annulation");
  assert.deepEqual(await position(page), placement);
  await verifier(page, 'le placement repris', placement);

  // The review's positions are marked as they are drawn, the game's again once it closes.
  await page.click('#menus > .menu > [role=menuitem]:text-is("Partie")');
  await page.click('#revoir');
  await attendre(page, () => window.zerodovez.vue.revue, null, 'la revue');
  for (const [touche, n] of [['Home', 0], ['ArrowRight', 1], ['ArrowRight', 2]]) {
    await page.keyboard.press(touche);
    await attendre(page, (k) => window.zerodovez.vue.revue?.nbDecisions === k, n, `la position ${n}`);
    await verifier(page, `la revue, position ${n}`, { ligne: placement.ligne, n }, true);
  }
  await page.click('#revue-fermer');
  await verifier(page, 'la partie après la revue', placement);

  // Off: no mark, no word.
  await page.keyboard.press('a');
  await attendreCalme(page);
  assert.equal(await page.getAttribute('#analyse', 'aria-checked'), 'false');
  const vu = await lireMarques(page);
  assert.ok([...vu.dons, ...vu.colonnes.flat()].every((v) => v === null), 'plus aucune marque');
  assert.ok([...await noms(page, 'reserve'), ...await noms(page, 'plateau')].every((n) => !n.includes('analyse')));
  assert.deepEqual(await position(page), placement, "l'analyse n'a rien joué");
});

// The analysis's answers held back by the test (window.__retenir), whatever thread gives them,
// each kept in window.__retenues to be delivered later: a wait as long as the test likes.
function retenirLesAnalyses() {
  const Natif = window.Worker;
  window.__retenues = [];
  window.Worker = class extends Natif {
    constructor(...args) {
      super(...args);
      const analyses = new Set();
      let recevoir = null;
      const poster = this.postMessage.bind(this);
      this.postMessage = (m) => {
        if (m?.appel === 'analyserLigne') analyses.add(m.numero);
        poster(m);
      };
      super.onmessage = (e) => {
        if (window.__retenir && analyses.has(e.data.numero)) window.__retenues.push(() => recevoir?.(e));
        else recevoir?.(e);
      };
      Object.defineProperty(this, 'onmessage', { set: (f) => { recevoir = f; }, get: () => recevoir });
    }
  };
}

test("une analyse longue : son avancement montré, puis un coup joué la laisse, et sa réponse tardive n'est pas dessinée", { timeout: 120000 }, async () => {
  const { page } = t;
  await page.addInitScript(retenirLesAnalyses);
  await page.reload();
  await attendre(page, () => window.zerodovez !== undefined, null, 'la page se recharge');
  await attendreCalme(page);
  await page.evaluate(() => { window.__retenir = true; });
  await page.click('#menus > .menu > [role=menuitem]:text-is("Partie")');
  await page.click('#analyse');
  await attendre(page, () => /^Analyse : en cours(, \d+ %)?…$/.test(document.getElementById('avis').textContent), null,
    "l'avancement de l'analyse");
  assert.ok(!await page.evaluate(() => window.zerodovez.vue.analyse), 'aucune marque avant la réponse');
  await attendre(page, () => window.__retenues.length > 0, null, "un message de l'analyse, retenu");

  // A move meanwhile: the analysis of the new position answers, the old one's answer, delivered
  // late, is not drawn.
  await page.evaluate(() => { window.__retenir = false; });
  await cliquer(page, ...POINTS.piece(3));
  await cliquer(page, ...POINTS.bouton);
  await attendreEtat(page, ETAT.PLACER);
  assert.ok(await page.evaluate(() => window.__retenues.length) > 0);
  await page.evaluate(() => window.__retenues.forEach((livrer) => livrer()));
  await verifier(page, 'le placement qui suit', await position(page));
});

// The analysis's thread dies as it is asked (once window.__tuer is set): it ends, and its end is
// told as a thread's error is.
function tuerLAnalyse() {
  const Natif = window.Worker;
  window.Worker = class extends Natif {
    constructor(...args) {
      super(...args);
      const poster = this.postMessage.bind(this);
      this.postMessage = (m) => {
        if (m?.appel !== 'analyserLigne' || !window.__tuer) return poster(m);
        window.__tuer = false;
        this.terminate();
        setTimeout(() => this.onerror?.(new ErrorEvent('error', { message: "fil de l'analyse arrêté" })), 0);
      };
    }
  };
}

test("le fil de l'analyse meurt : l'avis le dit, la partie continue, et l'analyse reprend sur un fil neuf", { timeout: 120000 }, async () => {
  const { page } = t;
  await page.addInitScript(tuerLAnalyse);
  await page.reload();
  await attendre(page, () => window.zerodovez !== undefined, null, 'la page se recharge');
  await attendreCalme(page);
  await page.evaluate(() => { window.__tuer = true; });
  await page.keyboard.press('a');
  await attendre(page, () => document.getElementById('avis').textContent
    === "L'analyse n'a pas pu se faire : elle reprendra au prochain coup.", null, "l'avis de la panne");
  assert.ok(!await page.evaluate(() => window.zerodovez.vue.analyse), 'aucune marque sans réponse');
  // Turned off and on again, the analysis is asked of a fresh thread.
  await page.keyboard.press('a');
  await page.keyboard.press('a');
  await verifier(page, 'la même position, analyse rallumée', await position(page));
  await cliquer(page, ...POINTS.piece(3));
  await cliquer(page, ...POINTS.bouton);
  await attendreEtat(page, ETAT.PLACER);
  await verifier(page, 'le placement après la panne', await position(page));
});

test('les couleurs des marques, dans chaque apparence : les chiffres lisibles sur chaque résultat, chaque marque détachée du fond', async () => {
  const { page } = t;
  for (const apparence of ['light', 'dark']) {
    await page.emulateMedia({ colorScheme: apparence });
    const contrastes = await page.evaluate(async () => {
      const { COULEURS_ANALYSE: c } = await import('./dessin/marques.js');
      // The relative luminance of a CSS colour, as the canvas resolves it.
      const g = document.createElement('canvas').getContext('2d');
      const luminance = (couleur) => {
        g.fillStyle = couleur;
        g.fillRect(0, 0, 1, 1);
        const [r, v, b] = [...g.getImageData(0, 0, 1, 1).data].slice(0, 3).map((x) => {
          const s = x / 255;
          return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * v + 0.0722 * b;
      };
      const contraste = (a, b) => {
        const [l1, l2] = [luminance(a), luminance(b)].sort((x, y) => y - x);
        return (l1 + 0.05) / (l2 + 0.05);
      };
      const fond = getComputedStyle(document.getElementById('fenetre')).backgroundColor;
      // A badge stands out by its fill or by its rim.
      return ['gagnant', 'nul', 'perdant'].map((resultat) => [resultat, contraste(c[resultat], c.chiffres),
        Math.max(contraste(c[resultat], fond), contraste(c.bord, fond))]);
    });
    for (const [resultat, chiffres, fond] of contrastes) {
      assert.ok(chiffres >= 4.5, `${apparence}, ${resultat} : chiffres à ${chiffres.toFixed(2)}`);
      assert.ok(fond >= 3, `${apparence}, ${resultat} : sur le fond à ${fond.toFixed(2)}`);
    }
  }
});
