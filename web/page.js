// The page: the window of the desktop game on a canvas, its menus, its about box, its text twin,
// and the turn as the engine's driver tells it from its own thread (moteur.js), against the
// machine, between two people here or with one elsewhere (en-ligne.js), with the drawing
// (dessin.js) laid out for the screen at hand (disposition.js).
import { credits, lienContact, version } from './credits.js';
import { commandesApparence, suivreTeinte, teinte } from './apparence.js';
import { ROUGE, TEINTES, VERT_CLIGNOTEMENT, images, peindre } from './dessin.js';
import { disposer, fenetreTient } from './disposition.js';
import { creerEnLigne } from './en-ligne.js';
import { creerGuide } from './guide.js';
import { casesDuHaut, creerJumeau } from './jumeau.js';
import { activerMenus } from './menus.js';
import { lancerMoteur } from './moteur.js';
import { creerPartieMenu } from './partie-menu.js';
import { garderAgrandi, lireAgrandi, lireNiveau } from './stockage.js';
import { ETAT, REFUS, SIEGE } from './constantes.js';

const ECHEC_CHARGEMENT = "Le moteur du jeu n'a pas pu se charger : vérifiez la connexion, puis réessayez.";
const PAUSE_CLIGNOTEMENT_MS = 100;
const ATTENTE_MONTREE_MS = 1000;  // a wait is shown once it passes a second
const REGLE = 'regle-du-jeu.html';

const toile = document.getElementById('client');
const g = toile.getContext('2d');
const mouvementReduit = matchMedia('(prefers-reduced-motion: reduce)');
const doigt = matchMedia('(pointer: coarse)');

// What the window shows besides the game.
const vue = {
  xJoueur: 284, xOrdinateur: 358,  // the icon at 284 stands beside the white score
  flecheVisible: false, flecheSous: 0,
  colonneClignotee: -1, couleurClignotement: ROUGE,
  boutonEnfonce: false,
  focus: null,    // the keyboard's place in pool or board, when the keyboard put it there
  apercu: null,   // {colonne, retournee}: the placement shown before it is made (pointer first, then keyboard)
  apercuSouris: null, apercuClavier: null,
  attente: null,  // {secondes, avancement} once the machine has thought for a second
  credit: `Version ${version}, programmé par ${credits.programmeur}, idée de`,
  // The author's name is a link only when the build names a contact.
  lien: credits.auteurIdee, estUnLien: lienContact !== '', couleurLien: null,  // null: the look's
};
let agrandi = lireAgrandi();  // the player's choice of size, kept for the next visit
let disposition = null;
let ratio = 0;
let im = null;
let jeu = null;          // the game as the engine last answered
let numeroPartie = 0;    // a new game ends the machine's turn under way
let tourEnCours = false;

const moteur = lancerMoteur((avancement) => {
  partieMenu.avancement(avancement);
  if (!attente) return;
  attente.avancement = avancement;
  if (vue.attente) montrerAttente();
}, (nouvelle) => {
  const partie = numeroPartie;
  nouvelles = nouvelles.then(() => numeroPartie === partie && montrerNouvelle(nouvelle, partie));
}, {
  surPret: () => { document.getElementById('chargement').hidden = true; },
  surPanne: ({ chargement, raison }) => (chargement ? alerter(ECHEC_CHARGEMENT, 'Réessayer', () => location.reload(), raison)
    : reprendreApresPanne(raison)),
});
// The driver's news, shown one after the other: a blink holds what follows until it is over.
let nouvelles = Promise.resolve();

function repeindre() {
  peindre(g, im, vue.revue ?? jeu, vue, disposition, window.devicePixelRatio || 1);
}

// The canvas takes what the screen gives it (or the window's own size at desktop sizes),
// drawn at the device's pixel ratio; the twin's targets follow their drawing.
function ajuster() {
  const textes = { credit: vue.credit, lien: vue.lien };
  const l = document.documentElement.clientWidth;
  const h = document.documentElement.clientHeight;
  document.body.classList.remove('compact');
  const compact = doigt.matches || !fenetreTient(g, textes, l, h - barreMenus.offsetHeight);
  document.body.classList.toggle('compact', compact);
  disposition = disposer(g, textes, l, h - barreMenus.offsetHeight, { compact, agrandi });
  const dpr = window.devicePixelRatio || 1;
  toile.style.width = `${disposition.largeur}px`;
  toile.style.height = `${disposition.hauteur}px`;
  toile.width = Math.round(disposition.largeur * dpr);
  toile.height = Math.round(disposition.hauteur * dpr);
  const k = dpr * Math.max(...['haut', 'reserve', 'plateau', 'milieu', 'credits'].map((p) => disposition[p].k));
  if (ratio !== k) {
    ratio = k;
    im = images(ratio, TEINTES[teinte()]);
  }
  jumeau.placer(disposition, vue.estUnLien);
  partieMenu.placer(disposition);
  boutonAgrandir.textContent = agrandi ? 'Taille réelle' : 'Agrandir';
  if (jeu) repeindre();
}

// The engine's answer drawn; the arrow under the pool shows the piece chosen to give, or the
// piece received.
function montrer(nouveau) {
  const avant = jeu;
  jeu = nouveau;
  vue.sansMachine = jeu.deuxPersonnes;
  vue.inactif = enLigne.actif() && !aMoi();
  // Between two people each decision is told as it is played, here or by the other side.
  if (jeu.deuxPersonnes && jeu.nbDecisions > (avant?.nbDecisions ?? 0) && jeu.derniereDecision && avant?.deuxPersonnes)
    jumeau.annoncer(`${jeu.derniereDecision}.`);
  if (jeu.etat === ETAT.DONNER) vue.flecheSous = jeu.pieceChoisie;
  else if (jeu.etat === ETAT.PLACER) {
    vue.flecheSous = jeu.pieceAPlacer;
    vue.flecheVisible = true;
  } else vue.flecheVisible = false;
  partieMenu.apresReponse(jeu);
  repeindre();
  jumeau.montrer(jeu, vue);
}

// Asks the engine; its answer is drawn unless a new game came meanwhile.
async function demander(appel, ...args) {
  const partieDeLaDemande = numeroPartie;
  const { resultat, jeu: nouveau } = await moteur.appeler(appel, ...args);
  if (partieDeLaDemande === numeroPartie) montrer(nouveau);
  return resultat;
}

const attendre = (ms) => new Promise((fin) => setTimeout(fin, ms));

// The wait for the machine: from its first second, how long, and what its work reports.
let attente = null;
function commencerAttente() {
  const debut = performance.now();
  attente = { avancement: null, minuteur: setInterval(() => {
    attente.secondes = Math.floor((performance.now() - debut) / 1000);
    montrerAttente();
  }, ATTENTE_MONTREE_MS) };
}
function montrerAttente() {
  vue.attente = { secondes: attente.secondes, avancement: attente.avancement };
  repeindre();
  jumeau.montrer(jeu, vue);
}
function finirAttente() {
  if (attente) clearInterval(attente.minuteur);
  attente = null;
  vue.attente = null;
}

// Green then red four times, 100 ms apart; with reduced motion, red all along. The red
// outlines stay until the move is played.
async function clignoter(colonne, partieDuTour) {
  for (let etape = 1; etape <= 8 && numeroPartie === partieDuTour; ++etape) {
    vue.colonneClignotee = colonne;
    vue.couleurClignotement = etape % 2 && !mouvementReduit.matches ? VERT_CLIGNOTEMENT : ROUGE;
    repeindre();
    await attendre(PAUSE_CLIGNOTEMENT_MS);
  }
  vue.colonneClignotee = -1;
}

// What the machine did, in words: the piece it placed (the one the human gave), where, the
// column as it then stands from the top (as the board shows it, whichever way the piece went),
// and the piece it gives.
function annonceDuCoup(piece, colonne) {
  const donne = jeu.etat === ETAT.PLACER ? `vous donne la pièce ${jeu.pieceAPlacer}` : '';
  if (colonne < 0) return `La machine commence et ${donne}.`;
  return `La machine place la pièce ${piece} en colonne ${colonne + 1}, de haut en bas ${casesDuHaut(jeu, colonne)}`
    + `${donne ? `, et ${donne}` : ''}.`;
}

// What the driver tells, with the game as it stood then: the machine thinking (drawn, its
// icon, the wait once it passes a second), the column it will play (blinked), its move (drawn
// and told). A person to decide, or the end, is what the latest answer already drew.
let pieceDuTour = -1;  // the piece the machine places in the turn under way
async function montrerNouvelle({ evenement: { quoi, a, b }, jeu: alors }, partie) {
  if (quoi === 'reflexion') {
    pieceDuTour = alors.pieceChoisie;
    montrer(alors);
    commencerAttente();
  } else if (quoi === 'clignoter') {
    finirAttente();
    await clignoter(a, partie);
  } else if (quoi === 'coupJoue') {
    finirAttente();
    montrer(alors);
    jumeau.annoncer(annonceDuCoup(pieceDuTour, b));
    document.getElementById('reflexion').textContent = jeu.reflexion;
  }
}

// The game run on from where it stands by the engine's driver (the machine's turns; a person
// to decide, or the end), its news shown as they come; a new game meanwhile ends it there.
async function conduire() {
  const partie = numeroPartie;
  tourEnCours = true;
  await moteur.appeler('conduire');
  await nouvelles;
  if (partie === numeroPartie) tourEnCours = false;
}

// The player's icon beside the colour of whoever began.
function placerIcones(premier) {
  vue.xJoueur = premier === 0 ? 284 : 358;
  vue.xOrdinateur = premier === 0 ? 358 : 284;
}

// The game on the board set aside: a machine's turn under way ends where it stands, and a search
// is abandoned with its thread (a new game does not wait for it).
function abandonnerTour() {
  ++numeroPartie;
  tourEnCours = false;
  finirAttente();
  if (moteur.occupe()) moteur.relancer();
  vue.colonneClignotee = -1;
}

// A new game: `premier` 0, the player begins against the machine; 1, the machine begins;
// DEUX, two people at this device, white giving first.
const DEUX = 'deux';
async function nouvellePartie(premier) {
  enLigne.quitter();
  abandonnerTour();
  placerIcones(premier === 1 ? 1 : 0);
  partieMenu.nouvellePartie();
  jumeau.annoncer('');
  // A fresh thread holds the default level: the level chosen is set again.
  await demander('choisirNiveau', lireNiveau());
  if (premier === DEUX) await demander('nouvellePartieSieges', SIEGE.ICI, SIEGE.ICI);
  else await demander('nouvellePartie', premier);
  conduire();
}

// Online, this side acts only in its own turn, and its decisions go to the server, which
// answers with the game as it now stands.
const aMoi = () => !enLigne.actif() || jeu?.attente?.camp === enLigne.camp();

const actions = {
  async choisir(piece) {
    if (jeu?.etat !== ETAT.DONNER || !aMoi() || await demander('choisirPiece', piece) !== REFUS.AUCUN) return;
    vue.flecheVisible = true;
    repeindre();
  },
  // A decision here goes to the engine, whose driver then runs the game on (a second press is
  // refused: nothing runs twice).
  async donner() {
    if (jeu?.etat !== ETAT.DONNER || !aMoi()) return;
    if (enLigne.actif()) enLigne.envoyer('donner', { piece: jeu.pieceChoisie });
    else if (await demander('donner', jeu.attente.camp, jeu.pieceChoisie) === REFUS.AUCUN) conduire();
  },
  async placer(colonne, retournee) {
    if (jeu?.etat !== ETAT.PLACER || !aMoi()) return;
    if (enLigne.actif()) enLigne.envoyer('placer', { colonne, retournee });
    else if (await demander('placerCamp', jeu.attente.camp, colonne, retournee) === REFUS.AUCUN) conduire();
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
const jumeau = creerJumeau(actions, () => jeu);

// The give button looks pressed while held.
const enfoncer = (oui) => () => {
  if (vue.boutonEnfonce === oui) return;
  vue.boutonEnfonce = oui;
  repeindre();
};
jumeau.bouton.addEventListener('pointerdown', enfoncer(true));
for (const fin of ['pointerup', 'pointerleave', 'pointercancel']) jumeau.bouton.addEventListener(fin, enfoncer(false));

// The mail link, in the credit bar and in the about box: the link flashes red, then opens.
async function cliquerLienContact(teindre) {
  teindre(ROUGE);
  await attendre(150);
  teindre(null);
  window.open(lienContact, '_self');
}
jumeau.lien.textContent = vue.lien;
if (lienContact) {
  jumeau.lien.href = lienContact;
  jumeau.lien.addEventListener('click', (e) => {
    e.preventDefault();
    cliquerLienContact((couleur) => {
      vue.couleurLien = couleur;
      repeindre();
    });
  });
}

const partieMenu = creerPartieMenu({
  demander, jeu: () => jeu, vue, repeindre, annoncer: jumeau.annoncer, nouvellePartie, placerIcones, conduire,
  enLigne: () => enLigne,
  async libre() {
    while (moteur.occupe() || tourEnCours) await attendre(100);
  },
  montrerPosition(position) {
    vue.revue = position;
    repeindre();
  },
});

// What cannot go on is said in one sentence, with the one thing to do; why, for whoever looks.
function alerter(texte, bouton, agir, raison) {
  console.warn(`Zerodovez : ${raison}`);
  document.getElementById('chargement').hidden = true;
  document.getElementById('texte-alerte').textContent = texte;
  const b = document.getElementById('bouton-alerte');
  b.textContent = bouton;
  b.onclick = () => {
    document.getElementById('alerte').hidden = true;
    agir();
  };
  document.getElementById('alerte').hidden = false;
  b.focus();
}

// A dead engine thread: a fresh one takes the game up from its record (the level, the line,
// the piece chosen) and runs it on; if that cannot be, a new game is offered.
let enReprise = false;
async function reprendreApresPanne(raison) {
  if (enReprise || !jeu) {
    enReprise = false;
    alerter("Le moteur du jeu s'est arrêté et la partie n'a pas pu être reprise.", 'Nouvelle partie', () => {
      moteur.relancer();
      nouvellePartie(0);
    }, raison);
    return;
  }
  enReprise = true;
  const avant = jeu;
  const camp = enLigne.camp();
  abandonnerTour();
  moteur.relancer();
  const partie = numeroPartie;
  await demander('choisirNiveau', avant.niveau);
  const refus = enLigne.actif() ? await demander('reprendreEnLigne', avant.ligne, camp)
    : await demander('reprendrePartie', avant.ligne);
  if (refus) {
    reprendreApresPanne(refus);
    return;
  }
  if (jeu.etat === ETAT.DONNER && avant.pieceChoisie >= 0) await demander('choisirPiece', avant.pieceChoisie);
  enReprise = false;
  if (partie !== numeroPartie) return;
  console.warn(`Zerodovez : ${raison}`);
  partieMenu.aviser('Le moteur du jeu s\'est arrêté : il a été relancé, et la partie reprend où elle en était.');
  conduire();
}

// The game online: the server's record loaded into this page's engine, this side's seat "here"
// and the other's "elsewhere" (-1, watching: both elsewhere), the player's icon beside his colour.
const enLigne = creerEnLigne({
  aviser: partieMenu.aviser,
  jeu: () => jeu,
  quitterLocal: abandonnerTour,
  async montrerLigne(ligne, camp) {
    const refus = await demander('reprendreEnLigne', ligne, camp);
    if (refus) partieMenu.aviser(`Partie du serveur illisible : ${refus}.`);
    placerIcones(camp === 1 ? 1 : 0);
    repeindre();
  },
});

const barreMenus = document.getElementById('barre-menus');
activerMenus(document.getElementById('menus'), {
  ...partieMenu.commandes,
  'vous-commencez': () => nouvellePartie(0),
  'machine-commence': () => nouvellePartie(1),
  'deux-joueurs': () => nouvellePartie(DEUX),
  'inviter': () => enLigne.inviter(),
  'regle': () => window.open(REGLE, '_blank'),
  'apprendre': () => guide.ouvrir(),
  ...commandesApparence(),
  'a-propos-menu': montrerAPropos,
});
const boutonAgrandir = document.getElementById('agrandir');
boutonAgrandir.addEventListener('click', () => {
  agrandi = !agrandi;
  garderAgrandi(agrandi);
  ajuster();
});

// The about box: its lines come from the build's credits.
document.getElementById('version').textContent = `Version ${version}`;
document.getElementById('version-programmation').textContent =
  `Programmation : ${credits.programmeur}${credits.site ? ` - ${credits.site}` : ''}`;
const lien = document.getElementById('lien-contact');
lien.textContent = `Jeu imaginé par ${credits.auteurIdee} pour ${credits.association}`;
if (lienContact) {
  lien.href = lienContact;
  lien.addEventListener('click', (e) => {
    e.preventDefault();
    cliquerLienContact((couleur) => { lien.style.color = couleur ?? ''; });
  });
}
document.getElementById('association').textContent = credits.associationNom;

// The about box, as wide as its longest line needs.
function montrerAPropos() {
  const boite = document.getElementById('a-propos');
  boite.showModal();
  const largeurs = [...boite.querySelectorAll('.ligne')].map((ligne) => {
    const contenu = document.createRange();
    contenu.selectNodeContents(ligne);
    return contenu.getBoundingClientRect().width;
  });
  boite.style.width = `${Math.max(378, Math.ceil(Math.max(...largeurs)) + 24)}px`;
}
document.getElementById('fermer').addEventListener('click', () => document.getElementById('a-propos').close());
function peindreTitre() {
  const titre = images(window.devicePixelRatio || 1, TEINTES[teinte()]).titre;
  document.getElementById('titre-a-propos').replaceWith(Object.assign(titre.image, { id: 'titre-a-propos' }));
}
peindreTitre();
// The look changed (a choice, the system): every picture drawn again in its colours.
suivreTeinte((t) => {
  im = images(ratio, TEINTES[t]);
  peindreTitre();
  if (jeu) repeindre();
});
const guide = creerGuide({ disposition: () => disposition, jeu: () => jeu });

window.addEventListener('resize', ajuster);
doigt.addEventListener('change', ajuster);
ajuster();
await partieMenu.demarrer();
await enLigne.demarrer();
guide.demarrer();

// Offline play: every file of the site is kept by the service worker (the browser looks for a
// new version of it at every visit).
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');

// One read-only door for the browser tests: the game as last drawn, what the window shows
// besides, the layout, whether the page still waits for the engine, and the colour this side
// plays online (-1 watching, or not online).
window.zerodovez = Object.freeze({
  get jeu() { return jeu; },
  get disposition() { return disposition; },
  vue, moteur,
  occupe: () => moteur.occupe() || tourEnCours,
  campEnLigne: () => enLigne.camp(),
});
