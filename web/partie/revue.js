// The review of a game: each of the human's turns with its exact verdict, the better move where
// one lost something, the turn that changed the outcome named; and the game's positions, one
// after each decision, drawn on the canvas in turn (← → Home End), the game itself untouched.
import { ETAT } from '../moteur/constantes.js';
import { t } from '../langue/langue.js';

/** A move in words: "placer la pièce 7 en colonne 5 à l'envers, puis donner la pièce 4". */
export function texteCoup({ colonne, retournee, donnee }, piece = -1) {
  const valeurs = { piece, colonne: colonne + 1, donnee };
  const placer = colonne < 0 ? '' : piece < 0
    // TRADUCTEURS: a move, as a hint or a review says it ("placer": to place the piece received).
    ? (retournee ? t("placer en colonne {colonne} à l'envers", valeurs) : t('placer en colonne {colonne}', valeurs))
    : (retournee ? t("placer la pièce {piece} en colonne {colonne} à l'envers", valeurs) : t('placer la pièce {piece} en colonne {colonne}', valeurs));
  if (donnee < 0) return placer;
  return placer ? t('{placer}, puis donner la pièce {donnee}', { placer, donnee }) : t('donner la pièce {donnee}', valeurs);
}

// One turn judged, in words.
function texteTour(tour, tournant) {
  let texte = t('{coup} : {verdict}', { coup: texteCoup(tour.coup, tour.piece), verdict: tour.verdictApres });
  if (tour.apres < tour.avant) texte += t(' ; mieux : {coup} ({verdict})', { coup: texteCoup(tour.meilleur, tour.piece), verdict: tour.verdictAvant });
  if (tournant) texte += t(" — le coup qui a changé l'issue");
  return texte;
}

// The position reached after a turn: its decisions are a placement and a gift, or one of them.
const apresLeTour = (t) => t.decision + (t.coup.colonne >= 0) + (t.coup.donnee >= 0);

/**
 * @param {Object} page  demander(appel, ...args), jeu() the game as drawn, montrerPosition(jeu|null)
 *   to draw a position in the game's place (null: the game again), attendreLongtemps(quoi,
 *   promesse), which shows the progress of a long wait, and ancrer(boite|null), which docks the
 *   dialog beside the game (mise-en-page.js)
 */
export function creerRevue(page) {
  const boite = document.getElementById('revue');
  const etat = document.getElementById('revue-etat');
  const liste = document.getElementById('revue-tours');
  let n = 0;
  let total = 0;

  async function aller(k) {
    n = Math.max(0, Math.min(total, k));
    const position = await page.demander('positionApres', n);
    if (!boite.open) return;
    const phrase = n === total ? t("Revue : position {n} sur {total} (la partie telle qu'elle est)", { n, total })
      : t('Revue : position {n} sur {total}', { n, total });
    etat.textContent = phrase;
    // The position's own sentence, whatever the layout; the game's latest move is not its own.
    const derniere = n === total ? page.jeu().derniereColonneMachine : -1;
    page.montrerPosition({ ...page.jeu(), ...position, nbDecisions: n, etat: ETAT.ACCUEIL, phrase, phraseSansFleches: phrase,
      derniereColonneMachine: derniere });
  }

  boite.addEventListener('keydown', (e) => {
    const vers = { ArrowLeft: n - 1, ArrowRight: n + 1, Home: 0, End: total }[e.key];
    if (vers === undefined) return;
    e.preventDefault();
    aller(vers);
  });
  for (const [id, pas] of [['revue-debut', () => 0], ['revue-avant', () => n - 1], ['revue-apres', () => n + 1], ['revue-fin', () => total]])
    document.getElementById(id).addEventListener('click', () => aller(pas()));
  document.getElementById('revue-fermer').addEventListener('click', () => boite.close());
  boite.addEventListener('close', () => {
    page.ancrer(null);
    page.montrerPosition(null);
  });

  return {
    /** Opens the review on the game as it stands, judged by the exact solver. */
    async ouvrir() {
      total = page.jeu().nbDecisions;
      liste.replaceChildren();
      etat.textContent = t('Revue : calcul des verdicts…');
      boite.showModal();
      page.ancrer(boite);
      const { tours, tournant } = await page.attendreLongtemps(page.demander('revoir'),
        (texte) => { etat.textContent = t('Revue : calcul des verdicts {avancement}', { avancement: texte }); });
      if (!boite.open) return;
      liste.replaceChildren(...tours.map((t, k) => {
        const element = document.createElement('li');
        const bouton = document.createElement('button');
        bouton.type = 'button';
        bouton.textContent = texteTour(t, k === tournant);
        bouton.classList.toggle('tournant', k === tournant);
        bouton.addEventListener('click', () => aller(apresLeTour(t)));
        element.append(bouton);
        return element;
      }));
      if (!tours.length) liste.textContent = t("Vous n'avez encore rien joué.");
      await aller(total);
      page.ancrer(boite);  // measured again, whole
      boite.focus();
    },
  };
}
