// The player's decisions, as the canvas's twin (jumeau.js) receives them from hands and keys:
// the piece chosen and given, the column where the piece goes, and the placement shown before
// it is made (the pointer's column first, then the keyboard's).
import { ETAT, REFUS } from '../moteur/constantes.js';

/**
 * @param {Object} page  what the page lends: etat ({jeu}), vue, demander(appel, ...args) (the
 *   engine's answer drawn), decider(appel, args) (a decision the engine applies and runs the game
 *   on from: tour.js), aMoi() (this side's turn), enLigne() (the game online: en-ligne.js), repeindre()
 * @returns {Object}  the twin's actions: choisir(q), donner(), placer(c, retournee),
 *   focus(grille|null, index), apercu({colonne, retournee}|null)
 */
export function creerDecisions({ etat, vue, demander, decider, aMoi, enLigne, repeindre }) {
  return {
    async choisir(piece) {
      if (etat.jeu?.etat !== ETAT.DONNER || !aMoi() || await demander('choisirPiece', piece) !== REFUS.AUCUN) return;
      vue.flecheVisible = true;
      repeindre();
    },
    // A decision here goes to the engine, which applies it and runs the game on (a second press is
    // refused: nothing runs twice).
    async donner() {
      const jeu = etat.jeu;
      if (jeu?.etat !== ETAT.DONNER || !aMoi()) return;
      if (enLigne().actif()) enLigne().donner(jeu.pieceChoisie);
      else await decider('donner', [jeu.attente.camp, jeu.pieceChoisie]);
    },
    async placer(colonne, retournee) {
      const jeu = etat.jeu;
      if (jeu?.etat !== ETAT.PLACER || !aMoi()) return;
      if (enLigne().actif()) enLigne().placer(colonne, retournee);
      else await decider('placerCamp', [jeu.attente.camp, colonne, retournee]);
    },
    focus(grille, index) {
      vue.focus = grille ? { grille, index } : null;
      // The keyboard's column shows the piece as Enter would place it.
      vue.apercuClavier = grille === 'plateau' ? { colonne: index, retournee: false } : null;
      vue.apercu = vue.apercuSouris ?? vue.apercuClavier;
      repeindre();
    },
    apercu(a) {
      if (vue.apercuSouris?.colonne === a?.colonne && vue.apercuSouris?.retournee === a?.retournee) return;
      vue.apercuSouris = a;
      vue.apercu = a ?? vue.apercuClavier;
      repeindre();
    },
  };
}
