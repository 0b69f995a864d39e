// Online, a seat whose player lost his connection is held for him a while: a line of its own, under
// the notice, counts down what is left of that wait, second by second. The server says the seconds
// left (when the wait begins, or when this side arrives during it); they are counted down from when
// they came, on this page's own clock, never against the server's. The live region is told once,
// as the wait begins; the line goes when the state says the seat is no longer awaited. The notice
// shown when the wait begins gives way to it, as to any newer news (for the other player it is the
// server's word of this same absence); one shown meanwhile stays in view above the line.
import { CAMPS } from '../moteur/constantes.js';

const SECONDE = 1000;

/** "2 min 27 s", "2 min", "45 s", "1 h 5 min": the units that are not zero. */
export function duree(secondes) {
  const parties = [[Math.floor(secondes / 3600), 'h'], [Math.floor(secondes / 60) % 60, 'min'], [secondes % 60, 's']]
    .filter(([n]) => n > 0).map(([n, unite]) => `${n} ${unite}`);
  return parties.length > 0 ? parties.join(' ') : '0 s';
}

/** The line for a seat awaited, as this side sees it (`moi` its own seat, -1 watching). */
export function texteAbsence(camp, moi, secondes) {
  const reste = `encore ${duree(secondes)}.`;
  if (moi >= 0 && camp === 1 - moi) return `Votre adversaire s'est déconnecté… sa place lui est gardée ${reste}`;
  return `Le joueur des ${CAMPS[camp]} s'est déconnecté… sa place lui est gardée ${reste}`;
}

/**
 * @param {Object} page  annoncer(texte) (the live region), oublierAvis() (the notice withdrawn),
 *   moi() (this side's seat, -1 watching)
 */
export function creerAbsence(page) {
  const ligne = document.getElementById('absence');
  const fins = [null, null];  // when each seat's wait ends, on performance.now(); null: not awaited
  let minuteur = null;

  const reste = (camp) => Math.max(0, Math.ceil((fins[camp] - performance.now()) / SECONDE));
  const textes = () => [0, 1].filter((c) => fins[c] !== null).map((c) => texteAbsence(c, page.moi(), reste(c)));

  function montrer() {
    const t = textes();
    ligne.textContent = t.join(' ');
    ligne.hidden = t.length === 0;
    if (t.length === 0 && minuteur !== null) {
      clearInterval(minuteur);
      minuteur = null;
    }
  }

  return {
    /** The server's word: the seat `camp` waits `secondes` more for its player. */
    commencer(camp, secondes) {
      fins[camp] = performance.now() + secondes * SECONDE;
      page.oublierAvis();
      page.annoncer(texteAbsence(camp, page.moi(), secondes));
      minuteur ??= setInterval(montrer, SECONDE);
      montrer();
    },
    /** The room's state: a seat taken back, or freed, is no longer awaited. */
    suivre(etat) {
      const attendu = [etat.blancOccupe && !etat.blancConnecte, etat.noirOccupe && !etat.noirConnecte];
      for (const c of [0, 1]) if (!attendu[c]) fins[c] = null;
      montrer();
    },
    /** The room left: nothing is awaited here any more. */
    oublier() {
      fins.fill(null);
      montrer();
    },
  };
}
