// "Partie" › "Analyse" (key A): the exact outcome of every choice open to whoever is to play,
// marked on the canvas and named in the twin, for the position drawn (the game, or a review's
// position), never played. The values are the engine's, asked of an engine thread of the
// analysis's own: early in a game an analysis can be a second or more of solving, which the
// game's moves must neither wait for nor be cut short by; a position left before its analysis is answered
// ends that thread's work (a fresh thread takes the next), so that no stale answer is drawn. The
// badges' legend is said in the notice line when the marks first show, and again whenever they
// speak for the other side. During an online game in play it marks nothing and cannot be turned
// on; turned on before, it comes back on the finished game.
import { ETAT } from '../moteur/constantes.js';
import { phraseAnalyse } from '../dessin/marques.js';
import { lancerMoteur } from '../moteur/moteur.js';
import { langue, t } from '../langue/langue.js';
import { motMoteur } from '../langue/mots.js';

const ATTENTE_MONTREE_MS = 1000;  // a wait is shown once it passes a second, as the hint's

/** What the badges say, and for whom: "Analyse : écart final en cases pour les blancs (+2 gagnant, 0 nul, −1 perdant)." */
export const legende = (nomCamp) => t('Analyse : écart final en cases pour les {camp} (+2 gagnant, 0 nul, \u22121 perdant).', { camp: motMoteur(nomCamp) });

/**
 * @param {Object} page  jeu() the game as drawn, vue (whose `revue` is a review's position and
 *   `analyse` the marks drawn), repeindre(), redire() (the twin says the game again), aviser(texte)
 *   (the notice line and the live region), retenu() (an online game is in play) and direRetenu()
 *   (says why the analysis waits for its end)
 */
export function creerAnalyse(page) {
  const element = document.getElementById('analyse');
  let active = false;
  let moteur = null;
  let demandee = null;   // the position asked last, answered or not
  let avancement = null;
  let minuteur = null;
  let attenteMontree = false;
  let campDit = null;  // the side whose badges the legend last spoke for

  // The position drawn: the game's line and how many of its decisions lead there; none while
  // the machine thinks, whose marks would be gone before they were read.
  function position() {
    const jeu = page.vue.revue ?? page.jeu();
    if (!jeu || page.retenu() || (!page.vue.revue && jeu.etat === ETAT.REFLEXION)) return null;
    return { ligne: jeu.ligne, n: jeu.nbDecisions, cle: `${jeu.nbDecisions} ${jeu.ligne}` };
  }

  // The marks drawn and said: in the twin for the game, in the review's own line for its
  // positions (the twin, behind the review, says the game).
  function marquer(analyse) {
    page.vue.analyse = analyse;
    page.repeindre();
    page.redire();
    document.getElementById('revue-analyse').textContent = analyse && page.vue.revue ? phraseAnalyse(analyse) : '';
  }

  function finirAttente() {
    clearInterval(minuteur);
    minuteur = null;
  }

  function demarrerMoteur() {
    moteur = lancerMoteur((a) => { avancement = a; }, () => {}, {
      surPret: () => {},
      langue: langue(),
      surPanne: ({ raison }) => {
        console.warn(`Zerodovez : ${raison}`);
        finirAttente();
        demandee = null;
        moteur.relancer();
        if (active) page.aviser(t("L'analyse n'a pas pu se faire : elle reprendra au prochain coup."));
      },
    });
  }

  async function analyser(p) {
    finirAttente();
    avancement = null;
    attenteMontree = false;
    minuteur = setInterval(() => {
      attenteMontree = true;
      page.aviser(avancement?.fraction !== undefined ? t('Analyse : en cours, {pourcent} %…', { pourcent: Math.round(100 * avancement.fraction) })
        : t('Analyse : en cours…'));
    }, ATTENTE_MONTREE_MS);
    const { resultat } = await moteur.appeler('analyserLigne', p.ligne, p.n);
    if (demandee !== p.cle || !active) return;
    finirAttente();
    if (resultat.refus) {
      marquer(null);
      return;
    }
    marquer({ ...resultat, ligne: p.ligne, n: p.n });
    if (attenteMontree || campDit !== resultat.nomCamp) page.aviser(legende(resultat.nomCamp));
    campDit = resultat.nomCamp;
    attenteMontree = false;
  }

  /** After every drawing of a new position: its marks, asked once (the previous ones go at once). */
  function suivre() {
    if (!active) return;
    const p = position();
    if (p?.cle === demandee) return;
    if (moteur.occupe()) moteur.relancer();  // the stale analysis ends with its thread
    finirAttente();
    demandee = p?.cle ?? null;
    if (page.vue.analyse) marquer(null);
    if (p) analyser(p);
  }

  function basculer() {
    if (!active && page.retenu()) {
      page.direRetenu();
      return;
    }
    active = !active;
    element?.setAttribute('aria-checked', String(active));
    campDit = null;
    if (!active) {
      finirAttente();
      demandee = null;
      if (moteur?.occupe()) moteur.relancer();
      // The progress said is not left standing.
      if (attenteMontree) page.aviser(t('Analyse arrêtée.'));
      attenteMontree = false;
      marquer(null);
      return;
    }
    if (!moteur) demarrerMoteur();
    suivre();
  }

  // The key A from anywhere in the page but a text field or a dialog (the review's excepted: its
  // positions are marked too).
  document.addEventListener('keydown', (e) => {
    const dialogue = document.querySelector('dialog[open]');
    if (e.defaultPrevented || e.altKey || e.ctrlKey || e.metaKey || e.key.toLowerCase() !== 'a'
      || (dialogue && dialogue.id !== 'revue') || e.target.closest?.('input, textarea, select, [contenteditable]')) return;
    e.preventDefault();
    basculer();
  });

  return {
    basculer,
    suivre,
    /** Whether the marks are asked for. */
    active: () => active,
  };
}
