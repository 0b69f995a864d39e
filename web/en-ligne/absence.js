// Online, a seat whose player lost his connection is held for him a while: a line of its own, under
// the notice, counts down what is left of that wait, second by second. The server says the seconds
// left (when the wait begins, or when this side arrives during it); they are counted down from when
// they came, on this page's own clock, never against the server's. The live region is told once,
// as the wait begins; the line goes when the state says the seat is no longer awaited, or when the
// wait is over (a game under way keeps the seat: the server then says what may be done). The notice
// shown when the wait begins gives way to it, as to any newer news (for the other player it is the
// server's word of this same absence); one shown meanwhile stays in view above the line.
import { duree } from '../protocole/protocole.js';
import { t } from '../langue/langue.js';

export { duree };

const SECONDE = 1000;

/** The line for a seat awaited, as this side sees it (`moi` its own seat, -1 watching). */
export function texteAbsence(camp, moi, secondes) {
  const valeurs = { reste: duree(secondes) };
  if (moi >= 0 && camp === 1 - moi) return t("Votre adversaire s'est déconnecté… sa place lui est gardée encore {reste}.", valeurs);
  return camp === 0 ? t("Le joueur des blancs s'est déconnecté… sa place lui est gardée encore {reste}.", valeurs)
    : t("Le joueur des noirs s'est déconnecté… sa place lui est gardée encore {reste}.", valeurs);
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
    for (const c of [0, 1]) if (fins[c] !== null && performance.now() >= fins[c]) fins[c] = null;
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
