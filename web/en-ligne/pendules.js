// The game's clocks online, as the server keeps them: the one truth of the time is the server's,
// which says each side's time left with every change of the room's state and with every answer to
// the heartbeat; the page counts the running clock down from then, on its own monotonic clock, and
// takes the server's word again each time it comes. Both clocks show mm:ss (tenths under ten
// seconds), the running one marked; the key T says them in the live region, and a player is told
// there as his own time runs low. The line also says how many watch the game.
import { majuscule, nomCamp } from '../langue/mots.js';
import { PENDULES } from '../protocole/protocole.js';
import { t, tn } from '../langue/langue.js';

const DIXIEME = 100;
const PEU = 10000;                 // ms: tenths shown below this
const SEUILS_BAS = [30000, 10000];  // ms, from the highest: a player's own time told as it passes these

/** A clock's time: "02:31", and under ten seconds "00:09,4" (floored: never more than is left). */
export function texteTemps(ms) {
  const reste = Math.max(0, ms);
  const secondes = Math.floor(reste / 1000);
  const mmss = `${String(Math.floor(secondes / 60)).padStart(2, '0')}:${String(secondes % 60).padStart(2, '0')}`;
  return reste < PEU ? `${mmss},${Math.floor(reste / DIXIEME) % 10}` : mmss;
}

const texteSpectateurs = (n) => (n === 0 ? '' : tn('{n} spectateur', '{n} spectateurs', n));

/**
 * @param {Object} page  annoncer(texte) (the live region), moi() (this side's seat, -1 watching)
 */
export function creerPendules(page) {
  const ligne = document.getElementById('pendules');
  const cadrans = [document.getElementById('pendule-blancs'), document.getElementById('pendule-noirs')];
  const spectateurs = document.getElementById('spectateurs');
  let actif = false;       // the game has clocks
  let restes = [0, 0];     // each side's ms left as the server last said
  let recu = 0;            // when it said so, on this page's clock
  let enCours = -1;        // the side whose clock runs
  let minuteur = null;
  let dits = new Set();    // the thresholds of this side's time already told, this turn
  let ecartMax = 0;        // the largest drift found between this page's count and the server's
  let mesures = 0;         // how many answers measured it
  let parLePouls = false;  // the count runs from a heartbeat's answer, whose round trip bounds its lag

  const reste = (camp, t = performance.now()) => restes[camp] - (camp === enCours ? t - recu : 0);

  function montrer() {
    for (const camp of [0, 1]) {
      cadrans[camp].textContent = `${majuscule(nomCamp(camp))} ${texteTemps(reste(camp))}`;
      cadrans[camp].toggleAttribute('aria-current', camp === enCours);
      cadrans[camp].classList.toggle('presse', camp === enCours && reste(camp) < PEU);
      cadrans[camp].hidden = !actif;
    }
    ligne.hidden = !actif && spectateurs.textContent === '';
    const moi = page.moi();
    if (moi < 0 || moi !== enCours) return;
    // The lowest threshold passed, told once this turn (with those above it, passed too).
    const seuil = SEUILS_BAS.filter((s) => reste(moi) < s).at(-1);
    if (seuil === undefined || dits.has(seuil)) return;
    for (const s of SEUILS_BAS) if (s >= seuil) dits.add(s);
    page.annoncer(t('Votre pendule : plus que {n} secondes.', { n: seuil / 1000 }));
  }

  function battre() {
    if (enCours >= 0 && actif) minuteur ??= setInterval(montrer, DIXIEME);
    else if (minuteur !== null) {
      clearInterval(minuteur);
      minuteur = null;
    }
  }

  // The server's word on the clocks: taken as true from now. The heartbeat's answer, asked at
  // `demande`, measures how far this page's count had strayed since the previous answer while the
  // same side's clock ran: the server read its time at some instant of the round trip, when this
  // page's count stood between its value now and that value plus the trip; the drift is how far
  // that span lies from the word. (A state's own delay on its way, which no round trip bounds, is
  // made good by the answer asked as it comes: en-ligne.js.)
  function regler({ tempsBlancs, tempsNoirs, enCours: camp }, demande) {
    const t = performance.now();
    if (demande !== undefined && parLePouls && camp === enCours && camp >= 0) {
      const bas = reste(camp, t) - [tempsBlancs, tempsNoirs][camp];
      const haut = bas + (t - demande);
      ecartMax = Math.max(ecartMax, bas > 0 ? bas : haut < 0 ? -haut : 0);
      ++mesures;
    }
    parLePouls = demande !== undefined;
    if (camp !== enCours) dits = new Set();
    restes = [tempsBlancs, tempsNoirs];
    recu = t;
    enCours = camp;
  }

  return {
    /** The room's state: its clocks, if it has any, and its watchers. True when the clocks changed. */
    suivre(etat) {
      actif = PENDULES[etat.pendule]?.secondes > 0;
      const changees = actif && (etat.tempsBlancs !== restes[0] || etat.tempsNoirs !== restes[1] || etat.enCours !== enCours);
      if (changees) regler(etat);
      spectateurs.textContent = texteSpectateurs(etat.spectateurs ?? 0);
      battre();
      montrer();
      return changees;
    },
    /** The heartbeat's answer, asked at `demande`, which carries the clocks of a timed game. */
    entendre(temps, demande) {
      if (!actif || !Number.isInteger(temps?.tempsBlancs) || !Number.isInteger(temps?.tempsNoirs)) return;
      regler(temps, demande);
      montrer();
    },
    /** Both clocks in words, for the live region (the key T). */
    dire() {
      if (!actif) return t('Cette partie se joue sans pendule.');
      const valeurs = { blancs: texteTemps(reste(0)), noirs: texteTemps(reste(1)) };
      if (enCours < 0) return t('Pendules : blancs {blancs}, noirs {noirs} ; aucune ne tourne.', valeurs);
      return enCours === 0 ? t('Pendules : blancs {blancs}, noirs {noirs} ; celle des blancs tourne.', valeurs)
        : t('Pendules : blancs {blancs}, noirs {noirs} ; celle des noirs tourne.', valeurs);
    },
    /** The room left: no clock, nobody watching. */
    oublier() {
      actif = false;
      enCours = -1;
      spectateurs.textContent = '';
      battre();
      montrer();
    },
    /** The largest drift found so far between this page's count and the server's, in ms, over `mesures` answers. */
    ecart: () => ({ max: ecartMax, mesures }),
  };
}
