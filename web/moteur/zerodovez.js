// The game for the page: plain functions over the engine compiled to WebAssembly. Every rule
// of the game is the engine's; this module only converts numbers and texts, and reads the
// engine's answers of several fields by their names. The page runs it in its engine thread
// (travailleur.js) and draws the snapshots it answers.
import creerModule from './zerodovez-web.js';
import { BLANC, HAUTEUR, NB_COLONNES, NB_PIECES, NOIR } from './constantes.js';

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
 * @property {{raison: number, perdant: number}} issue  How the table ended the game (FIN; perdant -1: it did not).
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
 * What a game taken up keeps besides its line: the machine's level (the line's when left out),
 * the piece chosen to give when the game waits for a gift, and online the colour seated here,
 * the other elsewhere (-1: both elsewhere, watched; left out: not online).
 * @typedef {{niveau?: number, pieceChoisie?: number, camp?: number}} Reprise
 */

/**
 * Each decision, new game or game taken up is one call: the engine applies it, then runs the
 * game on (the machine's turns, each step told to `evenement`) until a person is to decide or
 * the game ends. A refused call changes nothing and tells nothing.
 * @typedef {Object} Partie
 * @property {(premier: 0|1, premierDon?: number) => number} nouvellePartie
 *   A new game: 0, the human begins (giving state); 1, the machine begins and gives `premierDon`
 *   (its choice when left out); 0, or REFUS.PIECE (nothing started) when that names no piece.
 * @property {(blanc: number, noir: number) => number} nouvellePartieSieges  A new game between these seats (SIEGE).
 * @property {(piece: number) => number} choisirPiece  Chooses the piece to give; a REFUS code.
 * @property {() => number} conduire  Runs the game on from where it stands, nothing decided; 0.
 * @property {(camp: number, piece: number) => number} donner  A person's gift for colour `camp`; a REFUS code.
 * @property {(camp: number, colonne: number, retournee: boolean) => number} placerCamp  A person's placement; a REFUS code.
 * @property {(colonne: number, retournee: boolean) => number} placer
 *   The human places the piece received (0..9, reversed or not), whatever his colour; a REFUS code.
 * @property {(ligne: string, reprise?: Reprise) => string} reprendre
 *   The game of a line taken up as it was left, then run on: "" when done, else why the line is
 *   refused (the game unchanged).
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
 * @property {(profondeur: number) => number} choisirProfondeur
 *   The machine's depth at "Fort" (1 to PROFONDEUR_MAX, PROFONDEUR_MACHINE by default) from its next search; a REFUS code.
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
 *   Reads the game of a line, nothing run on: "" when done, else why the line is refused (the game unchanged).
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
 *   and `evenement`, told what the engine says as a call runs the game on: `{quoi, a, b}`, quoi
 *   'debut' (a game begun or taken up, before it runs on), 'reflexion' (the machine thinks),
 *   'clignoter' (a: the column it will play), 'coupJoue' (a: its colour, b: its column, -1 for a
 *   gift alone), 'aJouer' (a: the colour to decide, b: ATTENTE), 'fin'; and `langue`, the code of
 *   the language its sentences are to be in (French without it).
 * @returns {Promise<Partie>}
 */
export async function chargerPartie({ progres, evenement, langue, ...options } = {}) {
  // The engine reports how many of its parts of work are done, out of how many.
  const m = await creerModule({ ...options, progres: progres && ((fait, total) => progres({ fraction: fait / total })),
    evenement: evenement && ((quoi, a, b) => evenement({ quoi, a, b })) });
  const texte = (pointeur) => m.UTF8ToString(pointeur);
  // The engine's answers of several fields, read by their names.
  const champs = (pointeur) => JSON.parse(texte(pointeur));
  try {
    m._zdv_initialiser();
  } catch (e) {
    // The engine ends when its transposition table cannot be had.
    throw new Error('Zerodovez : pas assez de mémoire pour la machine', { cause: e });
  }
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
  // The engine's sentences in the page's language, where this module knows how (an engine built
  // before its catalogues speaks French).
  if (langue && typeof m._zdv_langue === 'function') avecTexte(langue, (adresse) => m._zdv_langue(adresse));
  const partie = {
    nouvellePartie: (premier, premierDon = -1) => m._zdv_nouvelle_partie(premier, premierDon),
    nouvellePartieSieges: (blanc, noir) => m._zdv_nouvelle_partie_sieges(blanc, noir),
    choisirPiece: (piece) => m._zdv_choisir_piece(piece),
    conduire: () => m._zdv_conduire(),
    donner: (camp, piece) => m._zdv_donner(camp, piece),
    placerCamp: (camp, colonne, retournee) => m._zdv_placer_camp(camp, colonne, retournee ? 1 : 0),
    placer: (colonne, retournee) => m._zdv_placer(colonne, retournee ? 1 : 0),
    reprendre: (ligne, { niveau = -1, pieceChoisie = -1, camp } = {}) => avecTexte(ligne,
      (adresse) => texte(m._zdv_reprendre(adresse, niveau, pieceChoisie, camp === undefined ? 0 : 1, camp ?? -1))),
    etat: () => m._zdv_etat(),
    pieceChoisie: () => m._zdv_piece_choisie(),
    pieceAPlacer: () => m._zdv_piece_a_placer(),
    disponible: (piece) => m._zdv_disponible(piece) !== 0,
    motif: (piece) => texte(m._zdv_motif(piece)),
    case_: (cellule) => String.fromCharCode(m._zdv_case(cellule)),
    chaine: (couleur) => champs(m._zdv_chaine(couleur)),
    phrase: (fleches = true) => texte(m._zdv_phrase(fleches ? 1 : 0)),
    reflexion: () => texte(m._zdv_reflexion()),
    resultat: () => texte(m._zdv_resultat()),
    campMachine: () => m._zdv_camp_machine(),
    choisirNiveau: (niveau) => m._zdv_choisir_niveau(niveau),
    choisirProfondeur: (profondeur) => m._zdv_choisir_profondeur(profondeur),
    annuler: () => m._zdv_annuler(),
    refaire: () => m._zdv_refaire(),
    conseil: () => champs(m._zdv_conseil()),
    revoir: () => champs(m._zdv_revoir()),
    textePartie: () => texte(m._zdv_texte_partie()),
    reprendrePartie: (ligne) => avecTexte(ligne, (adresse) => texte(m._zdv_charger_partie(adresse))),
    analyserApres: (n) => champs(m._zdv_analyser_apres(n)),
    analyserLigne: (ligne, n) => {
      const refus = partie.reprendrePartie(ligne);
      return refus ? { refus } : partie.analyserApres(n);
    },
    problemeDuJour: (annee, mois, jour) => m._zdv_probleme_du_jour(annee, mois, jour),
    poserProbleme: (numero) => m._zdv_poser_probleme(numero),
    enonceProbleme: (numero) => texte(m._zdv_enonce_probleme(numero)),
    jugerProbleme: (debut) => champs(m._zdv_juger_probleme(debut)),
    positionApres: (n) => champs(m._zdv_position_apres(n)),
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
      attente: champs(m._zdv_attente()),
      sieges: [m._zdv_siege(BLANC), m._zdv_siege(NOIR)],
      deuxPersonnes: m._zdv_deux_personnes() !== 0,
      derniereDecision: texte(m._zdv_derniere_decision()),
      issue: champs(m._zdv_issue()),
    }),
    record: () => {
      const debut = m._zdv_record();
      return m.HEAPU8.slice(debut, debut + m._zdv_taille_record());
    },
  };
  return partie;
}
