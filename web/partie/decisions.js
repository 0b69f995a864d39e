// The player's decisions, as the canvas's twin (jumeau.js) receives them from hands and keys:
// the piece chosen and given, the column where the piece goes, and the placement shown before
// it is made (the pointer's column first, then a finger's first tap, then the keyboard's). By
// touch a placement takes two taps on the same half: the first shows the piece as it would
// stand, whole, and says so; the second places it.
import { ETAT, HAUTEUR, MOTIFS, REFUS } from '../moteur/constantes.js';
import { PHRASE_A_CONFIRMER } from '../dessin/dessin.js';
import { t, tp } from '../langue/langue.js';

const COULEURS = { B: tp('case', 'blanc'), N: tp('case', 'noir') };

// The piece as it would stand in column c, from the top: as written, its first cell at the bottom.
function duHaut(piece, retournee) {
  const motif = [...MOTIFS[piece]];
  return (retournee ? motif : motif.reverse()).map((c) => COULEURS[c]).join(', ');
}

/**
 * @param {Object} page  what the page lends: etat ({jeu}), vue, demander(appel, ...args) (the
 *   engine's answer drawn), decider(appel, args) (a decision the engine applies and runs the game
 *   on from: tour.js), aMoi() (this side's turn), enLigne() (the game online: en-ligne.js),
 *   repeindre(), annoncer(texte) (the live region), direPhrase() (the twin's sentence said again)
 * @returns {Object}  the twin's actions: choisir(q), donner(), placer(c, retournee),
 *   toucher(c, retournee), focus(grille|null, index), apercu({colonne, retournee}|null)
 */
export function creerDecisions({ etat, vue, demander, decider, aMoi, enLigne, repeindre, annoncer, direPhrase }) {
  const montrerApercu = () => {
    vue.apercu = vue.apercuSouris ?? vue.apercuDoigt ?? vue.apercuClavier;
    repeindre();
  };

  async function placer(colonne, retournee) {
    const jeu = etat.jeu;
    vue.apercuDoigt = null;
    if (jeu?.etat !== ETAT.PLACER || !aMoi()) return;
    if (enLigne().actif()) enLigne().placer(colonne, retournee);
    else await decider('placerCamp', [jeu.attente.camp, colonne, retournee]);
  }

  let choix = Promise.resolve();  // the piece chosen last, until the engine has taken it

  return {
    async choisir(piece) {
      if (etat.jeu?.etat !== ETAT.DONNER || !aMoi()) return;
      choix = demander('choisirPiece', piece);
      if (await choix !== REFUS.AUCUN) return;
      vue.flecheVisible = true;
      repeindre();
    },
    // A decision here goes to the engine, which applies it and runs the game on (a second press is
    // refused: nothing runs twice). A piece chosen just before is the one given, whatever the
    // engine's pace.
    async donner() {
      await choix;
      const jeu = etat.jeu;
      if (jeu?.etat !== ETAT.DONNER || !aMoi()) return;
      if (enLigne().actif()) enLigne().donner(jeu.pieceChoisie);
      else await decider('donner', [jeu.attente.camp, jeu.pieceChoisie]);
    },
    placer,
    toucher(colonne, retournee) {
      const jeu = etat.jeu;
      if (jeu?.etat !== ETAT.PLACER || !aMoi() || jeu.cases[HAUTEUR * colonne] !== '.') return;
      const choisie = vue.apercuDoigt;
      if (choisie?.colonne === colonne && choisie.retournee === retournee && choisie.ligne === jeu.ligne) {
        placer(colonne, retournee);
        return;
      }
      vue.apercuDoigt = { colonne, retournee, aConfirmer: true, ligne: jeu.ligne };
      vue.apercuSouris = null;
      montrerApercu();
      direPhrase();
      const valeurs = { piece: jeu.pieceAPlacer, colonne: colonne + 1, cases: duHaut(jeu.pieceAPlacer, retournee) };
      annoncer(`${retournee ? t("Pièce {piece} en colonne {colonne}, à l'envers, de haut en bas {cases}.", valeurs)
        : t("Pièce {piece} en colonne {colonne}, à l'endroit, de haut en bas {cases}.", valeurs)} ${PHRASE_A_CONFIRMER}`);
    },
    focus(grille, index) {
      vue.focus = grille ? { grille, index } : null;
      // The keyboard's column shows the piece as Enter would place it.
      vue.apercuClavier = grille === 'plateau' ? { colonne: index, retournee: false } : null;
      montrerApercu();
    },
    apercu(a) {
      if (vue.apercuSouris?.colonne === a?.colonne && vue.apercuSouris?.retournee === a?.retournee) return;
      vue.apercuSouris = a;
      montrerApercu();
    },
  };
}
