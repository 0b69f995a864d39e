// The game for the page: plain functions over the engine compiled to WebAssembly. Every rule
// of the game is the engine's; this module only converts numbers and texts. The page runs it in
// its engine thread (travailleur.js) and draws the snapshots it answers.
import creerModule from './zerodovez-web.js';
import { BLANC, CAMPS, HAUTEUR, NB_COLONNES, NB_PIECES, NOIR, REFUS, SIEGE } from './constantes.js';

export * from './constantes.js';

/**
 * Everything the page draws, read at once.
 * @typedef {Object} Instantane
 * @property {number} etat
 * @property {number} pieceChoisie  The piece the human will give; -1 none.
 * @property {number} pieceAPlacer  The piece the machine gave; -1 none.
 * @property {boolean[]} disponibles  Whether each piece is still in the pool.
 * @property {string} cases  The 40 cells, cell 4c+r (column c, row r from the bottom): ".", "B", "N".
 * @property {{taille: number, cellules: number[]}[]} chaines  The largest chain of BLANC, then NOIR.
 * @property {string} phrase  What the human is to do.
 * @property {string} phraseSansFleches  The same, for a layout that draws no arrows under the board.
 * @property {string} reflexion  The machine's line after its latest move.
 * @property {string} resultat  The result sentence once the board is full.
 * @property {number} campMachine  BLANC when the machine began.
 * @property {number} niveau  The machine's level, an index of NIVEAUX.
 * @property {boolean} peutAnnuler  Whether the human's previous turn can be taken back now.
 * @property {boolean} peutRefaire  Whether a turn taken back can be played again now.
 * @property {number} derniereColonneMachine  The column of the machine's latest placement; -1 none.
 * @property {string} phraseResultat  The result from the human's side once the board is full, else "".
 * @property {number} scoreFinal  Then the human's largest chain minus the machine's.
 * @property {string} ligne  The game as one line of text, which `reprendrePartie` reads back.
 * @property {number} nbDecisions  The game's decisions so far.
 * @property {{camp: number, quoi: number, piece: number}} attente  Who decides next (ATTENTE), -1 at the end.
 * @property {number[]} sieges  Who sits at white and at black (SIEGE).
 * @property {boolean} deuxPersonnes  A game between two people, here or elsewhere.
 * @property {string} derniereDecision  Between two people, the latest decision in words ("" none).
 */

/**
 * A move the solver tells: a gift alone (colonne -1) or a placement and the gift after it.
 * @typedef {{colonne: number, retournee: boolean, donnee: number}} CoupConseille
 */

/**
 * An exact value and its words ("gagnant de 3", "nul", "perdant de 2"); null for a choice that is not open.
 * @typedef {{valeur: number, verdict: string} | null} Valeur
 */

/**
 * The choices of the side to play, each with its exact value for that side: with a piece in
 * hand (`piece` ≥ 0) each column's halves, `colonnes[c]` = [as written, upside down]; without,
 * each gift, `dons[q]`. `refus` ≠ 0 when there is nothing to decide (and then nothing else), or
 * why a line was refused.
 * @typedef {{refus: number|string, camp: number, nomCamp: string, piece: number, dons: Valeur[],
 *   colonnes: Valeur[][]}} Analyse
 */

/**
 * A turn of a problem: the colour that plays it, the piece it places (-1: a gift alone), where, and the gift.
 * @typedef {{camp: number, nomCamp: string, piece: number} & CoupConseille} TourProbleme
 */

/**
 * A problem's answer judged: `complet` false while a placement's gift is to come (nothing
 * else then); the answer and the solution with their values, the best of every other
 * decision, and best play after the solution to the full board.
 * @typedef {{complet: boolean, juste?: boolean, reponse?: TourProbleme & {valeur: number, verdict: string},
 *   solution?: TourProbleme & {valeur: number, verdict: string}, autre?: {valeur: number, verdict: string},
 *   suite?: TourProbleme[]}} JugementProbleme
 */

/**
 * @typedef {Object} Partie
 * @property {(premier: 0|1) => void} nouvellePartie
 *   A new game: 0, the human begins (giving state); 1, the machine begins (its turn is next).
 * @property {(piece: number) => number} choisirPiece  Chooses the piece to give; a REFUS code.
 * @property {(profondeur?: number, premierDon?: number) => number} conduire
 *   Runs the game on from where it stands (the machine's turns, each step told to `evenement`)
 *   until a person is to decide or the game ends; 0, or REFUS.PIECE (nothing started) when
 *   `premierDon` names no piece.
 * @property {(blanc: number, noir: number) => number} nouvellePartieSieges  A new game between these seats (SIEGE).
 * @property {(camp: number, piece: number) => number} donner  A person's gift for colour `camp`; a REFUS code.
 * @property {(camp: number, colonne: number, retournee: boolean) => number} placerCamp  A person's placement; a REFUS code.
 * @property {(ligne: string, camp: number) => string} reprendreEnLigne
 *   The server's game taken up, `camp` sitting here and the other elsewhere (-1: both elsewhere);
 *   "" or why not.
 * @property {(colonne: number, retournee: boolean) => number} placer
 *   Places the piece received (0..9, reversed or not); a REFUS code.
 * @property {() => number} etat
 * @property {() => number} pieceChoisie  The piece the human will give; -1 none.
 * @property {() => number} pieceAPlacer  The piece the machine gave; -1 none.
 * @property {(piece: number) => boolean} disponible  Whether the piece is still in the pool.
 * @property {(piece: number) => string} motif  Its cells, bottom first as written: "B"/"N".
 * @property {(cellule: number) => string} case_  Cell 4c+r: ".", "B" or "N".
 * @property {(couleur: number) => {taille: number, cellules: number[]}} chaine
 *   The largest chain of a colour: its size and its cells.
 * @property {(fleches?: boolean) => string} phrase  What the human is to do (without `fleches`: for a
 *   layout that draws no arrows under the board).
 * @property {() => string} reflexion  The machine's line after its latest move.
 * @property {() => string} resultat  The result sentence once the board is full.
 * @property {() => number} campMachine  BLANC when the machine began.
 * @property {(niveau: number) => number} choisirNiveau  The machine's level from its next move; a REFUS code.
 * @property {() => number} annuler  Back to the start of the human's previous turn; a REFUS code.
 * @property {() => number} refaire  That turn played again; a REFUS code.
 * @property {() => {refus: number, valeur: number, verdict: string} & CoupConseille} conseil
 *   The solver's move for the human now, and its exact value for him in cells and in words.
 * @property {() => {tournant: number, tours: {decision: number, piece: number, coup: CoupConseille,
 *   avant: number, apres: number, meilleur: CoupConseille, verdictAvant: string, verdictApres: string}[]}} revoir
 *   The human's turns judged (the piece he placed, -1 for a gift alone), and the first one that
 *   lost something of the result (-1 none).
 * @property {() => string} textePartie  The game as one line of text.
 * @property {(ligne: string) => string} reprendrePartie
 *   Plays the game of a line, ready to go on: "" when done, else why the line is refused (the game unchanged).
 * @property {(n: number) => {cases: string, disponibles: boolean[], chaines: {taille: number, cellules: number[]}[]}} positionApres
 *   The board, the pool and the largest chains after the game's first n decisions.
 * @property {(n: number) => Analyse} analyserApres
 *   The exact value of each choice open to the side to play after the game's first n decisions.
 * @property {(ligne: string, n: number) => Analyse} analyserLigne
 *   The same in the game of a line, which the record takes up (refus: why the line is refused).
 * @property {(annee: number, mois: number, jour: number) => number} problemeDuJour
 *   The number of a date's problem, -1 when the date is not one.
 * @property {(numero: number) => number} poserProbleme
 *   The problem set up as a game between two people here; the decisions it took (a REFUS code for none).
 * @property {(numero: number) => string} enonceProbleme  Its goal, "Les blancs jouent et gagnent" (a solve).
 * @property {(debut: number) => JugementProbleme} jugerProbleme
 *   The answer played since decision `debut` (poserProbleme's) judged (a solve).
 * @property {() => Instantane} instantane  Everything the page draws.
 * @property {() => Uint8Array} record  A copy of the whole game record (for tests).
 */

/**
 * Loads the engine and builds its game record.
 * @param {Object} [options]  Handed to the module (for example `wasmBinary`, `locateFile`), and
 *   `progres`, told as long work goes what part of it is done: `{texte?: string, fraction?: number}`,
 *   and `evenement`, told what the driver says as `conduire` runs the game: `{quoi, a, b}`, quoi
 *   'reflexion' (the machine thinks), 'clignoter' (a: the column it will play), 'coupJoue' (a: its
 *   colour, b: its column, -1 for a gift alone), 'aJouer' (a: the colour to decide, b: ATTENTE),
 *   'fin'.
 * @returns {Promise<Partie>}
 */
export async function chargerPartie({ progres, evenement, ...options } = {}) {
  // The engine reports how many of its parts of work are done, out of how many.
  const m = await creerModule({ ...options, progres: progres && ((fait, total) => progres({ fraction: fait / total })),
    evenement: evenement && ((quoi, a, b) => evenement({ quoi, a, b })) });
  const texte = (pointeur) => m.UTF8ToString(pointeur);
  try {
    m._zdv_initialiser();
  } catch (e) {
    // The engine ends when its transposition table cannot be had.
    throw new Error('Zerodovez : pas assez de mémoire pour la machine', { cause: e });
  }
  const entiers = (debut, n) => Array.from(new Int32Array(m.HEAPU8.buffer, debut, n));
  const cellulesDe = (debut) => {
    const cellules = [];
    m.HEAPU8.subarray(debut, debut + NB_COLONNES * HAUTEUR).forEach((dedans, i) => { if (dedans) cellules.push(i); });
    return { taille: cellules.length, cellules };
  };
  const coup = ([colonne, retournee, donnee]) => ({ colonne, retournee: retournee !== 0, donnee });
  const verdict = (valeur) => texte(m._zdv_verdict(valeur));
  const evaluee = (valeur) => ({ valeur, verdict: verdict(valeur) });
  const nomCamp = (camp) => CAMPS[camp] ?? '';
  const tour = ([camp, piece, ...c]) => ({ camp, nomCamp: nomCamp(camp), piece, ...coup(c) });
  // The lines the record reads go to the engine as NUL-terminated text.
  const avecTexte = (t, f) => {
    const octets = new TextEncoder().encode(`${t}\0`);
    const adresse = m._malloc(octets.length);
    m.HEAPU8.set(octets, adresse);
    try {
      return f(adresse);
    } finally {
      m._free(adresse);
    }
  };
  const partie = {
    nouvellePartie: (premier) => { m._zdv_nouvelle_partie(premier); },
    nouvellePartieSieges: (blanc, noir) => m._zdv_nouvelle_partie_sieges(blanc, noir),
    choisirPiece: (piece) => m._zdv_choisir_piece(piece),
    donner: (camp, piece) => m._zdv_donner(camp, piece),
    placerCamp: (camp, colonne, retournee) => m._zdv_placer_camp(camp, colonne, retournee ? 1 : 0),
    reprendreEnLigne: (ligne, camp) => {
      const refus = partie.reprendrePartie(ligne);
      if (refus) return refus;
      const siege = (c) => (c === camp ? SIEGE.ICI : SIEGE.DISTANT);
      return m._zdv_asseoir(siege(BLANC), siege(NOIR)) === REFUS.AUCUN ? '' : "ce n'est pas une partie entre deux personnes";
    },
    conduire: (profondeur = m._zdv_profondeur_machine(), premierDon = -1) => m._zdv_conduire(profondeur, premierDon),
    placer: (colonne, retournee) => m._zdv_placer(colonne, retournee ? 1 : 0),
    etat: () => m._zdv_etat(),
    pieceChoisie: () => m._zdv_piece_choisie(),
    pieceAPlacer: () => m._zdv_piece_a_placer(),
    disponible: (piece) => m._zdv_disponible(piece) !== 0,
    motif: (piece) => texte(m._zdv_motif(piece)),
    case_: (cellule) => String.fromCharCode(m._zdv_case(cellule)),
    chaine: (couleur) => cellulesDe(m._zdv_chaine(couleur)),
    phrase: (fleches = true) => texte(m._zdv_phrase(fleches ? 1 : 0)),
    reflexion: () => texte(m._zdv_reflexion()),
    resultat: () => texte(m._zdv_resultat()),
    campMachine: () => m._zdv_camp_machine(),
    choisirNiveau: (niveau) => m._zdv_choisir_niveau(niveau),
    annuler: () => m._zdv_annuler(),
    refaire: () => m._zdv_refaire(),
    conseil: () => {
      const [refus, valeur, ...c] = entiers(m._zdv_conseil(), 5);
      return { refus, valeur, verdict: verdict(valeur), ...coup(c) };
    },
    revoir: () => {
      const debut = m._zdv_revoir();
      const [nbTours, tournant] = entiers(debut, 2);
      const tours = Array.from({ length: nbTours }, (_, k) => {
        const [decision, piece, ...n] = entiers(debut + 4 * (4 + 10 * k), 10);
        const [avant, apres] = n.slice(3, 5);
        return { decision, piece, coup: coup(n.slice(0, 3)), avant, apres, meilleur: coup(n.slice(5)),
          verdictAvant: verdict(avant), verdictApres: verdict(apres) };
      });
      return { tournant, tours };
    },
    textePartie: () => texte(m._zdv_texte_partie()),
    reprendrePartie: (ligne) => avecTexte(ligne, (adresse) => texte(m._zdv_charger_partie(adresse))),
    analyserApres: (n) => {
      const [refus, camp, piece, ...cibles] = entiers(m._zdv_analyser_apres(n), 3 + 4 * NB_COLONNES);
      if (refus !== REFUS.AUCUN) return { refus };
      const cible = (k) => (cibles[2 * k] ? evaluee(cibles[2 * k + 1]) : null);
      return { refus, camp, nomCamp: nomCamp(camp), piece,
        dons: piece >= 0 ? [] : Array.from({ length: NB_PIECES }, (_, q) => cible(q)),
        colonnes: piece < 0 ? [] : Array.from({ length: NB_COLONNES }, (_, c) => [cible(2 * c), cible(2 * c + 1)]) };
    },
    analyserLigne: (ligne, n) => {
      const refus = partie.reprendrePartie(ligne);
      return refus ? { refus } : partie.analyserApres(n);
    },
    problemeDuJour: (annee, mois, jour) => m._zdv_probleme_du_jour(annee, mois, jour),
    poserProbleme: (numero) => m._zdv_poser_probleme(numero),
    enonceProbleme: (numero) => texte(m._zdv_enonce_probleme(numero)),
    jugerProbleme: (debut) => {
      const n = entiers(m._zdv_juger_probleme(debut), 16 + 5 * NB_PIECES);
      if (!n[0]) return { complet: false };
      return { complet: true, juste: n[1] !== 0,
        reponse: { ...tour(n.slice(2, 7)), ...evaluee(n[7]) },
        solution: { ...tour(n.slice(8, 13)), ...evaluee(n[13]) },
        autre: evaluee(n[14]),
        suite: Array.from({ length: n[15] }, (_, k) => tour(n.slice(16 + 5 * k, 21 + 5 * k))) };
    },
    positionApres: (n) => {
      const reserve = m._zdv_reserve_apres(n);
      return {
        cases: texte(m._zdv_plateau_apres(n)),
        disponibles: Array.from(m.HEAPU8.subarray(reserve, reserve + NB_PIECES), (dedans) => dedans !== 0),
        chaines: [BLANC, NOIR].map((couleur) => cellulesDe(m._zdv_chaine_apres(n, couleur))),
      };
    },
    instantane: () => ({
      etat: partie.etat(),
      pieceChoisie: partie.pieceChoisie(),
      pieceAPlacer: partie.pieceAPlacer(),
      disponibles: Array.from({ length: NB_PIECES }, (_, q) => partie.disponible(q)),
      cases: Array.from({ length: NB_COLONNES * HAUTEUR }, (_, i) => partie.case_(i)).join(''),
      chaines: [partie.chaine(BLANC), partie.chaine(NOIR)],
      phrase: partie.phrase(),
      phraseSansFleches: partie.phrase(false),
      reflexion: partie.reflexion(),
      resultat: partie.resultat(),
      campMachine: partie.campMachine(),
      niveau: m._zdv_niveau(),
      peutAnnuler: m._zdv_peut_annuler() !== 0,
      peutRefaire: m._zdv_peut_refaire() !== 0,
      derniereColonneMachine: m._zdv_derniere_colonne_machine(),
      phraseResultat: texte(m._zdv_phrase_resultat()),
      scoreFinal: m._zdv_score_final_humain(),
      ligne: partie.textePartie(),
      nbDecisions: m._zdv_nb_decisions(),
      attente: (([camp, quoi, piece]) => ({ camp, quoi, piece }))(entiers(m._zdv_attente(), 3)),
      sieges: [m._zdv_siege(BLANC), m._zdv_siege(NOIR)],
      deuxPersonnes: m._zdv_deux_personnes() !== 0,
      derniereDecision: texte(m._zdv_derniere_decision()),
    }),
    record: () => {
      const debut = m._zdv_record();
      return m.HEAPU8.slice(debut, debut + m._zdv_taille_record());
    },
  };
  return partie;
}
