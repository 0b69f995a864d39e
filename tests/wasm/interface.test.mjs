// The page's interface to the engine: whole games, the machine's turns run by the engine's
// driver as the page runs them, that play as the native console plays them, and refused calls
// that change nothing.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { constructionWeb, racine } from './outils.mjs';

const dossier = join(constructionWeb, 'web', 'moteur');
let moteur;
let partie;
let nouvelles = [];  // what the driver told since the last turn

before(async () => {
  moteur = await import(pathToFileURL(join(dossier, 'zerodovez.js')).href);
  partie = await moteur.chargerPartie({ wasmBinary: readFileSync(join(dossier, 'zerodovez-web.wasm')),
    evenement: (e) => nouvelles.push(e) });
});

// The human's colour, who decides now.
const camp = () => partie.instantane().attente.camp;

// One machine turn, run by the driver as the page runs it (it stops where a person is to decide);
// returns the console's reply line for it.
function tourMachine(premierDon = -1) {
  nouvelles = [];
  partie.conduire(4, premierDon);
  assert.deepEqual(nouvelles.map((n) => n.quoi).filter((q) => q !== 'clignoter'),
    ['reflexion', 'coupJoue', partie.etat() === moteur.ETAT.FIN ? 'fin' : 'aJouer']);
  const { a: couleur, b: colonne } = nouvelles.find((n) => n.quoi === 'coupJoue');
  assert.equal(couleur, partie.campMachine() === moteur.BLANC ? moteur.BLANC : moteur.NOIR);
  assert.ok(colonne >= -1 && colonne < moteur.NB_COLONNES);
  return colonne >= 0 ? partie.reflexion() : `La machine donne ${partie.motif(partie.pieceAPlacer())}`;
}

// Plays a console script through the interface and gives the lines the console prints for
// it, up to its closing "plateau".
function jouerScript(nom) {
  const lignes = [];
  for (const ligne of readFileSync(join(racine, 'tests', 'console', nom), 'utf8').split('\n')) {
    const [commande, a, b] = ligne.split(' ');
    if (commande === 'nouvelle') {
      partie.nouvellePartie(a === 'machine' ? 1 : 0);
      if (a === 'machine') lignes.push(tourMachine(Number(b)));
    } else if (commande === 'donner') {
      assert.equal(partie.donner(camp(), Number(a)), moteur.REFUS.AUCUN);
      lignes.push(tourMachine());
    } else if (commande === 'placer') {
      assert.equal(partie.placer(Number(a) - 1, b === 'R'), moteur.REFUS.AUCUN);
    } else {
      continue;
    }
    lignes.push(partie.phrase());
  }
  return lignes;
}

// The board as the console's "plateau" draws it, top row first, ringed cells in brackets.
function grille() {
  const anneaux = new Set([...partie.chaine(moteur.BLANC).cellules, ...partie.chaine(moteur.NOIR).cellules]);
  const rangs = [];
  for (let r = moteur.HAUTEUR - 1; r >= 0; --r) {
    let rang = '  ';
    for (let c = 0; c < moteur.NB_COLONNES; ++c) {
      const i = 4 * c + r;
      rang += anneaux.has(i) ? `[${partie.case_(i)}]` : ` ${partie.case_(i)} `;
    }
    rangs.push(rang);
  }
  return rangs;
}

describe('parties entières, comme la console native', () => {
  for (const nom of ['partie-humain', 'partie-machine']) {
    test(nom, () => {
      const attendu = readFileSync(join(racine, 'tests', 'console', `${nom}.attendu`), 'utf8').split('\n');
      const lignes = jouerScript(`${nom}.txt`);
      assert.deepEqual(lignes, attendu.slice(0, lignes.length));
      assert.equal(partie.etat(), moteur.ETAT.FIN);
      assert.match(partie.phrase(), /^Fin de la partie : /);
      assert.notEqual(partie.resultat(), '');
      const plateau = attendu.slice(attendu.indexOf('Réserve :'));
      assert.deepEqual(grille(), plateau.slice(2, 6));
      const tailles = plateau[6].match(/blancs (\d+), noirs (\d+)/);
      assert.equal(partie.chaine(moteur.BLANC).taille, Number(tailles[1]));
      assert.equal(partie.chaine(moteur.NOIR).taille, Number(tailles[2]));
      assert.deepEqual(partie.instantane().cases, [...Array(40).keys()].map((i) => partie.case_(i)).join(''));
      // A new game begins clean: nothing left of the last one, the machine's line included.
      for (const premier of [0, 1]) {
        partie.nouvellePartie(premier);
        const jeu = partie.instantane();
        assert.equal(jeu.reflexion, '', 'the machine has not played in this game');
        assert.equal(jeu.cases, '.'.repeat(40));
        assert.deepEqual(jeu.disponibles, Array(10).fill(true));
        assert.deepEqual(jeu.chaines.map((c) => c.taille), [0, 0]);
      }
    });
  }
});

describe('appels refusés : un code, rien ne change', () => {
  // A game where the machine is to answer the human's first gift: its turn under way.
  const tourDeLaMachine = () => assert.equal(partie.reprendrePartie('zerodovez 1 humain fort : >3'), '');
  // Each case brings the game to a state, then makes the refused call.
  const cas = [
    ['placer quand il faut donner', () => partie.nouvellePartie(0), () => partie.placer(0, false), 'ETAT'],
    ['choisir une pièce hors de la réserve', () => partie.nouvellePartie(0), () => partie.choisirPiece(10), 'PIECE'],
    ['choisir une pièce négative', () => partie.nouvellePartie(0), () => partie.choisirPiece(-1), 'PIECE'],
    ['conduire quand la personne doit donner', () => partie.nouvellePartie(0), () => partie.conduire(4), 'AUCUN'],
    ['conduire quand la personne doit placer', () => { partie.nouvellePartie(1); tourMachine(3); }, () => partie.conduire(4), 'AUCUN'],
    ['donner pendant le tour de la machine', tourDeLaMachine, () => partie.donner(moteur.BLANC, 4), 'CAMP'],
    ['choisir pendant le tour de la machine', tourDeLaMachine, () => partie.choisirPiece(4), 'ETAT'],
    ['placer pendant le tour de la machine', tourDeLaMachine, () => partie.placer(0, false), 'ETAT'],
    ['colonne à droite du plateau', () => { partie.nouvellePartie(1); tourMachine(3); }, () => partie.placer(10, false), 'COLONNE'],
    ['colonne négative', () => { partie.nouvellePartie(1); tourMachine(3); }, () => partie.placer(-1, true), 'COLONNE'],
    ['colonne pleine', () => {
      partie.nouvellePartie(1); tourMachine(3); partie.placer(4, false); partie.donner(camp(), 4); tourMachine();
    }, () => partie.placer(4, true), 'COLONNE_PLEINE'],
    ['donner une pièce déjà jouée', () => { partie.nouvellePartie(1); tourMachine(3); partie.placer(4, false); },
      () => partie.choisirPiece(3), 'PIECE'],
    ['donner quand il faut placer', () => { partie.nouvellePartie(1); tourMachine(3); },
      () => partie.donner(camp(), 5), 'ETAT'],
  ];
  for (const [nom, preparer, appeler, refus] of cas) {
    test(nom, () => {
      preparer();
      const avant = partie.record();
      assert.equal(appeler(), moteur.REFUS[refus]);
      assert.deepEqual(partie.record(), avant);
    });
  }
});
