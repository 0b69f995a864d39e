// The menus "Partie" and "Niveau de jeu" and their keys; what the page says besides the board
// (a notice line, the hint, the result with "Rejouer", online "Revanche" and "Analyser la
// partie"); the game kept after every answer of the engine, taken up again at the next visit or
// from the page's address (#partie=...), and each game's result counted once, at its end. During
// an online game in play the engine helps nobody at the table: its items are greyed, saying why,
// and back on the finished game.
import { BLANC, ETAT, NIVEAUX, REFUS } from '../moteur/constantes.js';
import { versToile } from '../dessin/disposition.js';
import { creerRevue, texteCoup } from './revue.js';
import * as stockage from './stockage.js';
import { langue, t, tn } from '../langue/langue.js';
import { motMoteur } from '../langue/mots.js';

const ATTENTE_MONTREE_MS = 1000;  // a wait is shown once it passes a second
// A notice is a line or two: a word longer than this (a bad line's token) is quoted cut, with
// its length, and the whole notice never passes the second bound.
const MOT_MAX = 32;
const AVIS_MAX = 180;
const NON_GARDE = {
  refuse: t('Le navigateur ne garde rien pour ce site : cette partie ne sera pas gardée.'),
  plein: t('La mémoire du navigateur pour ce site est pleine : cette partie ne sera pas gardée.'),
};

/** A notice's text as shown: each overlong word cut, with its length, and the whole bounded. */
export function texteAvis(texte) {
  const court = texte.replace(new RegExp(`\\S{${MOT_MAX + 1},}`, 'gu'),
    (mot) => `${[...mot].slice(0, MOT_MAX / 2).join('')}… ${tn('({nombre} caractère)', '({nombre} caractères)', [...mot].length, { nombre: [...mot].length.toLocaleString(langue()) })}`);
  return [...court].length <= AVIS_MAX ? court : `${[...court].slice(0, AVIS_MAX - 1).join('')}…`;
}
const JOUABLE = [ETAT.DONNER, ETAT.PLACER];
const INVITE_REVANCHE = t('Une revanche, couleurs échangées ? Bouton « Revanche ».');
const RETENU = t('pas pendant une partie en ligne');
// What the engine would tell, by the menu item that asks it.
const AIDES = { conseil: t('Conseil'), revoir: t('Revoir la partie'), analyse: t('Analyse'), 'probleme-du-jour': t('Problème du jour') };

/**
 * @param {Object} page  what the page lends: demander(appel, ...args) (the engine's answer drawn),
 *   decider(appel, args, auDebutDuJeu) (what the engine applies and runs the game on from:
 *   tour.js), jeu() the game as drawn, vue, repeindre(), annoncer(texte) in the live region,
 *   nouvellePartie(premier) (premier 0, 1 or 'deux'), placerIcones(premier), libre() (resolves
 *   once no machine turn is under way), montrerPosition(jeu|null) (a review's position drawn instead),
 *   ancrer(boite|null) (a dialog docked beside the game: mise-en-page.js),
 *   enLigne() (the game online: en-ligne.js), whose games are neither kept here nor counted,
 *   probleme() (whether a problem holds the board: its game is neither kept nor counted) and
 *   moteurRetenu() (an online game is in play: the engine helps nobody)
 */
export function creerPartieMenu(page) {
  const avis = document.getElementById('avis');
  const lignes = document.getElementById('lignes-avis');  // the notice, and online the wait under it (absence.js)
  const fin = document.getElementById('fin-partie');
  const niveaux = document.getElementById('menu-niveaux');
  let comptee = false;      // the result of the game on the board is counted
  let enChargement = false; // a game being read back is not counted as played here
  let ligneAvis = null;     // the notice stays until the game moves on
  let dernierAvis = '';     // and what it said, which the live region forgets with it
  let avancement = null;    // what long work last reported, while a hint or a review is awaited

  function aviser(texteEntier) {
    const texte = texteAvis(texteEntier);
    dernierAvis = texte;
    avis.textContent = texte;
    avis.hidden = false;
    ligneAvis = page.jeu()?.ligne;
    page.annoncer(texte);
  }

  // The notice and the hint's mark go with the game they spoke of, and from the live region;
  // the mark off the board at once, whatever withdraws the notice.
  function oublierAvis() {
    if (!avis.hidden && document.getElementById('annonce').textContent === dernierAvis) page.annoncer('');
    avis.hidden = true;
    if (page.vue.conseil) {
      page.vue.conseil = null;
      page.repeindre();
    }
  }

  // The engine asked for while it helps nobody: why, and when it comes back.
  function direRetenu(id) {
    aviser(t('{aide} : {pourquoi} ; de retour une fois la partie finie.', { aide: AIDES[id], pourquoi: RETENU }));
  }
  // The command of `id`, unless the engine is kept from the table.
  const aide = (id, faire) => () => (page.moteurRetenu() ? direRetenu(id) : faire());

  // Shows, from its first second, how far a long solve has got.
  async function attendreLongtemps(promesse, montrer = (texte) => aviser(t('Calcul : {avancement}', { avancement: texte }))) {
    avancement = null;
    const minuteur = setInterval(() => {
      montrer(avancement ? t('en cours, {pourcent} %…', { pourcent: Math.round(100 * avancement.fraction) }) : t('en cours…'));
    }, ATTENTE_MONTREE_MS);
    try {
      return await promesse;
    } finally {
      clearInterval(minuteur);
    }
  }

  // The level items, named by the engine, the current one checked.
  const elementsNiveau = NIVEAUX.map((nom, k) => {
    const element = document.createElement('button');
    Object.assign(element, { type: 'button', id: `niveau-${k}`, tabIndex: -1, textContent: motMoteur(nom) });
    element.setAttribute('role', 'menuitemradio');
    niveaux.append(element);
    return element;
  });
  const cocher = (niveau) => elementsNiveau.forEach((e, k) => e.setAttribute('aria-checked', String(k === niveau)));
  cocher(stockage.lireNiveau());
  // A level chosen applies from the machine's next move, and to the games after.
  function choisirNiveau(niveau) {
    stockage.garderNiveau(niveau);
    cocher(niveau);
    return page.demander('choisirNiveau', niveau);
  }

  async function donnerConseil() {
    const jeu = page.jeu();
    if (!JOUABLE.includes(jeu.etat)) return;
    const c = await attendreLongtemps(page.demander('conseil'));
    if (c.refus !== REFUS.AUCUN || page.jeu().ligne !== jeu.ligne) return;
    aviser(t('Conseil : {coup} ({verdict}).', { coup: texteCoup(c, jeu.etat === ETAT.PLACER ? jeu.pieceAPlacer : -1), verdict: c.verdict }));
    page.vue.conseil = c;
    page.repeindre();
  }

  async function copier() {
    const { ligne } = page.jeu();
    try {
      await navigator.clipboard.writeText(ligne);
      aviser(t('Partie copiée : {ligne}', { ligne }));
    } catch {
      aviser(t('La partie (à copier) : {ligne}', { ligne }));
    }
  }

  const statistiques = document.getElementById('statistiques');
  function montrerStatistiques() {
    const { parNiveau, remises } = stockage.lireStatistiques();
    if (remises) aviser(t('Les statistiques gardées étaient illisibles : elles repartent de zéro.'));
    statistiques.querySelector('tbody').replaceChildren(...NIVEAUX.map((nom) => {
      const rang = document.createElement('tr');
      const entete = document.createElement('th');
      entete.scope = 'row';
      entete.textContent = motMoteur(nom);
      rang.append(entete, ...stockage.ISSUES.map((issue) => Object.assign(document.createElement('td'),
        { textContent: String(parNiveau[nom][issue]) })));
      return rang;
    }));
    statistiques.showModal();
  }
  document.getElementById('fermer-statistiques').addEventListener('click', () => statistiques.close());

  const revue = creerRevue({ ...page, attendreLongtemps });
  stockage.quandNonGarde((pourquoi) => aviser(NON_GARDE[pourquoi]));

  // Online, undo is asked of the other player, and nothing is played again.
  const enLigne = () => page.enLigne().actif();
  const commandes = {
    annuler: () => page.jeu().peutAnnuler && (enLigne() ? page.enLigne().annuler() : page.decider('annuler', [])),
    refaire: () => !enLigne() && page.jeu().peutRefaire && page.decider('refaire', []),
    abandonner: () => page.enLigne().abandonner(),
    reclamer: () => page.enLigne().reclamer(),
    conseil: aide('conseil', donnerConseil),
    revoir: aide('revoir', () => page.jeu().nbDecisions > 0 && page.jeu().etat !== ETAT.REFLEXION && revue.ouvrir()),
    copier,
    'statistiques-menu': montrerStatistiques,
    ...Object.fromEntries(NIVEAUX.map((_, k) => [`niveau-${k}`, () => choisirNiveau(k)])),
  };
  const disponibles = (jeu, retenu) => ({
    annuler: jeu.peutAnnuler && (!enLigne() || page.enLigne().camp() >= 0), refaire: jeu.peutRefaire && !enLigne(),
    conseil: JOUABLE.includes(jeu.etat) && !retenu, revoir: jeu.nbDecisions > 0 && jeu.etat !== ETAT.REFLEXION && !retenu,
    analyse: !retenu, 'probleme-du-jour': !retenu,
  });

  // Keys from anywhere in the page but a text field or a dialog: Ctrl+Z, Ctrl+Maj+Z (or Ctrl+Y), H.
  document.addEventListener('keydown', (e) => {
    if (e.defaultPrevented || e.altKey || document.querySelector('dialog[open]')
      || e.target.closest?.('input, textarea, select, [contenteditable]')) return;
    const ctrl = e.ctrlKey || e.metaKey;
    const touche = e.key.toLowerCase();
    const commande = ctrl && touche === 'z' ? (e.shiftKey ? 'refaire' : 'annuler')
      : ctrl && !e.shiftKey && touche === 'y' ? 'refaire'
        : !ctrl && touche === 'h' ? 'conseil' : null;
    if (!commande) return;
    e.preventDefault();
    commandes[commande]();
  });

  document.getElementById('rejouer').addEventListener('click', () =>
    page.nouvellePartie(page.jeu().deuxPersonnes ? 'deux' : page.jeu().campMachine === BLANC ? 1 : 0));
  document.getElementById('analyser-partie').addEventListener('click', () => commandes.revoir());

  // The game kept for the next visit, with what the page shows besides: the piece chosen to
  // give and whether its arrow shows.
  function garder() {
    if (page.probleme()) return;
    const jeu = page.jeu();
    stockage.garderPartie(jeu.ligne, comptee, { choisie: jeu.pieceChoisie, fleche: page.vue.flecheVisible });
  }

  // A game's line taken up in place of the game on the board (the engine's resume, with what
  // `reprise` keeps: zerodovez.js) and run on: "" or the engine's refusal, naming the first bad
  // turn (the game under way then stays as it was). `fleche`, when given, whether the arrow of
  // the piece chosen shows.
  async function reprendre(ligne, reprise = {}, fleche = undefined) {
    // The engine reads a line as far as a NUL: a line with any control character is not a game.
    const controle = ligne.search(/[\u0000-\u001f\u007f]/u);
    if (controle >= 0) {
      return t('caractère de contrôle U+{code} en position {position}',
        { code: ligne.codePointAt(controle).toString(16).toUpperCase().padStart(4, '0'), position: controle + 1 });
    }
    page.enLigne().quitter();
    enChargement = true;
    // Once taken up and drawn, before it runs on: nothing said of the game before outlives it,
    // its result is counted only if it ends here, and it is kept.
    const refus = await page.decider('reprendre', [ligne, reprise], (jeu) => {
      oublierAvis();
      page.annoncer('');
      comptee = jeu.etat === ETAT.FIN;
      page.placerIcones(jeu.campMachine === BLANC ? 1 : 0);
      if (fleche !== undefined) page.vue.flecheVisible = fleche;
      page.repeindre();
      stockage.garderNiveau(jeu.niveau);
      cocher(jeu.niveau);
      enChargement = false;
      garder();
    });
    enChargement = false;
    return refus;
  }

  // The game of the page's address, which the address then forgets, so that a reload takes up
  // the game as it has gone on since; null when it holds none.
  function ligneDeLAdresse() {
    const [, codee] = location.hash.match(/^#partie=(.*)$/s) ?? [];
    if (codee === undefined) return null;
    history.replaceState(null, '', location.pathname + location.search);
    try {
      return decodeURIComponent(codee);
    } catch {
      return codee;  // the engine says what is wrong with it
    }
  }

  const aviserAdresseRefusee = (refus) => aviser(t("Partie de l'adresse refusée : {refus}.", { refus }));
  window.addEventListener('hashchange', async () => {
    const ligne = ligneDeLAdresse();
    if (ligne === null) return;
    await page.libre();  // once any machine's turn is over
    const refus = await reprendre(ligne);
    if (refus) aviserAdresseRefusee(refus);
  });

  return {
    commandes,
    aviser,
    /** The notice withdrawn, as newer news replaces it without taking its place. */
    oublierAvis,
    /** Shows, from its first second, how far a long solve has got (in the notice, unless told where). */
    attendreLongtemps,
    /** A game's line taken up in place of the game on the board: "" or why not. */
    reprendre,
    /** Says why the engine's help of that menu item waits for the online game's end. */
    direRetenu,

    /** Takes up the game of the address, else the game kept (or a new one, saying why). */
    async demarrer() {
      const adresse = ligneDeLAdresse();
      const refusDeLAdresse = adresse === null ? null : await reprendre(adresse);
      if (refusDeLAdresse === '') return;
      // The level kept wins over the game's: it is kept as soon as it is chosen, the game after
      // the engine's answer, and a reload between the two keeps the level chosen.
      const gardee = stockage.lirePartie();
      const refus = gardee === null ? 'aucune' : gardee.illisible ? 'illisible'
        : await reprendre(gardee.ligne, { niveau: stockage.lireNiveau(), pieceChoisie: gardee.choisie }, gardee.fleche);
      if (refus) await page.nouvellePartie(0);
      if (refus === 'illisible') aviser(t('La partie gardée était illisible : une nouvelle partie commence.'));
      else if (refus && gardee) aviser(t("La partie gardée n'a pas pu être reprise ({refus}) : une nouvelle partie commence.", { refus }));
      if (refusDeLAdresse) aviserAdresseRefusee(refusDeLAdresse);
    },

    /**
     * A new game: its result is still to be counted (a game taken back to its start is not new),
     * and nothing said of the game before outlives it.
     */
    nouvellePartie() {
      comptee = false;
      oublierAvis();
    },

    /** After each answer of the engine, before it is drawn: menus, marks, result, the game kept. */
    apresReponse(jeu) {
      if (jeu.ligne !== ligneAvis) oublierAvis();
      const retenu = page.moteurRetenu();
      for (const [id, oui] of Object.entries(disponibles(jeu, retenu)))
        document.getElementById(id).setAttribute('aria-disabled', String(!oui));
      for (const id of Object.keys(AIDES))
        document.querySelector(`#${id} .pourquoi`).textContent = retenu ? ` (${RETENU})` : '';
      // A new game begun from the end's buttons: the keyboard goes on from the grid where the
      // player acts next (once the page has drawn it: the pool's cells are hidden at the end),
      // not from the page's top, where the hidden button would leave it.
      const focusDansLaFin = fin.contains(document.activeElement);
      fin.hidden = jeu.etat !== ETAT.FIN;
      if (fin.hidden && focusDansLaFin)
        setTimeout(() => document.querySelector(`#${jeu.etat === ETAT.DONNER ? 'reserve' : 'plateau'} [tabindex="0"]`)?.focus(), 0);
      document.getElementById('texte-fin').textContent = jeu.phraseResultat;
      // Online, a player is offered another game where a game here is played again.
      const revanche = enLigne() && page.enLigne().camp() >= 0;
      document.getElementById('resultat').textContent = revanche && jeu.phraseResultat
        ? t('{resultat}. {invitation}', { resultat: jeu.phraseResultat, invitation: INVITE_REVANCHE }) : jeu.phraseResultat;
      document.getElementById('rejouer').hidden = enLigne();
      document.getElementById('revanche').hidden = !revanche;
      document.getElementById('analyser-partie').hidden = !enLigne();
      if (enChargement || enLigne()) return;
      // Games between two people are theirs: the statistics count the games against the machine.
      if (jeu.etat === ETAT.FIN && !comptee && !jeu.deuxPersonnes) {
        stockage.compterPartie(jeu.niveau, jeu.scoreFinal);
        comptee = true;
      }
      // Once the page has done with this answer (the arrow of a piece chosen shows after it).
      setTimeout(garder, 0);
    },

    /** What long work reports while no machine's turn shows it. */
    avancement(a) {
      avancement = a;
    },

    /** Lays the notice over the credit bar, the result over the pool (empty at the end). */
    placer(d) {
      const poser = (element, { x, y, l, h }) => Object.assign(element.style,
        { left: `${x}px`, top: `${y}px`, width: `${l}px`, height: `${h}px` });
      const barre = versToile(d.credits, { x: 0, y: 0, l: d.credits.src.l, h: d.credits.barre.hauteur });
      Object.assign(lignes.style, { left: `${barre.x}px`, width: `${barre.l}px`, bottom: `${d.hauteur - barre.y - barre.h}px` });
      for (const ligne of lignes.children) ligne.style.minHeight = `${barre.h}px`;
      poser(fin, versToile(d.reserve, d.reserve.src));
    },
  };
}
