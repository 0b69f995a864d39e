// The page: the window of the desktop game on a canvas, its menus, its about box, its text twin,
// and the turn as the engine tells it from its own thread, against the machine, between
// two people here or with one elsewhere. This file only ties the parts together at start-up:
//   mise-en-page.js   the canvas laid out for the screen and drawn, the choice of size
//   appels-moteur.js  the calls to the engine's thread, "Chargement…", the machine's wait shown
//   tour.js           decisions sent, answers and the engine's news shown (blink, announcements), new game
//   decisions.js      the player's decisions from the canvas's twin (jumeau.js), the preview
//   alertes.js        alerts, and the game taken up again after a dead thread
//   partie-menu.js    the "Partie" and level menus, notices, the game kept
//   analyse.js        the analysis's marks, from an engine thread of its own
//   probleme.js       the problem of the day, loaded with its first use
//   en-ligne.js       the game online
//   archives.js       the finished online games the server keeps, and this browser's list of them
//   a-propos.js       the about box and the contact link
//   commandes.js      the menu bar's items and the buttons wired
//   guide.js          the guided first game
//   apparence.js      the look, light or dark
//   hors-ligne.js     the service worker's registration
import { preparerAPropos } from './a-propos.js';
import { alerter, creerReprise } from './alertes.js';
import { creerAnalyse } from './analyse.js';
import { creerAppels } from './appels-moteur.js';
import { brancherCommandes } from './commandes.js';
import { credits, lienContact, version } from './credits.js';
import { creerDecisions } from './decisions.js';
import { creerAdversaire } from '../en-ligne/adversaire.js';
import { creerEnLigne } from '../en-ligne/en-ligne.js';
import { creerArchives } from '../en-ligne/archives.js';
import { creerNom } from '../en-ligne/nom.js';
import { creerGuide } from './guide.js';
import { garderHorsLigne } from './hors-ligne.js';
import { creerJumeau } from '../dessin/jumeau.js';
import { creerMiseEnPage } from './mise-en-page.js';
import { creerPartieMenu } from './partie-menu.js';
import { attendre, creerTour } from './tour.js';
import { ETAT, GEOMETRIE as G, ROUGE } from '../moteur/constantes.js';
import { t } from '../langue/langue.js';

// The game on the board: as the engine last answered, its number (a new game ends the machine's
// turn under way) and whether a call runs it on now.
const etat = { jeu: null, numeroPartie: 0, tourEnCours: false };

// What the window shows besides the game.
const vue = {
  xJoueur: G.ICONE_BLANC, xOrdinateur: G.ICONE_NOIR,  // the player's icon beside the white score
  flecheVisible: false, flecheSous: 0,
  colonneClignotee: -1, couleurClignotement: ROUGE,
  boutonEnfonce: false,
  focus: null,    // the keyboard's place in pool or board, when the keyboard put it there
  apercu: null,   // {colonne, retournee}: the placement shown before it is made (pointer, finger, then keyboard)
  apercuSouris: null, apercuDoigt: null, apercuClavier: null,
  attente: null,  // {secondes, avancement} once the machine has thought for a second
  credit: t('Version {version}, programmé par {programmeur}, idée de', { version, programmeur: credits.programmeur }),
  // The author's name is a link only when the build names a contact.
  // Its colour is the look's (null) but while it flashes.
  lien: credits.auteurIdee, estUnLien: lienContact !== '', couleurLien: null,
};

// The parts lend each other what they need; those made later are reached once the page runs.
const mise = creerMiseEnPage({
  vue,
  jeu: () => etat.jeu,
  placer(disposition) {
    jumeau.placer(disposition, vue.estUnLien);
    partieMenu.placer(disposition);
  },
});
const { repeindre } = mise;
const appels = creerAppels({
  etat, vue,
  montrer: (jeu) => tour.montrer(jeu),
  rafraichir() {
    repeindre();
    jumeau.montrer(etat.jeu, vue);
  },
  avancement: (a) => partieMenu.avancement(a),
  evenement: (nouvelle) => tour.recevoir(nouvelle),
  panne: (p) => reprendre(p),
});
const { moteur, demander } = appels;
const tour = creerTour({
  etat, vue, appels, repeindre,
  annoncer: (texte) => jumeau.annoncer(texte),
  montrerJumeau() {
    jumeau.montrer(etat.jeu, vue);
    analyse.suivre();
  },
  apresReponse(jeu) {
    partieMenu.apresReponse(jeu);
    probleme?.apresReponse(jeu);
  },
  partieNouvelle: () => partieMenu.nouvellePartie(),
  enLigne: () => enLigne,
});
const jumeau = creerJumeau(creerDecisions({
  etat, vue, demander, repeindre, decider: tour.decider, aMoi: tour.aMoi, enLigne: () => enLigne,
  annoncer: (texte) => jumeau.annoncer(texte),
  direPhrase: () => jumeau.direPhrase(etat.jeu, vue),
}), () => etat.jeu);

// During an online game in play the engine helps nobody at the table, players and watchers alike:
// hint, analysis, review, problem; all of them are back on the finished game.
const moteurRetenu = () => enLigne.actif() && etat.jeu?.etat !== ETAT.FIN;

// Resolves once no machine's turn is under way.
async function libre() {
  while (moteur.occupe() || etat.tourEnCours) await attendre(100);
}
const partieMenu = creerPartieMenu({
  demander, decider: tour.decider, jeu: () => etat.jeu, vue, repeindre, annoncer: jumeau.annoncer,
  nouvellePartie: tour.nouvellePartie, placerIcones: tour.placerIcones,
  enLigne: () => enLigne,
  libre,
  ancrer: mise.ancrer,
  montrerPosition(position) {
    vue.revue = position;
    repeindre();
    jumeau.direPhrase(etat.jeu, vue);
    analyse.suivre();
  },
  probleme: () => probleme?.actif() ?? false,
  moteurRetenu,
});
const analyse = creerAnalyse({
  jeu: () => etat.jeu, vue, repeindre, redire: () => jumeau.montrer(etat.jeu, vue), aviser: partieMenu.aviser,
  retenu: moteurRetenu, direRetenu: () => partieMenu.direRetenu('analyse'),
});
let probleme = null;
async function ouvrirProbleme() {
  if (moteurRetenu()) {
    partieMenu.direRetenu('probleme-du-jour');
    return;
  }
  const { creerProbleme } = await import('./probleme.js');
  probleme ??= creerProbleme({
    demander, jeu: () => etat.jeu, nouvellePartie: tour.nouvellePartie, enLigne: () => enLigne, libre,
    aviser: partieMenu.aviser, attendreLongtemps: partieMenu.attendreLongtemps, reprendre: partieMenu.reprendre,
    ancrer: mise.ancrer,
    mettreDeCote() {
      enLigne.quitter();
      tour.abandonnerTour();
    },
  });
  probleme.ouvrir();
}
const reprendre = creerReprise({ etat, appels, tour, enLigne: () => enLigne, aviser: partieMenu.aviser });

// The game online: the server's record loaded into this page's engine, this side's seat "here"
// and the other's "elsewhere" (-1, watching: both elsewhere), the player's icon beside his colour.
const enLigne = creerEnLigne({
  aviser: partieMenu.aviser,
  oublierAvis: partieMenu.oublierAvis,
  annoncer: jumeau.annoncer,
  jeu: () => etat.jeu,
  quitterLocal: tour.abandonnerTour,
  redessiner: () => tour.montrer(etat.jeu),
  alerter: (texte, bouton, agir) => alerter(texte, bouton, agir, texte),
  nouvellePartie: () => tour.nouvellePartie(0),
  async montrerLigne(ligne, camp) {
    const refus = await tour.decider('reprendre', [ligne, { camp }]);
    if (refus) partieMenu.aviser(t('Partie du serveur illisible : {refus}.', { refus }));
    tour.placerIcones(camp === 1 ? 1 : 0);
    repeindre();
  },
});

// A kept game's permanent link: the game taken up once no machine's turn runs, then reviewed with
// the analysis on.
const archives = creerArchives({
  aviser: partieMenu.aviser,
  async ouvrir(ligne) {
    await libre();
    return partieMenu.reprendre(ligne);
  },
  revoir: () => partieMenu.commandes.revoir(),
  analyser() {
    if (!analyse.active()) analyse.basculer();
  },
});

// Online besides a friend's link: the name this player goes by, an opponent found by the server, a
// game to watch.
const nom = creerNom();
const adversaire = creerAdversaire({
  aviser: partieMenu.aviser,
  disponible: enLigne.disponible,
  dire: enLigne.direIndisponible,
  apparier: enLigne.apparier,
  regarder: enLigne.regarder,
});

const guide = creerGuide({ disposition: () => mise.disposition, jeu: () => etat.jeu });

brancherCommandes({
  vue, repeindre, jumeau,
  commandes: {
    ...partieMenu.commandes, 'analyse': analyse.basculer, 'probleme-du-jour': ouvrirProbleme,
    'trouver-adversaire': adversaire.trouver, 'parties-en-cours': adversaire.parties,
    'votre-nom': () => (enLigne.disponible() ? nom.ouvrir() : enLigne.direIndisponible()),
    'mes-parties-menu': archives.montrer,
  },
  nouvellePartie: tour.nouvellePartie,
  inviter: () => enLigne.inviter(),
  montrerAPropos: preparerAPropos(),
  apprendre: guide.ouvrir,
  basculerAgrandi: mise.basculerAgrandi,
  basculerNumeros: mise.basculerNumeros,
  aviser: partieMenu.aviser,
});

mise.ajuster();
await partieMenu.demarrer();
await enLigne.demarrer();
await archives.demarrer();
guide.demarrer();
garderHorsLigne();

// One read-only door for the browser tests: the game as last drawn, what the window shows
// besides, the layout, whether the page still waits for the engine, and the colour this side
// plays online (-1 watching, or not online), and how far its clocks have strayed from the server's.
window.zerodovez = Object.freeze({
  get jeu() { return etat.jeu; },
  get disposition() { return mise.disposition; },
  vue, moteur,
  occupe: () => moteur.occupe() || etat.tourEnCours,
  campEnLigne: () => enLigne.camp(),
  ecartPendules: () => enLigne.ecartPendules(),
});
