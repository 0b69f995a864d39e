// The page: the window of the desktop game on a canvas, its menus, its about box, and the turn
// flow that sequences the engine's rules (zerodovez.js) with the drawing (dessin.js).
import { credits, lienContact } from './credits.js';
import { LARGEUR, ROUGE, VERT_CLIGNOTEMENT, disposerCredits, geometrie, images, peindre } from './dessin.js';
import { ETAT, REFUS, chargerPartie } from './zerodovez.js';

const PAUSE_CLIGNOTEMENT_MS = 100;
const REGLE = 'Zerodovez - Règle du jeu.pdf';
const BLEU_LIEN = 'rgb(0,0,255)';

const toile = document.getElementById('client');
const g = toile.getContext('2d');
const partie = await chargerPartie();

// What the window shows besides the record.
const vue = {
  xJoueur: 284, xOrdinateur: 358,  // the icon at 284 stands beside the white score
  flecheVisible: false, flecheSous: 0,
  colonneClignotee: -1, couleurClignotement: ROUGE,
  boutonEnfonce: false,
  credit: `Version 1.1, programmé par ${credits.programmeur}, idée de`,
  // The author's name is a link only when the build names a contact.
  lien: credits.auteurIdee, estUnLien: lienContact !== '', couleurLien: lienContact ? BLEU_LIEN : '#000',
};
vue.credits = disposerCredits(g, vue.credit, vue.lien);
const hauteurClient = vue.credits.hauteur;
let numeroPartie = 0;  // a new game ends the machine's turn under way
let ratio = 0;
let im = null;

// The canvas keeps the window's proportions, as wide as the screen allows, drawn at the
// device's pixel ratio.
function ajuster() {
  const largeur = Math.min(LARGEUR, document.documentElement.clientWidth);
  const echelle = largeur / LARGEUR;
  const dpr = window.devicePixelRatio || 1;
  document.documentElement.style.setProperty('--echelle', String(echelle));
  toile.style.width = `${largeur}px`;
  toile.style.height = `${hauteurClient * echelle}px`;
  toile.width = Math.round(LARGEUR * echelle * dpr);
  toile.height = Math.round(hauteurClient * echelle * dpr);
  if (ratio !== echelle * dpr) {
    ratio = echelle * dpr;
    im = images(ratio);
  }
  repeindre();
}

function repeindre() {
  g.setTransform(ratio, 0, 0, ratio, 0, 0);
  peindre(g, im, partie, vue);
}

// Lets the browser show what was just painted before going on.
const apresAffichage = () => new Promise((fin) => requestAnimationFrame(() => setTimeout(fin, 0)));
const attendre = (ms) => new Promise((fin) => setTimeout(fin, ms));

// The arrow under the pool shows the piece chosen to give, or the piece received.
function changerEtat() {
  const etat = partie.etat();
  if (etat === ETAT.DONNER) vue.flecheSous = partie.pieceChoisie();
  else if (etat === ETAT.PLACER) {
    vue.flecheSous = partie.pieceAPlacer();
    vue.flecheVisible = true;
  } else vue.flecheVisible = false;
  repeindre();
}

async function clignoter(colonne, partieDuTour) {
  // Eight drawings 100 ms apart, green then red four times; the red outlines stay until the
  // next paint.
  for (let etape = 1; etape <= 8 && numeroPartie === partieDuTour; ++etape) {
    vue.colonneClignotee = colonne;
    vue.couleurClignotement = etape % 2 ? VERT_CLIGNOTEMENT : ROUGE;
    repeindre();
    await attendre(PAUSE_CLIGNOTEMENT_MS);
  }
  vue.colonneClignotee = -1;
}

// The machine's turn: the thinking state is painted before the search; a new game chosen
// meanwhile ends this turn where it stands.
async function tourMachine() {
  if (partie.commencerTourMachine() !== REFUS.AUCUN) return;  // not its turn: a second press
  const partieDuTour = numeroPartie;
  changerEtat();
  await apresAffichage();
  if (numeroPartie !== partieDuTour) return;
  const colonne = partie.chercherCoup();
  if (colonne >= 0) await clignoter(colonne, partieDuTour);
  if (numeroPartie !== partieDuTour) return;
  partie.jouerCoupMachine();
  changerEtat();
  document.getElementById('reflexion').textContent = partie.reflexion();
}

function nouvellePartie(premier) {
  ++numeroPartie;
  vue.colonneClignotee = -1;
  vue.xJoueur = premier === 0 ? 284 : 358;
  vue.xOrdinateur = premier === 0 ? 358 : 284;
  partie.nouvellePartie(premier);
  changerEtat();
  if (premier === 1) tourMachine();
}

// Window pixels of a pointer event.
function point(e) {
  const r = toile.getBoundingClientRect();
  return { x: ((e.clientX - r.left) * LARGEUR) / r.width, y: ((e.clientY - r.top) * hauteurClient) / r.height };
}

toile.addEventListener('pointerdown', (e) => {
  const { x, y } = point(e);
  const etat = partie.etat();
  if (etat === ETAT.DONNER && geometrie.dans(geometrie.bouton, x, y)) {
    vue.boutonEnfonce = true;
    repeindre();
  } else if (etat === ETAT.DONNER) {
    const piece = geometrie.pieceSous(x, y);
    if (piece >= 0 && partie.choisirPiece(piece) === REFUS.AUCUN) {
      vue.flecheSous = piece;
      vue.flecheVisible = true;
      repeindre();
    }
  } else if (etat === ETAT.PLACER) {
    const placement = geometrie.placementSous(x, y);
    if (placement && partie.placer(placement.colonne, placement.retournee) === REFUS.AUCUN) changerEtat();
  }
});

// The button acts when released over itself, as a button does.
toile.addEventListener('pointerup', (e) => {
  if (!vue.boutonEnfonce) return;
  vue.boutonEnfonce = false;
  const { x, y } = point(e);
  repeindre();
  if (partie.etat() === ETAT.DONNER && geometrie.dans(geometrie.bouton, x, y)) tourMachine();
});
toile.addEventListener('pointerleave', () => {
  if (vue.boutonEnfonce) {
    vue.boutonEnfonce = false;
    repeindre();
  }
});

// The mail link, in the credit bar and in the about box: the link flashes red, then opens.
async function cliquerLienContact(teindre) {
  teindre(ROUGE);
  await attendre(150);
  teindre(BLEU_LIEN);
  window.open(lienContact, '_self');
}
const surLeLien = (x, y) => vue.estUnLien && geometrie.dans(vue.credits.lien, x, y);
toile.addEventListener('click', (e) => {
  const { x, y } = point(e);
  if (!surLeLien(x, y)) return;
  cliquerLienContact((couleur) => {
    vue.couleurLien = couleur;
    repeindre();
  });
});
toile.addEventListener('pointermove', (e) => {
  const { x, y } = point(e);
  toile.style.cursor = surLeLien(x, y) ? 'pointer' : '';
});

// Menus: opened by a click or a tap, closed by a choice or a click elsewhere. Opening a menu
// closes the others but the ones that hold it.
const menus = document.querySelectorAll('.menu');
function fermerMenus(garde = null) {
  for (const m of menus) if (!(garde && m.contains(garde))) m.classList.remove('ouvert');
}
for (const m of menus) {
  m.querySelector(':scope > button').addEventListener('click', (e) => {
    e.stopPropagation();
    const ouvert = m.classList.contains('ouvert');
    fermerMenus(m.parentElement);
    m.classList.toggle('ouvert', !ouvert);
  });
}
document.addEventListener('click', () => fermerMenus());
const commandes = {
  'vous-commencez': () => nouvellePartie(0),
  'machine-commence': () => nouvellePartie(1),
  'regle': () => window.open(encodeURI(REGLE), '_blank'),
  'a-propos-menu': montrerAPropos,
};
for (const [id, commande] of Object.entries(commandes)) {
  document.getElementById(id).addEventListener('click', (e) => {
    e.stopPropagation();
    fermerMenus();
    commande();
  });
}

// The about box: its lines come from the build's credits.
document.getElementById('version-programmation').textContent =
  `Programmation : ${credits.programmeur}${credits.site ? ` - ${credits.site}` : ''}`;
const lien = document.getElementById('lien-contact');
lien.textContent = `Jeu imaginé par ${credits.auteurIdee} pour ${credits.association}`;
if (lienContact) {
  lien.href = lienContact;
  lien.addEventListener('click', (e) => {
    e.preventDefault();
    cliquerLienContact((couleur) => { lien.style.color = couleur; });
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
const titre = images(window.devicePixelRatio || 1).titre;
document.getElementById('titre-a-propos').replaceWith(Object.assign(titre.image, { id: 'titre-a-propos' }));

window.addEventListener('resize', ajuster);
ajuster();
nouvellePartie(0);

// Offline play: every file of the site is kept by the service worker (the browser looks for a
// new version of it at every visit).
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');

// One read-only door for the browser tests: the record as the engine holds it.
window.zerodovez = Object.freeze({ partie, vue });
