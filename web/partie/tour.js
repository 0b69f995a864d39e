// The turn as the engine tells it from its thread: each answer drawn (the arrow under the pool,
// two people's decisions told), a decision sent as one call that the engine applies and runs the
// game on from, its news shown one after the other (a game begun or taken up, the machine
// thinking, its column blinked, its move drawn and told), a new game, and the game on the board
// set aside.
import { casesDuHaut } from '../dessin/jumeau.js';
import { lireNiveau } from './stockage.js';
import { CLIGNOTEMENT, ETAT, GEOMETRIE as G, ROUGE, SIEGE, VERT_CLIGNOTEMENT } from '../moteur/constantes.js';
import { t } from '../langue/langue.js';

/** nouvellePartie's `premier` for two people at this device, white giving first. */
export const DEUX = 'deux';

/** Resolves after `ms` milliseconds. */
export const attendre = (ms) => new Promise((fin) => setTimeout(fin, ms));

/**
 * @param {Object} page  what the page lends: etat ({jeu, numeroPartie, tourEnCours}, which this
 *   keeps), vue, appels (appels-moteur.js), repeindre(), annoncer(texte) in the live region,
 *   montrerJumeau() (the twin told the game), apresReponse(jeu) and partieNouvelle() (the
 *   "Partie" menu told: partie-menu.js), enLigne() (the game online: en-ligne.js)
 * @returns {{montrer, recevoir, decider, enSuspens, abandonnerTour, nouvellePartie, placerIcones, aMoi}}
 */
export function creerTour({ etat, vue, appels, repeindre, annoncer, montrerJumeau, apresReponse, partieNouvelle, enLigne }) {
  const mouvementReduit = matchMedia('(prefers-reduced-motion: reduce)');
  // The engine's news, shown one after the other: a blink holds what follows until it is over.
  let nouvelles = Promise.resolve();
  let pieceDuTour = -1;  // the piece the machine places in the turn under way
  let auDebut = null;    // what the call under way does once its game is begun or taken up
  let enSuspens = null;  // {appel, args, ligne}: the call under way and the game it was asked on

  // Online, this side acts only in its own turn, and its decisions go to the server, which
  // answers with the game as it now stands; an online game this page no longer follows takes none.
  const aMoi = () => !enLigne().fige() && (!enLigne().actif() || etat.jeu?.attente?.camp === enLigne().camp());

  // The engine's answer drawn; the arrow under the pool shows the piece chosen to give, or the
  // piece received.
  function montrer(jeu) {
    const avant = etat.jeu;
    etat.jeu = jeu;
    // A finger's first tap spoke of the position it was made on.
    if (vue.apercuDoigt && jeu.ligne !== vue.apercuDoigt.ligne) {
      vue.apercuDoigt = null;
      vue.apercu = vue.apercuSouris ?? vue.apercuClavier;
    }
    vue.sansMachine = jeu.deuxPersonnes;
    vue.inactif = !aMoi();
    // A board only watched shows no placement's arrows.
    vue.lectureSeule = enLigne().fige() || (enLigne().actif() && enLigne().camp() < 0);
    // Between two people each decision is told as it is played, here or by the other side.
    if (jeu.deuxPersonnes && jeu.nbDecisions > (avant?.nbDecisions ?? 0) && jeu.derniereDecision && avant?.deuxPersonnes)
      annoncer(`${jeu.derniereDecision}.`);
    if (jeu.etat === ETAT.DONNER) vue.flecheSous = jeu.pieceChoisie;
    else if (jeu.etat === ETAT.PLACER) {
      vue.flecheSous = jeu.pieceAPlacer;
      vue.flecheVisible = true;
    } else vue.flecheVisible = false;
    apresReponse(jeu);
    repeindre();
    montrerJumeau();
  }

  // Green then red in turn, as the window blinks; with reduced motion, red all along. The red
  // outlines stay until the move is played.
  async function clignoter(colonne, partieDuTour) {
    for (let etape = 1; etape <= CLIGNOTEMENT.ETAPES && etat.numeroPartie === partieDuTour; ++etape) {
      vue.colonneClignotee = colonne;
      vue.couleurClignotement = etape % 2 && !mouvementReduit.matches ? VERT_CLIGNOTEMENT : ROUGE;
      repeindre();
      await attendre(CLIGNOTEMENT.PAUSE_MS);
    }
    vue.colonneClignotee = -1;
  }

  // What the machine did, in words: the piece it placed (the one the human gave), where, the
  // column as it then stands from the top (as the board shows it, whichever way the piece went),
  // and the piece it gives.
  function annonceDuCoup(piece, colonne) {
    const jeu = etat.jeu;
    const valeurs = { piece, colonne: colonne + 1, cases: casesDuHaut(jeu, colonne), donnee: jeu.pieceAPlacer };
    if (colonne < 0) return t('La machine commence et vous donne la pièce {donnee}.', valeurs);
    return jeu.etat === ETAT.PLACER
      ? t('La machine place la pièce {piece} en colonne {colonne}, de haut en bas {cases}, et vous donne la pièce {donnee}.', valeurs)
      : t('La machine place la pièce {piece} en colonne {colonne}, de haut en bas {cases}.', valeurs);
  }

  // What the engine tells, with the game as it stood then: a game begun or taken up (drawn, then
  // what the call that asked for it does then), the machine thinking (drawn, its
  // icon, the wait once it passes a second), the column it will play (blinked), its move (drawn
  // and told). A person to decide, or the end, is what the call's answer draws.
  async function montrerNouvelle({ evenement: { quoi, a, b }, jeu: alors }, partie) {
    if (quoi === 'debut') {
      const faire = auDebut;
      auDebut = null;
      montrer(alors);
      faire?.(alors);
    } else if (quoi === 'reflexion') {
      pieceDuTour = alors.pieceChoisie;
      montrer(alors);
      appels.commencerAttente();
    } else if (quoi === 'clignoter') {
      appels.finirAttente();
      await clignoter(a, partie);
    } else if (quoi === 'coupJoue') {
      appels.finirAttente();
      montrer(alors);
      annoncer(annonceDuCoup(pieceDuTour, b));
      document.getElementById('reflexion').textContent = etat.jeu.reflexion;
    }
  }

  /**
   * Asks the engine for a decision, a new game or a game taken up (`appel` of zerodovez.js, with
   * `args`), which it applies and runs the game on from (the machine's turns; a person to decide,
   * or the end): its news shown as they come, then its answer drawn, unless a new game came
   * meanwhile, which ends it there. `auDebutDuJeu(jeu)`, when given, is told the game begun or
   * taken up once it is drawn, before it runs on.
   * @returns {Promise<*>} the call's result
   */
  async function decider(appel, args, auDebutDuJeu = null) {
    const partie = etat.numeroPartie;
    etat.tourEnCours = true;
    auDebut = auDebutDuJeu;
    const demande = { appel, args, ligne: etat.jeu?.ligne };
    enSuspens = demande;
    const { resultat, jeu } = await appels.moteur.appeler(appel, ...args);
    if (enSuspens === demande) enSuspens = null;
    await nouvelles;
    if (partie === etat.numeroPartie) {
      montrer(jeu);
      etat.tourEnCours = false;
    }
    return resultat;
  }

  // The player's icon beside the colour of whoever began.
  function placerIcones(premier) {
    vue.xJoueur = premier === 0 ? G.ICONE_BLANC : G.ICONE_NOIR;
    vue.xOrdinateur = premier === 0 ? G.ICONE_NOIR : G.ICONE_BLANC;
  }

  // The game on the board set aside: a machine's turn under way ends where it stands, and a search
  // is abandoned with its thread (a new game does not wait for it).
  function abandonnerTour() {
    ++etat.numeroPartie;
    etat.tourEnCours = false;
    appels.finirAttente();
    if (appels.moteur.occupe()) appels.moteur.relancer();
    vue.colonneClignotee = -1;
  }

  return {
    montrer,
    /** One piece of the engine's news, shown after those before it, unless a new game came since. */
    recevoir(nouvelle) {
      const partie = etat.numeroPartie;
      nouvelles = nouvelles.then(() => etat.numeroPartie === partie && montrerNouvelle(nouvelle, partie));
    },
    decider,
    /** The decision asked and not yet answered, with the game it was asked on ({appel, args, ligne}), or null. */
    enSuspens: () => enSuspens,
    abandonnerTour,
    placerIcones,
    aMoi,

    /**
     * A new game: `premier` 0, the player begins against the machine; 1, the machine begins;
     * DEUX, two people at this device, white giving first.
     */
    async nouvellePartie(premier) {
      enLigne().quitter();
      abandonnerTour();
      placerIcones(premier === 1 ? 1 : 0);
      partieNouvelle();
      annoncer('');
      // A fresh thread holds the default level: the level chosen is set again.
      await appels.demander('choisirNiveau', lireNiveau());
      if (premier === DEUX) await decider('nouvellePartieSieges', [SIEGE.ICI, SIEGE.ICI]);
      else await decider('nouvellePartie', [premier]);
    },
  };
}
