// "Partie" › "Problème du jour": the problem of the date (the engine's, the same for everyone
// that day, in the page's module: offline too) set up on the board as a game between two people
// here, its goal said; the player's one decision (a gift, or a placement and its gift) judged
// exactly by the engine, then the solution, what every other decision leads to at best and
// best play after the solution; the days solved and the streak kept. A day's first answer is its
// result: a day already answered says so, and a later answer is judged but not counted. The game
// under way is set aside meanwhile (neither kept nor counted) and taken up again on leaving. The
// dialog is docked beside the board, its verdict and buttons always in sight.
import { majuscule, motMoteur } from '../langue/mots.js';
import { texteCoup } from './revue.js';
import * as stockage from './stockage.js';
import { langue, t, tn } from '../langue/langue.js';

const JOUR_MS = 24 * 60 * 60 * 1000;

/** The local date as the problems are keyed: "AAAA-MM-JJ". */
export function dateDuJour(maintenant = new Date()) {
  const deux = (n) => String(n).padStart(2, '0');
  return `${maintenant.getFullYear()}-${deux(maintenant.getMonth() + 1)}-${deux(maintenant.getDate())}`;
}

const enUTC = (date) => Date.UTC(...date.split('-').map((n, k) => Number(n) - (k === 1)));
const cleUTC = (t) => new Date(t).toISOString().slice(0, 10);

/**
 * The days solved in a row up to `date`, or up to the day before while `date` is not answered
 * yet; a day failed breaks it.
 * @param {Object<string, boolean>} jours  by date, solved or failed
 */
export function serie(jours, date) {
  let t = enUTC(date);
  if (jours[date] === undefined) t -= JOUR_MS;
  let n = 0;
  for (; jours[cleUTC(t)] === true; t -= JOUR_MS) ++n;
  return n;
}

const dateEnMots = (date) => new Date(enUTC(date)).toLocaleDateString(langue(), { day: 'numeric', month: 'long', year: 'numeric', timeZone: 'UTC' });
const tour = (coup) => texteCoup(coup, coup.piece);

/**
 * @param {Object} page  demander(appel, ...args) (the game's engine, its answer drawn), jeu(),
 *   aviser(texte), attendreLongtemps(promesse, montrer) (a long solve's progress shown),
 *   libre() (resolves once no machine's turn is under way), mettreDeCote() (the game under way
 *   set aside: a machine's turn ended, online play left), enLigne() (en-ligne.js),
 *   reprendre(ligne) (a game's line taken up and run on: "" or why not), nouvellePartie(premier),
 *   ancrer(boite|null) (the dialog docked beside the game: mise-en-page.js)
 */
export function creerProbleme(page) {
  const boite = document.getElementById('probleme');
  const enonce = document.getElementById('enonce-probleme');
  const jugement = document.getElementById('jugement-probleme');
  const jours = document.getElementById('jours-probleme');
  const jouer = document.getElementById('jouer-probleme');
  const verdict = document.getElementById('verdict-probleme');
  // {date, debut, ligne, but, ligneAvant, juge, dejaRepondu}: the problem on the board;
  // dejaRepondu, the day's result when it was answered before this problem was set (else undefined)
  let probleme = null;
  let enJugement = false;
  let refusDit = false;   // storage refused: said once
  const memoire = {};     // the days answered this visit that storage refused to keep

  const joursRepondus = () => ({ ...stockage.lireProblemes(), ...memoire });
  const resultat = (resolu) => (resolu ? t('résolu') : t('manqué'));

  function montrerJours() {
    const faits = joursRepondus();
    const resolus = Object.values(faits).filter((r) => r).length;
    const n = serie(faits, probleme.date);
    const deja = probleme.dejaRepondu === undefined ? ''
      : t(' Déjà répondu ce jour : {resultat} ; une autre réponse ne compte plus.', { resultat: resultat(probleme.dejaRepondu) });
    jours.textContent = tn('Jours résolus : {resolus} ; série : {n} jour de suite.', 'Jours résolus : {resolus} ; série : {n} jours de suite.', n, { resolus }) + deja;
  }

  function montrerBut() {
    enonce.textContent = t('Problème du {date} : {but}.', { date: dateEnMots(probleme.date), but: probleme.but });
    jugement.hidden = verdict.hidden = !probleme.juge;
    jouer.textContent = probleme.juge ? t('Voir la position') : probleme.dejaRepondu === undefined ? t('Jouer') : t('Rejouer, sans compter');
    montrerJours();
    if (!boite.open) boite.showModal();
    page.ancrer(boite);
  }

  // The problem of the day on the board, the game under way set aside (online, the game kept
  // here is the one taken up after).
  async function poser() {
    await page.libre();
    const date = dateDuJour();
    const ligneAvant = page.enLigne().actif() ? stockage.lirePartie()?.ligne ?? null : page.jeu().ligne;
    page.mettreDeCote();
    const p = { date, debut: -1, ligneAvant, juge: false, but: '', dejaRepondu: joursRepondus()[date] };
    probleme = p;
    const [annee, mois, jour] = date.split('-').map(Number);
    const numero = await page.demander('problemeDuJour', annee, mois, jour);
    const debut = await page.demander('poserProbleme', numero);
    const but = await page.attendreLongtemps(page.demander('enonceProbleme', numero),
      (texte) => page.aviser(t('Problème du jour : {avancement}', { avancement: texte })));
    if (probleme !== p) return;  // left meanwhile
    Object.assign(p, { debut, ligne: page.jeu().ligne, but });
    page.aviser(t('Problème du jour : {but}.', { but }));
    montrerBut();
  }

  async function juger() {
    if (enJugement) return;
    enJugement = true;
    const p = probleme;
    const j = await page.attendreLongtemps(page.demander('jugerProbleme', p.debut),
      (texte) => page.aviser(t('Problème du jour : vérification {avancement}', { avancement: texte })));
    enJugement = false;
    if (probleme !== p) return;
    if (!j.complet) {
      page.aviser(t('Problème du jour : {but} ; donnez maintenant une pièce.', { but: p.but }));
      return;
    }
    p.juge = true;
    if (!stockage.noterProbleme(p.date, j.juste)) {
      if (memoire[p.date] === undefined) memoire[p.date] = j.juste;
      if (!refusDit) page.aviser(t('Le navigateur ne garde rien pour ce site : les problèmes résolus ne seront pas gardés.'));
      refusDit = true;
    }
    verdict.textContent = (j.juste ? t("Bravo : c'est la solution.")
      : t("Ce n'est pas la solution : {coup} ({verdict}).", { coup: tour(j.reponse), verdict: j.reponse.verdict }))
      + (p.dejaRepondu === undefined ? '' : t(' Ce jour reste {resultat} : seule la première réponse compte.', { resultat: resultat(p.dejaRepondu) }));
    document.getElementById('solution-probleme').textContent = t('Solution : {coup} ({verdict}) ; tout autre coup : au mieux {autre}.',
      { coup: tour(j.solution), verdict: j.solution.verdict, autre: j.autre.verdict });
    document.getElementById('suite-probleme').replaceChildren(...j.suite.map((coup) =>
      Object.assign(document.createElement('li'), { textContent: `${majuscule(motMoteur(coup.nomCamp))} : ${tour(coup)}` })));
    if (!j.suite.length) document.getElementById('suite-probleme').textContent = t('la partie est finie.');
    montrerBut();
  }

  async function quitter() {
    boite.close();
    const { ligneAvant } = probleme;
    probleme = null;
    const refus = ligneAvant === null ? 'aucune' : await page.reprendre(ligneAvant);
    if (refus) await page.nouvellePartie(0);
  }

  jouer.addEventListener('click', () => boite.close());
  boite.addEventListener('close', () => page.ancrer(null));
  document.getElementById('quitter-probleme').addEventListener('click', quitter);

  return {
    /** The menu's command: the problem set up, or, while one is on the board, said again. */
    ouvrir() {
      if (probleme?.debut >= 0) montrerBut();
      else if (!probleme) poser();
    },

    /** Whether a problem holds the board (its game is neither kept nor counted). */
    actif: () => probleme !== null,

    /**
     * After each answer of the engine: the answer judged once whole; the problem left when the
     * board no longer holds its game (a new game, a game taken up, its position taken back).
     */
    apresReponse(jeu) {
      if (!probleme || probleme.debut < 0) return;
      if (!jeu.deuxPersonnes || jeu.nbDecisions < probleme.debut || !jeu.ligne.startsWith(probleme.ligne)) {
        probleme = null;
        if (boite.open) boite.close();
        return;
      }
      if (jeu.nbDecisions > probleme.debut && !probleme.juge) juger();
    },
  };
}
