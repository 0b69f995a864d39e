// The page's interface to the engine: whole games, each decision one call that the machine's
// turn follows as the page makes it, that play as the native console plays them; answers read by
// their fields' names, as the console says them; and refused calls that change nothing and tell
// nothing.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { constructionWeb, executer, racine } from './outils.mjs';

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

// A call that a machine's turn follows (a gift to it, or a new game where it begins, told as
// begun first), one call as the page makes it: the engine runs that turn and stops where a person
// is to decide; returns the console's reply line for it.
function tourMachine(appel, nouvelle = false) {
  nouvelles = [];
  assert.equal(appel(), moteur.REFUS.AUCUN);
  assert.deepEqual(nouvelles.map((n) => n.quoi).filter((q) => q !== 'clignoter'),
    [...(nouvelle ? ['debut'] : []), 'reflexion', 'coupJoue', partie.etat() === moteur.ETAT.FIN ? 'fin' : 'aJouer']);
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
    if (commande === 'nouvelle' && a === 'machine') {
      lignes.push(tourMachine(() => partie.nouvellePartie(1, Number(b)), true));
    } else if (commande === 'nouvelle') {
      assert.equal(partie.nouvellePartie(0), moteur.REFUS.AUCUN);
    } else if (commande === 'donner') {
      lignes.push(tourMachine(() => partie.donner(camp(), Number(a))));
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

// A turn as the console's commands write it: "placer 5 R puis donner 4".
function commandesDuTour({ colonne, retournee, donnee }) {
  const placer = colonne >= 0 ? `placer ${colonne + 1}${retournee ? ' R' : ''}` : '';
  const donner = donnee >= 0 ? `donner ${donnee}` : '';
  return [placer, donner].filter(Boolean).join(' puis ');
}

describe('les réponses lues par leurs noms', () => {
  const ligne = 'zerodovez 1 humain facile : >2 10R>5 1>4 2>9 9>6 8>3 3R>0 6>1 4R>7 7>8';

  test('le conseil et la revue disent ce que dit la console', () => {
    const console = executer('bash', [join(racine, 'scripts', 'console-web.sh')], `charger ${ligne}\nconseil\nrevoir\n`);
    const dites = console.sortie.split('\n');
    assert.equal(partie.reprendrePartie(ligne), '');
    const c = partie.conseil();
    assert.equal(c.refus, moteur.REFUS.AUCUN);
    assert.ok(dites.includes(`Conseil : ${commandesDuTour(c)} (${c.verdict})`), `${JSON.stringify(c)}\n${console.sortie}`);
    const { tournant, tours } = partie.revoir();
    assert.equal(tours.length, 5);
    tours.forEach((t, k) => {
      const autre = t.apres < t.avant ? `, au lieu de ${t.verdictAvant} par ${commandesDuTour(t.meilleur)}` : '';
      assert.ok(dites.includes(`  ${k + 1}. ${commandesDuTour(t.coup)} : ${t.verdictApres}${autre}`), `${JSON.stringify(t)}\n${console.sortie}`);
      // The turn begins at its first decision, which places its piece (a gift alone places none).
      if (t.coup.colonne < 0) assert.equal(t.piece, -1);
      else assert.deepEqual([t.decision, t.decision + 1].map((n) => partie.positionApres(n).disponibles[t.piece]), [true, false]);
    });
    assert.ok(tournant < 0 ? dites.includes('Aucun de vos coups n\'a changé l\'issue de la partie.')
      : dites.some((l) => l.startsWith(`Le coup ${tournant + 1} (${commandesDuTour(tours[tournant].coup)})`)), console.sortie);
  });

  test('la position après n décisions, comme le jeu la montre', () => {
    assert.equal(partie.reprendrePartie(ligne), '');
    const jeu = partie.instantane();
    const { cases, disponibles, chaines } = partie.positionApres(jeu.nbDecisions);
    assert.deepEqual({ cases, disponibles, chaines }, { cases: jeu.cases, disponibles: jeu.disponibles, chaines: jeu.chaines });
    assert.deepEqual(partie.positionApres(0),
      { cases: '.'.repeat(40), disponibles: Array(10).fill(true), chaines: [{ taille: 0, cellules: [] }, { taille: 0, cellules: [] }] });
    assert.deepEqual(jeu.attente, { camp: moteur.BLANC, quoi: moteur.ATTENTE.PLACER, piece: 8 });
  });
});

describe('reprendre une partie comme elle a été laissée', () => {
  test('la ligne, le niveau gardé, la pièce choisie, puis le tour de la machine', () => {
    nouvelles = [];
    assert.equal(partie.reprendre('zerodovez 1 humain fort :', { niveau: 0, pieceChoisie: 7 }), '');
    assert.deepEqual(nouvelles.map((n) => n.quoi), ['debut', 'aJouer']);
    assert.equal(partie.instantane().niveau, 0);
    assert.equal(partie.pieceChoisie(), 7);
    assert.equal(tourMachine(() => partie.donner(moteur.BLANC, 7)), partie.reflexion());
    assert.match(partie.textePartie(), /^zerodovez 1 humain facile : >7 \d+R?>\d$/);
  });

  test('en ligne : les places, ici et ailleurs ; une partie contre la machine refusée', () => {
    assert.equal(partie.reprendre('zerodovez 1 deux : >3 5R>4', { camp: moteur.NOIR }), '');
    assert.deepEqual(partie.instantane().sieges, [moteur.SIEGE.DISTANT, moteur.SIEGE.ICI]);
    assert.equal(partie.reprendre('zerodovez 1 deux : >3 5R>4', { camp: -1 }), '');
    assert.deepEqual(partie.instantane().sieges, [moteur.SIEGE.DISTANT, moteur.SIEGE.DISTANT]);
    const avant = partie.record();
    nouvelles = [];
    assert.equal(partie.reprendre('zerodovez 1 humain fort : >3', { camp: moteur.BLANC }), "ce n'est pas une partie entre deux personnes");
    assert.deepEqual(partie.record(), avant);
    assert.deepEqual(nouvelles, []);
  });
});

describe('appels refusés : un code, rien ne change', () => {
  // A game where the machine is to answer the human's first gift: its turn under way.
  const tourDeLaMachine = () => assert.equal(partie.reprendrePartie('zerodovez 1 humain fort : >3'), '');
  // Each case brings the game to a state, then makes the refused call.
  const cas = [
    ['placer quand il faut donner', () => partie.nouvellePartie(0), () => partie.placer(0, false), 'ETAT'],
    ['choisir une pièce hors de la réserve', () => partie.nouvellePartie(0), () => partie.choisirPiece(10), 'PIECE'],
    ['choisir une pièce négative', () => partie.nouvellePartie(0), () => partie.choisirPiece(-1), 'PIECE'],
    ['conduire quand la personne doit donner', () => partie.nouvellePartie(0), () => partie.conduire(), 'AUCUN'],
    ['conduire quand la personne doit placer', () => partie.nouvellePartie(1, 3), () => partie.conduire(), 'AUCUN'],
    ['donner pendant le tour de la machine', tourDeLaMachine, () => partie.donner(moteur.BLANC, 4), 'CAMP'],
    ['choisir pendant le tour de la machine', tourDeLaMachine, () => partie.choisirPiece(4), 'ETAT'],
    ['placer pendant le tour de la machine', tourDeLaMachine, () => partie.placer(0, false), 'ETAT'],
    ['colonne à droite du plateau', () => partie.nouvellePartie(1, 3), () => partie.placer(10, false), 'COLONNE'],
    ['colonne négative', () => partie.nouvellePartie(1, 3), () => partie.placer(-1, true), 'COLONNE'],
    ['colonne pleine', () => {
      partie.nouvellePartie(1, 3); partie.placer(4, false); partie.donner(camp(), 4);
    }, () => partie.placer(4, true), 'COLONNE_PLEINE'],
    ['donner une pièce déjà jouée', () => { partie.nouvellePartie(1, 3); partie.placer(4, false); },
      () => partie.choisirPiece(3), 'PIECE'],
    ['donner quand il faut placer', () => partie.nouvellePartie(1, 3), () => partie.donner(camp(), 5), 'ETAT'],
    ['premier don hors des pièces', () => partie.nouvellePartie(0), () => partie.nouvellePartie(1, 10), 'PIECE'],
    ['rien à annuler', () => partie.nouvellePartie(0), () => partie.annuler(), 'ETAT'],
    ['rien à refaire', () => partie.nouvellePartie(1, 3), () => partie.refaire(), 'ETAT'],
    ['profondeur hors des bornes', () => partie.nouvellePartie(0), () => partie.choisirProfondeur(moteur.PROFONDEUR_MAX + 1), 'ETAT'],
  ];
  for (const [nom, preparer, appeler, refus] of cas) {
    test(nom, () => {
      preparer();
      const avant = partie.record();
      nouvelles = [];
      assert.equal(appeler(), moteur.REFUS[refus]);
      assert.deepEqual(partie.record(), avant);
      if (refus !== 'AUCUN') assert.deepEqual(nouvelles, [], 'rien de dit');
    });
  }
});
