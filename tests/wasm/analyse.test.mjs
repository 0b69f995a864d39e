// The page's analysis and problems through the engine's module: at problems' positions of
// several stages, each choice's value agrees with the position it leads to (a gift is worth the
// opposite of the best placement it leaves the other side, a placement its best gift after), the
// choices marked are the open ones, and the solution judged is the analysis's best.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { constructionWeb } from './outils.mjs';

let m;
let partie;

before(async () => {
  const dossier = join(constructionWeb, 'web', 'moteur');
  m = await import(pathToFileURL(join(dossier, 'zerodovez.js')).href);
  partie = await m.chargerPartie({ wasmBinary: readFileSync(join(dossier, 'zerodovez-web.wasm')) });
});

const meilleure = (valeurs) => Math.max(...valeurs.filter((v) => v).map((v) => v.valeur));

// Problems of a gift and of a placement, from three to seven columns full.
const DATES = [[2026, 12, 14], [2026, 12, 15], [2026, 12, 16], [2026, 12, 19], [2026, 12, 12]];

test("chaque choix vaut ce que vaut la position où il mène, et la solution jugée est le meilleur de l'analyse", { timeout: 600000 }, () => {
  for (const date of DATES) {
    const debut = partie.poserProbleme(partie.problemeDuJour(...date));
    const { ligne, attente, cases, disponibles } = partie.instantane();
    const a = partie.analyserApres(debut);
    assert.equal(a.refus, m.REFUS.AUCUN, ligne);
    assert.equal(a.camp, attente.camp, ligne);
    assert.equal(a.piece, attente.piece, ligne);
    // Played on a copy of the game, each choice leads to a position analysed in its turn.
    const apres = (jouer) => {
      assert.equal(partie.reprendrePartie(ligne), '');
      assert.equal(jouer(), m.REFUS.AUCUN, ligne);
      return partie.analyserApres(debut + 1);
    };
    if (a.piece < 0) {
      a.dons.forEach((don, q) => {
        assert.equal(don !== null, disponibles[q], `${ligne} : pièce ${q}`);
        if (don) assert.equal(0 - meilleure(apres(() => partie.donner(a.camp, q)).colonnes.flat()), don.valeur, `${ligne} : don ${q}`);
      });
    } else {
      a.colonnes.forEach((moities, c) => moities.forEach((moitie, retournee) => {
        assert.equal(moitie !== null, cases[4 * c] === '.', `${ligne} : colonne ${c}`);
        if (moitie) {
          assert.equal(meilleure(apres(() => partie.placerCamp(a.camp, c, retournee === 1)).dons), moitie.valeur,
            `${ligne} : colonne ${c}, ${retournee ? "à l'envers" : "à l'endroit"}`);
        }
      }));
    }
    assert.equal(partie.reprendrePartie(ligne), '');
    assert.deepEqual(partie.jugerProbleme(debut), { complet: false }, 'rien encore de joué');
    const best = meilleure(a.piece < 0 ? a.dons : a.colonnes.flat());
    // Any answer judged tells the solution: played in its turn, it is judged right, at the best value.
    const libre = disponibles.findIndex((d, q) => d && q !== a.piece);
    if (a.piece >= 0) partie.placerCamp(a.camp, cases.indexOf('.') / 4, false);
    partie.donner(a.camp, libre);
    const { solution } = partie.jugerProbleme(debut);
    assert.equal(solution.valeur, best, ligne);
    assert.equal(partie.reprendrePartie(ligne), '');
    if (solution.colonne >= 0) assert.equal(partie.placerCamp(a.camp, solution.colonne, solution.retournee), m.REFUS.AUCUN);
    assert.equal(partie.donner(a.camp, solution.donnee), m.REFUS.AUCUN);
    const j = partie.jugerProbleme(debut);
    assert.ok(j.juste, ligne);
    assert.equal(j.reponse.valeur, best, ligne);
    assert.ok(Math.sign(j.autre.valeur) < Math.sign(best), `${ligne} : une seule décision garde le résultat`);
    assert.equal(j.suite.length, cases.split('').filter((x) => x === '.').length / 4 - (solution.colonne >= 0), ligne);
  }
});
