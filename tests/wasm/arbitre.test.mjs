// The referee of games between two people under Node: whole games played by both sides
// through it, every kind of refusal, hostile inputs of every sort, and the little memory it
// takes (the search's table and the solver are not in it).
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { campDeLaDecision, constructionWeb } from './outils.mjs';

let arbitre;
const module_ = {};  // the module's own object, where its memory is read

before(async () => {
  const { creerArbitre } = await import(pathToFileURL(join(constructionWeb, 'serveur', 'arbitre', 'arbitre.js')).href);
  arbitre = await creerArbitre(module_);
});

// The decisions of a line's turns ("5R>4": a placement, then a gift), half by half.
function decisions(tours) {
  const l = [];
  for (const tour of tours.split(' ')) {
    const m = tour.match(/^(?:(\d+)(R?))?(?:>(\d))?$/);
    if (m[1]) l.push({ type: 'placer', colonne: Number(m[1]) - 1, retournee: m[2] === 'R' });
    if (m[3]) l.push({ type: 'donner', piece: Number(m[3]) });
  }
  return l;
}

// Plays `tours` from a new game, each half by the side the referee says is to play.
function jouer(tours) {
  let ligne = arbitre.nouvelle();
  for (const d of decisions(tours)) {
    const avant = arbitre.etat(ligne);
    assert.equal(avant.quoi, d.type);
    const r = arbitre.jouer(ligne, avant.camp, d);
    assert.deepEqual([r.refus, r.raison], [0, ''], `${ligne} ${JSON.stringify(d)}`);
    assert.equal(arbitre.etat(r.ligne).nbDecisions, avant.nbDecisions + 1);
    ligne = r.ligne;
  }
  return ligne;
}

const PARTIE = '>7 10R>8 5>1 9>5 7>3 1R>4 2R>2 8R>0 3>9 4>6 6';
// Piece 0 given first, and every piece given in turn.
const PARTIE_DEPUIS_0 = '>0 1>1 2>2 3>3 4>4 5>5 6>6 7>7 8>8 9>9 10';

describe('a whole game', () => {
  test('both sides play in turn to the end, the result told by colour', () => {
    assert.equal(arbitre.nouvelle(), 'zerodovez 1 deux :');
    assert.deepEqual(arbitre.etat('zerodovez 1 deux :'), {
      valide: true, camp: 0, quoi: 'donner', pieceAPlacer: -1, cases: '.'.repeat(40), resultat: '', nbDecisions: 0,
      ecart: 0, fin: 0, perdant: -1,
    });
    const ligne = jouer(PARTIE);
    assert.equal(ligne, `zerodovez 1 deux : ${PARTIE}`);
    const fin = arbitre.etat(ligne);
    assert.deepEqual([fin.valide, fin.camp, fin.quoi, fin.pieceAPlacer, fin.nbDecisions], [true, -1, 'fin', -1, 20]);
    assert.match(fin.cases, /^[BN]{40}$/);
    assert.equal(fin.resultat, 'Les noirs gagnent 9 à 8');
    assert.equal(fin.ecart, 1);
  });

  test('the state names the side to play and the piece it holds', () => {
    const e = arbitre.etat('zerodovez 1 deux : >3 5R>4');
    assert.deepEqual([e.camp, e.quoi, e.pieceAPlacer, e.nbDecisions], [0, 'placer', 4, 3]);
    assert.equal(e.cases.slice(16, 20), 'NNNB');  // piece 3 (BNNN) upside down in column 5
    assert.equal(e.ecart, 2);  // black's chain of 3 against white's 1
    const f = arbitre.etat('zerodovez 1 deux : >3 5R');
    assert.deepEqual([f.camp, f.quoi, f.pieceAPlacer], [1, 'donner', -1]);
  });

  // A gift of piece 0 is a gift like any other: the turn passes after it as after the others.
  test('each decision is the side the turn says, a gift of piece 0 included', () => {
    for (const partie of [PARTIE, PARTIE_DEPUIS_0]) {
      let ligne = arbitre.nouvelle();
      for (const [n, d] of decisions(partie).entries()) {
        const camp = campDeLaDecision(n);
        const quoi = `${ligne} ${JSON.stringify(d)}`;
        assert.equal(arbitre.etat(ligne).camp, camp, quoi);
        const autre = arbitre.jouer(ligne, 1 - camp, d);
        assert.deepEqual([autre.refus, autre.raison], [arbitre.REFUS.CAMP, "ce n'est pas à ce camp de jouer"], quoi);
        const r = arbitre.jouer(ligne, camp, d);
        assert.equal(r.refus, 0, quoi);
        ligne = r.ligne;
      }
      assert.equal(ligne, `zerodovez 1 deux : ${partie}`);
    }
  });

  // Between two people every decision is a point to go back to: after a gift as after a placement.
  test('undo takes back one decision at every point of a game, never two', () => {
    for (const partie of [PARTIE, PARTIE_DEPUIS_0]) {
      const lignes = [arbitre.nouvelle()];
      for (const d of decisions(partie)) {
        const avant = lignes.at(-1);
        lignes.push(arbitre.jouer(avant, arbitre.etat(avant).camp, d).ligne);
      }
      for (let n = 1; n < lignes.length; n++) {
        const r = arbitre.annuler(lignes[n]);
        assert.deepEqual([r.refus, r.ligne], [0, lignes[n - 1]], lignes[n]);
        assert.equal(arbitre.etat(r.ligne).nbDecisions, n - 1);
      }
    }
  });

  test('undo takes back the latest decision alone, down to the start', () => {
    const fin = `zerodovez 1 deux : ${PARTIE}`;
    const r = arbitre.annuler(fin);
    assert.equal(r.refus, 0);
    assert.equal(r.ligne, `zerodovez 1 deux : ${PARTIE.slice(0, -2)}`);
    const debut = arbitre.annuler('zerodovez 1 deux : >3');
    assert.deepEqual(debut, { refus: 0, raison: '', ligne: 'zerodovez 1 deux :' });
    const rien = arbitre.annuler('zerodovez 1 deux :');
    assert.equal(rien.refus, arbitre.REFUS.ETAT);
    assert.equal(rien.raison, 'rien à annuler');
    assert.equal(rien.ligne, 'zerodovez 1 deux :');
  });
});

// The table ends a game before its board is full: the line says how after its turns, the state
// who lost and why, and nothing is played after; what cannot end so is refused, the line unchanged.
describe('a game ended by the table', () => {
  const FIN = { TEMPS: 1, ABANDON: 2, FORFAIT: 3 };
  const finies = [
    ['zerodovez 1 deux :', 'TEMPS', 0, 'temps-blancs', 'Les blancs perdent au temps : les noirs gagnent'],
    ['zerodovez 1 deux : >3 5R', 'TEMPS', 1, 'temps-noirs', 'Les noirs perdent au temps : les blancs gagnent'],
    ['zerodovez 1 deux : >3', 'ABANDON', 0, 'abandon-blancs', 'Les blancs abandonnent : les noirs gagnent'],
    ['zerodovez 1 deux : >3 5R>4', 'FORFAIT', 1, 'forfait-noirs', 'Les noirs perdent par forfait : les blancs gagnent'],
  ];
  for (const [ligne, raison, perdant, mot, resultat] of finies) {
    test(`${ligne} ${mot}`, () => {
      const r = arbitre.finir(ligne, FIN[raison], perdant);
      assert.deepEqual([r.refus, r.raison], [0, '']);
      assert.equal(r.ligne, `${ligne} ${mot}`);
      const e = arbitre.etat(r.ligne);
      assert.deepEqual([e.valide, e.camp, e.quoi, e.fin, e.perdant, e.resultat], [true, -1, 'fin', FIN[raison], perdant, resultat]);
      assert.equal(e.nbDecisions, arbitre.etat(ligne).nbDecisions);
      // Over for both: no decision, no undo, no second ending.
      assert.equal(arbitre.jouer(r.ligne, 0, { type: 'donner', piece: 9 }).refus, arbitre.REFUS.ETAT);
      assert.equal(arbitre.jouer(r.ligne, 1, { type: 'donner', piece: 9 }).refus, arbitre.REFUS.ETAT);
      assert.equal(arbitre.annuler(r.ligne).refus, arbitre.REFUS.ETAT);
      assert.equal(arbitre.finir(r.ligne, FIN.ABANDON, 1 - perdant).refus, arbitre.REFUS.ETAT);
    });
  }
  const refusees = [
    ['zerodovez 1 deux : >3', FIN.TEMPS, 0, 'ETAT', 'seul le camp qui a la main perd au temps'],
    ['zerodovez 1 deux :', FIN.TEMPS, 1, 'ETAT', 'seul le camp qui a la main perd au temps'],
    [`zerodovez 1 deux : ${PARTIE}`, FIN.ABANDON, 0, 'ETAT', 'la partie est finie'],
    ['zerodovez 1 deux : >3', FIN.ABANDON, 2, 'CAMP', 'aucun camp ne perd ainsi'],
    ['zerodovez 1 deux : >3', FIN.ABANDON, -1, 'CAMP', 'aucun camp ne perd ainsi'],
    ['zerodovez 1 deux : >3', 0, 0, 'ETAT', 'fin inconnue'],
    ['zerodovez 1 deux : >3', 4, 0, 'ETAT', 'fin inconnue'],
    ['zerodovez 1 deux : >3', '2', 0, 'ETAT', 'fin inconnue'],
    ['zerodovez 1 deux : >3 abandon-rouges', FIN.ABANDON, 0, 'LIGNE', 'partie illisible'],
    ['zerodovez 1 deux : >3 temps-blancs', FIN.ABANDON, 0, 'LIGNE', 'partie illisible : « temps-blancs » : seul le camp'],
    ['zerodovez 1 humain fort : >3 abandon-blancs', FIN.ABANDON, 0, 'LIGNE', 'partie illisible'],
  ];
  for (const [ligne, raison, perdant, code, phrase] of refusees) {
    test(`refused: ${ligne} ${raison} ${perdant}`, () => {
      const r = arbitre.finir(ligne, raison, perdant);
      assert.equal(r.refus, arbitre.REFUS[code]);
      assert.ok(r.raison.startsWith(phrase), r.raison);
      assert.equal(r.ligne, ligne);
    });
  }
});

describe('refusals', () => {
  const R = () => arbitre.REFUS;
  const cas = [
    ['zerodovez 1 deux :', 1, { type: 'donner', piece: 3 }, 'CAMP', "ce n'est pas à ce camp de jouer"],
    ['zerodovez 1 deux :', 0, { type: 'placer', colonne: 0, retournee: false }, 'ETAT', 'il faut donner une pièce, pas placer'],
    ['zerodovez 1 deux : >3', 1, { type: 'donner', piece: 4 }, 'ETAT', "il faut d'abord placer la pièce 3"],
    ['zerodovez 1 deux :', 0, { type: 'donner', piece: 10 }, 'PIECE', 'pièce invalide « 10 » : un numéro de 0 à 9'],
    ['zerodovez 1 deux : >3 5R', 1, { type: 'donner', piece: 3 }, 'PIECE', "la pièce 3 a déjà été jouée"],
    ['zerodovez 1 deux : >3', 1, { type: 'placer', colonne: 10, retournee: true }, 'COLONNE', 'colonne invalide « 11 » : un numéro de 1 à 10'],
    ['zerodovez 1 deux : >3 5R>4', 0, { type: 'placer', colonne: 4, retournee: false }, 'COLONNE_PLEINE', 'la colonne 5 est pleine'],
    [`zerodovez 1 deux : ${PARTIE}`, 0, { type: 'donner', piece: 0 }, 'ETAT', 'la partie est finie'],
    ['zerodovez 1 humain fort : >3', 1, { type: 'placer', colonne: 0 }, 'LIGNE', "partie illisible : ce n'est pas une partie entre deux personnes"],
    ['zerodovez 1 deux : >3 5R>3', 0, { type: 'placer', colonne: 0 }, 'LIGNE', 'partie illisible : tour 2 (« 5R>3 ») : la pièce 3 a déjà été jouée'],
    ['zerodovez 1 deux : >3', 0, { type: 'jouer' }, 'ETAT', 'décision illisible'],
  ];
  for (const [ligne, camp, decision, code, raison] of cas) {
    test(`${code}: ${ligne} ${camp} ${JSON.stringify(decision)}`, () => {
      const avant = arbitre.etat(ligne);
      const r = arbitre.jouer(ligne, camp, decision);
      assert.equal(r.refus, R()[code]);
      assert.ok(r.raison.startsWith(raison), r.raison);
      assert.equal(r.ligne, ligne);
      assert.deepEqual(arbitre.etat(ligne), avant);
    });
  }
});

// What the server says of a number out of the protocol's bounds, before it loads any game: the
// referee's own refusal of that decision, word for word, the column numbered from 1.
test('out of range, the server\'s words are the referee\'s refusal of the same decision', () => {
  const cas = [
    ['zerodovez 1 deux :', 0, { type: 'donner', piece: -1 }, 'pièce invalide « -1 » : un numéro de 0 à 9'],
    ['zerodovez 1 deux :', 0, { type: 'donner', piece: 10 }, 'pièce invalide « 10 » : un numéro de 0 à 9'],
    ['zerodovez 1 deux : >3', 1, { type: 'placer', colonne: -1, retournee: false }, 'colonne invalide « 0 » : un numéro de 1 à 10'],
    ['zerodovez 1 deux : >3', 1, { type: 'placer', colonne: 10, retournee: false }, 'colonne invalide « 11 » : un numéro de 1 à 10'],
    ['zerodovez 1 deux : >3', 1, { type: 'placer', colonne: 2 ** 31 - 1, retournee: false },
      'colonne invalide « 2147483648 » : un numéro de 1 à 10'],
  ];
  for (const [ligne, camp, d, phrase] of cas) {
    const donner = d.type === 'donner';
    assert.equal(arbitre.horsBornes(donner, donner ? d.piece : d.colonne), phrase);
    assert.equal(arbitre.jouer(ligne, camp, d).raison, phrase);
  }
  // A number the engine cannot take, or none: an unreadable decision, never a wrapped number.
  for (const valeur of [2 ** 31, -(2 ** 31) - 1, 3.5, NaN, '3', undefined, null, {}])
    assert.match(arbitre.horsBornes(true, valeur), /^décision illisible/, String(valeur));
});

describe('hostile inputs', () => {
  // Everything here is refused, never thrown; the referee then plays a whole game as before.
  const lignes = [
    undefined, null, 42, {}, [], '', ' ', '\0', 'zerodovez\0 1 deux :', 'zerodovez 1 deux :\0>3',
    'zerodovez 1 deux : >3\n5R>4', 'zerodovez 1 deux : >\u00003', '\u0001\u0002\u001f\u007f', 'zerodovez 1 deux : >3 '.repeat(50),
    'x'.repeat(257), 'x'.repeat(5_000_000), 'é'.repeat(200), '\ud800'.repeat(10), 'zerodovez 1 deux : >3 5R>4 5>1',
    'zerodovez 1 deux : >99', 'zerodovez 99999999999999999999 deux :', 'zerodovez 1 deux : ' + '>3 '.repeat(30),
  ];
  const camps = [undefined, null, -1, 2, 0.5, NaN, Infinity, '0', 2 ** 32, -(2 ** 31) - 1, {}, [0]];
  const piegee = { get type() { throw new Error('piège'); } };
  const decisionsHostiles = [
    undefined, null, 'donner', 3, [], {}, { type: 'donner' }, { type: 'donner', piece: '3' }, { type: 'donner', piece: 3.5 },
    { type: 'donner', piece: 2 ** 32 + 3 }, { type: 'donner', piece: -(2 ** 32) + 3 }, { type: 'placer', colonne: 2 ** 32 + 3 },
    { type: 'placer', colonne: 3, retournee: 'oui' }, { type: 'placer', colonne: -1 }, { type: 'placer', colonne: NaN },
    { type: 'placer', colonne: 3, retournee: 1 }, { type: 'DONNER', piece: 3 }, piegee,
  ];

  test('no line, camp or decision throws, and each is refused with a reason, the line unchanged', () => {
    for (const ligne of lignes) {
      const e = arbitre.etat(ligne);
      assert.equal(typeof e.valide, 'boolean');
      if (!e.valide) assert.deepEqual([e.camp, e.quoi, e.nbDecisions, e.cases.length], [-1, 'fin', 0, 40]);
      assert.equal(typeof arbitre.annuler(ligne).refus, 'number');
      for (const camp of camps)
        for (const [k, d] of decisionsHostiles.entries()) {
          const r = arbitre.jouer(ligne, camp, d);
          assert.ok(r.refus < 0, `${String(ligne).slice(0, 40)} ${String(camp)} décision ${k}`);
          assert.notEqual(r.raison, '');
          assert.equal(r.ligne, typeof ligne === 'string' ? ligne : '');
        }
    }
  });

  test('random bytes, control characters included, are refused', () => {
    let graine = 12345;
    const hasard = (n) => ((graine = (graine * 1103515245 + 12345) % 2 ** 31) % n);
    for (let k = 0; k < 2000; ++k) {
      const debut = ['', 'zerodovez 1 deux : ', 'zerodovez 1 deux : >3 5R>4 '][hasard(3)];
      let suite = '';
      for (let i = hasard(40); i > 0; --i) suite += String.fromCharCode(hasard(4) === 0 ? hasard(32) : 32 + hasard(95));
      const r = arbitre.jouer(debut + suite, hasard(3) - 1, { type: 'donner', piece: hasard(12) - 1 });
      assert.equal(typeof r.refus, 'number');
      assert.equal(r.refus === 0, r.raison === '');
    }
  });

  test('after all that, a whole game still plays, in a memory of a few megabytes', () => {
    assert.equal(jouer(PARTIE), `zerodovez 1 deux : ${PARTIE}`);
    const octets = module_.HEAPU8.buffer.byteLength;
    assert.ok(octets <= 4 << 20, `${octets} octets`);
  });
});
