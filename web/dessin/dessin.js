// The window's client area on a canvas: its pictures, drawn by code at the screen's pixel ratio,
// and the painting of its parts: pool, board, the middle (sentence, button, thinking icon), the
// top bar and the credit bar. Each part paints in its own units, placed by the layout
// (disposition.js): at desktop sizes every part in the window's pixels, at one scale.
import { BLANC, ETAT, GEOMETRIE as G, HAUTEUR, MOTIFS, NB_COLONNES, NB_PIECES, NOIR } from '../moteur/constantes.js';
import { LIBELLE_BOUTON, POLICE, geometrie } from './geometrie.js';
import { analyseDe, peindreMarquesPlateau, peindreMarquesReserve } from './marques.js';

const S = G.PIERRE;

export const VERT_CLIGNOTEMENT = 'rgb(36,220,79)';
export const ROUGE = 'rgb(255,0,0)';

/**
 * Every colour of the canvas, one table per look. The light look is the desktop window's own;
 * the dark one keeps each mark's meaning and is read against its dark grey (its text at least
 * 4.5:1, its stones' edges, rings, arrows and marks at least 3:1). The blink's green and red are
 * the same in both.
 */
export const TEINTES = Object.freeze({
  clair: {
    fond: '#efefef', biseauClair: '#ffffff', biseauSombre: '#9f9f9f', texte: '#000', numeros: '#333',
    contourVide: 'rgb(128,128,128)', focus: 'rgb(0,84,200)', conseil: 'rgb(0,150,60)', dernier: 'rgb(235,130,0)',
    lien: 'rgb(0,0,255)', bouton: '#f6f6f6', boutonEnfonce: '#dcdcdc', bordBouton: '#a8a8a8',
    fleche: ['rgb(250,40,30)', 'rgb(190,0,0)'], rond: 'rgb(220,0,0)', rondPerdant: 'rgb(120,120,130)',
    pierreBlanche: { arrets: [[0, 'rgb(255,255,255)'], [0.45, 'rgb(236,234,228)'], [1, 'rgb(160,156,148)']], bord: 'rgb(130,126,120)' },
    pierreNoire: { arrets: [[0, 'rgb(120,124,132)'], [0.25, 'rgb(46,48,54)'], [1, 'rgb(6,6,8)']], bord: 'rgb(0,0,0)' },
    habit: ['rgb(80,120,210)', 'rgb(30,60,150)'], bordHabit: 'rgb(20,40,90)',
    titre: { ombre: 'rgba(0,0,0,0.35)', degrade: ['rgb(230,40,30)', 'rgb(120,0,0)'], trait: 'rgb(60,0,0)' },
  },
  sombre: {
    fond: '#2b2b2e', biseauClair: '#4a4a50', biseauSombre: '#141416', texte: '#e6e6e6', numeros: '#c8c8c8',
    contourVide: 'rgb(138,138,146)', focus: 'rgb(90,160,255)', conseil: 'rgb(60,200,110)', dernier: 'rgb(235,130,0)',
    lien: 'rgb(140,170,255)', bouton: '#3c3c42', boutonEnfonce: '#55555c', bordBouton: '#8a8a92',
    fleche: ['rgb(255,120,105)', 'rgb(235,60,50)'], rond: 'rgb(255,80,80)', rondPerdant: 'rgb(150,150,160)',
    pierreBlanche: { arrets: [[0, 'rgb(255,255,255)'], [0.45, 'rgb(236,234,228)'], [1, 'rgb(160,156,148)']], bord: 'rgb(130,126,120)' },
    // A black stone on the dark ground is told by its light edge.
    pierreNoire: { arrets: [[0, 'rgb(120,124,132)'], [0.25, 'rgb(46,48,54)'], [1, 'rgb(6,6,8)']], bord: 'rgb(175,175,185)' },
    habit: ['rgb(120,160,240)', 'rgb(70,105,200)'], bordHabit: 'rgb(175,200,255)',
    titre: { ombre: 'rgba(0,0,0,0.6)', degrade: ['rgb(255,125,105)', 'rgb(235,70,55)'], trait: 'rgb(120,20,10)' },
  },
});
// A transparent picture of logical size w x h at ratio `dpr`, drawn by `peindre`.
function toile(w, h, dpr, peindre) {
  const c = document.createElement('canvas');
  c.width = Math.round(w * dpr);
  c.height = Math.round(h * dpr);
  const g = c.getContext('2d');
  g.scale(dpr, dpr);
  peindre(g);
  return { image: c, l: w, h };
}

function ellipse(g, x, y, l, h) {
  g.beginPath();
  g.ellipse(x + l / 2, y + h / 2, l / 2, h / 2, 0, 0, 2 * Math.PI);
}

export function peindrePierre(g, x, y, d, noire, teinte = TEINTES.clair) {
  const rx = x + d * 0.36, ry = y + d * 0.32;
  const corps = g.createRadialGradient(rx, ry, 0, rx, ry, d * 0.75);
  const { arrets, bord } = noire ? teinte.pierreNoire : teinte.pierreBlanche;
  for (const [t, c] of arrets) corps.addColorStop(t, c);
  g.fillStyle = corps;
  g.strokeStyle = bord;
  g.lineWidth = 0.8;
  ellipse(g, x + 0.6, y + 0.6, d - 1.2, d - 1.2);
  g.fill();
  g.stroke();
  // The polished gleam.
  const eclat = g.createRadialGradient(rx, ry, 0, rx, ry, d * 0.18);
  eclat.addColorStop(0, `rgba(255,255,255,${noire ? 150 / 255 : 220 / 255})`);
  eclat.addColorStop(1, 'rgba(255,255,255,0)');
  g.fillStyle = eclat;
  g.beginPath();
  g.ellipse(rx, ry, d * 0.18, d * 0.14, 0, 0, 2 * Math.PI);
  g.fill();
}

function fleche(haut, dpr, teinte) {
  return toile(16, 16, dpr, (g) => {
    const rouge = g.createLinearGradient(0, haut ? 4 : 5, 0, haut ? 11 : 12);
    rouge.addColorStop(0, teinte.fleche[0]);
    rouge.addColorStop(1, teinte.fleche[1]);
    g.fillStyle = rouge;
    // Opaque in rows 4 to 10 (up) or 5 to 11 (down), transparent above and below.
    const points = haut ? [[7, 4], [9, 4], [15, 11], [1, 11]] : [[1, 5], [15, 5], [9, 12], [7, 12]];
    g.beginPath();
    points.forEach(([x, y], k) => (k ? g.lineTo(x, y) : g.moveTo(x, y)));
    g.closePath();
    g.fill();
  });
}

// The ring of a largest chain: red; at the end, the losing chain's grey and dashed.
function rond(dpr, teinte, perdant = false) {
  return toile(40, 40, dpr, (g) => {
    g.strokeStyle = perdant ? teinte.rondPerdant : teinte.rond;
    g.lineWidth = 2;
    if (perdant) g.setLineDash([5, 4]);
    ellipse(g, 1, 1, 38, 38);
    g.stroke();
  });
}

function puce(dpr) {
  return toile(32, 32, dpr, (g) => {
    g.strokeStyle = 'rgb(170,170,160)';
    g.lineWidth = 1.5;
    g.beginPath();
    for (let k = 0; k < 5; ++k) {
      const t = 8.5 + k * 3.75;
      g.moveTo(t, 2); g.lineTo(t, 30);
      g.moveTo(2, t); g.lineTo(30, t);
    }
    g.stroke();
    const boitier = g.createLinearGradient(0, 6, 0, 26);
    boitier.addColorStop(0, 'rgb(70,72,80)');
    boitier.addColorStop(1, 'rgb(20,20,26)');
    g.fillStyle = boitier;
    g.strokeStyle = 'rgb(0,0,0)';
    g.lineWidth = 1;
    g.beginPath();
    g.roundRect(6, 6, 20, 20, 2);
    g.fill();
    g.stroke();
    g.strokeStyle = 'rgb(200,170,60)';
    g.strokeRect(11, 11, 10, 10);
  });
}

function joueur(dpr, teinte) {
  return toile(19, 23, dpr, (g) => {
    const habit = g.createLinearGradient(0, 11, 0, 23);
    habit.addColorStop(0, teinte.habit[0]);
    habit.addColorStop(1, teinte.habit[1]);
    g.fillStyle = habit;
    g.strokeStyle = teinte.bordHabit;
    g.lineWidth = 1;
    g.beginPath();
    g.moveTo(1, 22.5);
    g.bezierCurveTo(1, 13, 18, 13, 18, 22.5);
    g.closePath();
    g.fill();
    g.stroke();
    g.fillStyle = 'rgb(245,205,165)';
    g.strokeStyle = 'rgb(150,100,60)';
    ellipse(g, 5, 1, 9, 10);
    g.fill();
    g.stroke();
  });
}

function ordinateur(dpr) {
  return toile(20, 23, dpr, (g) => {
    g.strokeStyle = 'rgb(40,40,48)';
    g.lineWidth = 1;
    const boite = (x, y, l, h, rayon, fond) => {
      g.fillStyle = fond;
      g.beginPath();
      g.roundRect(x, y, l, h, rayon);
      g.fill();
      g.stroke();
    };
    boite(0.5, 1.5, 19, 14, 1.5, 'rgb(200,200,196)');
    const ecran = g.createLinearGradient(0, 3, 0, 13);
    ecran.addColorStop(0, 'rgb(70,150,220)');
    ecran.addColorStop(1, 'rgb(20,60,130)');
    boite(2.5, 3.5, 15, 10, 0, ecran);
    boite(8, 15.5, 4, 3, 0, 'rgb(170,170,166)');
    boite(3, 18.5, 14, 4, 1, 'rgb(170,170,166)');
  });
}

export function titre(dpr, teinte = TEINTES.clair) {
  const { ombre, degrade: [haut, bas], trait } = teinte.titre;
  return toile(162, 30, dpr, (g) => {
    g.font = `italic bold 25px ${POLICE}`;
    if ('letterSpacing' in g) g.letterSpacing = '0.5px';
    const largeur = g.measureText('Zerodovez').width;
    const x = (162 - largeur) / 2;
    g.fillStyle = ombre;
    g.fillText('Zerodovez', x + 1.5, 26.5);
    const degrade = g.createLinearGradient(0, 4, 0, 26);
    degrade.addColorStop(0, haut);
    degrade.addColorStop(1, bas);
    g.fillStyle = degrade;
    g.fillText('Zerodovez', x, 25);
    g.strokeStyle = trait;
    g.lineWidth = 0.7;
    g.strokeText('Zerodovez', x, 25);
  });
}

/** Every picture of the window, for a screen of ratio `dpr`, in a look (TEINTES), which they carry. */
export function images(dpr, teinte = TEINTES.clair) {
  const pierre = (noire) => toile(S, S, dpr, (g) => peindrePierre(g, 0, 0, S, noire, teinte));
  return {
    teinte,
    noire: pierre(true), blanche: pierre(false), flecheH: fleche(true, dpr, teinte), flecheB: fleche(false, dpr, teinte),
    rond: rond(dpr, teinte), rondPerdant: rond(dpr, teinte, true), puce: puce(dpr), joueur: joueur(dpr, teinte),
    ordinateur: ordinateur(dpr), titre: titre(dpr, teinte),
  };
}

function poser(g, im, x, y) {
  g.drawImage(im.image, x, y, im.l, im.h);
}

// One bevel one pixel inside the box: light on top and left when raised, dark when lowered.
function biseau(g, t, x, y, l, h, releve) {
  const trait = (couleur, x0, y0, x1, y1) => {
    g.fillStyle = couleur;
    g.fillRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  };
  const [haut, bas] = releve ? [t.biseauClair, t.biseauSombre] : [t.biseauSombre, t.biseauClair];
  trait(haut, x, y, x + l - 1, y);
  trait(haut, x, y, x, y + h - 1);
  trait(bas, x, y + h - 1, x + l - 1, y + h - 1);
  trait(bas, x + l - 1, y, x + l - 1, y + h - 1);
}

function panneau(g, t, y, l, h, exterieurReleve, interieurReleve) {
  g.fillStyle = t.fond;
  g.fillRect(0, y, l, h);
  biseau(g, t, 0, y, l, h, exterieurReleve);
  biseau(g, t, 1, y + 1, l - 2, h - 2, interieurReleve);
}

const police = ({ taille = 11, gras = false, italique = false }) =>
  `${italique ? 'italic ' : ''}${gras ? 'bold ' : ''}${taille}px ${POLICE}`;

function texte(g, t, x, y, { couleur, align = 'left', ...style }) {
  g.font = police(style);
  g.fillStyle = couleur;
  g.textAlign = align;
  g.textBaseline = 'top';
  g.fillText(t, x, y);
  g.textAlign = 'left';
}

/** The lines of `t` in the font of `g`, each at most `largeur` wide (a word longer stays whole). */
export function couper(g, t, largeur) {
  const lignes = [];
  for (const mot of t.split(' ')) {
    const suite = lignes.length ? `${lignes.at(-1)} ${mot}` : mot;
    if (lignes.length && g.measureText(suite).width <= largeur) lignes[lignes.length - 1] = suite;
    else lignes.push(mot);
  }
  return lignes;
}

function contours(g, colonne, couleur) {
  g.strokeStyle = couleur;
  g.lineWidth = 2;
  for (let r = 0; r < HAUTEUR; ++r) {
    const { x, y } = geometrie.cellule(colonne, r);
    ellipse(g, x + 1, y + 1, S - 2, S - 2);
    g.stroke();
  }
}

// The keyboard's place in pool or board, drawn around its whole target (in green: the hint's).
function focus(g, { x, y, l, h }, couleur) {
  g.strokeStyle = couleur;
  g.lineWidth = 2;
  g.setLineDash([4, 2]);
  g.strokeRect(x + 1, y - 1, l - 2, h + 2);
  g.setLineDash([]);
}

/**
 * The credit bar as its texts need, in its own units (its top at 0): the credit cut into lines
 * as wide as the bar allows, the author's name one space after it, or on a line of its own when
 * both do not fit; the bar as tall as its lines.
 * @returns {{hauteur: number, taille: number, lignes: {texte: string, y: number}[],
 *   lien: {x: number, y: number, l: number, h: number}}}
 */
export function disposerCredits(g, credit, lien, largeur, taille) {
  g.font = police({ taille });
  const interligne = Math.round((taille * 13) / 11);
  const lignes = couper(g, credit, largeur - 16).map((t, i) => ({ texte: t, y: 4 + i * interligne }));
  const derniere = lignes.at(-1);
  const finCredit = 8 + Math.round(g.measureText(`${derniere.texte} `).width);
  const l = Math.ceil(g.measureText(lien).width);
  const aLaSuite = finCredit + l <= largeur - 8;
  const y = derniere.y + (aLaSuite ? 0 : interligne);
  return { hauteur: y + interligne + 6, taille, lignes, lien: { x: aLaSuite ? finCredit : 8, y, l, h: interligne } };
}

// The numbers the hint and the review name: each piece's (0 to 9) in its arrow's row, right of
// the arrow; each column's (1 to 10) under the board.
function numeros(g, t, y, premier, dx) {
  for (let i = 0; i < NB_PIECES; ++i)
    texte(g, String(i + premier), G.GAUCHE + G.PAS * i + dx, y, { align: 'center', taille: 11, couleur: t.numeros });
}

function peindreReserve(g, im, jeu, vue, avecNumeros) {
  const t = im.teinte;
  if (avecNumeros) numeros(g, t, G.HAUT_FLECHE_SOUS + 2, 0, G.DECALAGE_FLECHE + G.FLECHE + 7);
  // A played piece leaves its slot empty.
  for (let q = 0; q < NB_PIECES; ++q) {
    if (!jeu.disponibles[q]) continue;
    const { x, y } = geometrie.piece(q);
    for (let k = 0; k < HAUTEUR; ++k) poser(g, MOTIFS[q][k] === 'N' ? im.noire : im.blanche, x, y + k * S);
  }
  // The piece "Donner la pièce" would give shows its arrow before it is chosen, unlike the
  // window's, which shows it once chosen.
  const donnable = jeu.etat === ETAT.DONNER && jeu.pieceChoisie >= 0 && !vue.inactif;
  if (vue.flecheVisible || donnable) {
    const { x, y } = geometrie.flecheSous(vue.flecheVisible ? vue.flecheSous : jeu.pieceChoisie);
    poser(g, im.flecheH, x, y);
  }
  if (vue.focus?.grille === 'reserve') focus(g, geometrie.zonePiece(vue.focus.index), t.focus);
  if (vue.conseil?.donnee >= 0) focus(g, geometrie.zonePiece(vue.conseil.donnee), t.conseil);
  peindreMarquesReserve(g, analyseDe(vue, jeu));
}

// The piece to place drawn faded and smaller, where the pointer, the keyboard or a finger held
// shows, as it would stand there: as written, its first cell at the bottom; upside down, at the
// top. Nothing while another decides.
const TAILLE_APERCU = 0.6;
function apercu(g, im, jeu, vue) {
  const a = vue.apercu;
  if (!a || vue.inactif || jeu.etat !== ETAT.PLACER || jeu.pieceAPlacer < 0 || jeu.cases[HAUTEUR * a.colonne] !== '.') return;
  const motif = MOTIFS[jeu.pieceAPlacer];
  const d = S * TAILLE_APERCU;
  g.globalAlpha = 0.5;
  for (let r = 0; r < HAUTEUR; ++r) {
    const { x, y } = geometrie.cellule(a.colonne, r);
    const image = motif[a.retournee ? HAUTEUR - 1 - r : r] === 'N' ? im.noire : im.blanche;
    g.drawImage(image.image, x + (S - d) / 2, y + (S - d) / 2, d, d);
  }
  g.globalAlpha = 1;
}

// The hint's column, framed, with a ring about the arrow that places its way up; the machine's
// latest column, once its blink is over and while it does not think, underlined.
function marques(g, t, jeu, vue) {
  const c = vue.conseil?.colonne ?? -1;
  if (c >= 0) {
    focus(g, geometrie.zoneColonne(c), t.conseil);
    const { x, y } = geometrie.cellule(c, vue.conseil.retournee ? 0 : HAUTEUR - 1);
    g.lineWidth = 3;
    ellipse(g, x + 3, y + 3, S - 6, S - 6);
    g.stroke();
  }
  const derniere = jeu.derniereColonneMachine;
  if (derniere >= 0 && vue.colonneClignotee < 0 && jeu.etat !== ETAT.REFLEXION) {
    const { x, y } = geometrie.cellule(derniere, 0);
    g.fillStyle = t.dernier;
    g.fillRect(x + 6, y + S + 1, S - 12, 3);
  }
}

function peindrePlateau(g, im, jeu, vue, avecNumeros) {
  const t = im.teinte;
  if (avecNumeros) numeros(g, t, G.BAS_PLATEAU + S + 3, 1, G.PAS / 2);
  // Outlines of empty cells, and both arrows of every empty column while placing.
  for (let i = 0; i < NB_COLONNES * HAUTEUR; ++i) {
    const c = Math.floor(i / HAUTEUR), r = i % HAUTEUR;
    const { x, y } = geometrie.cellule(c, r);
    const cellule = jeu.cases[i];
    if (cellule === '.') {
      g.strokeStyle = t.contourVide;
      g.lineWidth = 2;
      ellipse(g, x + 1, y + 1, S - 2, S - 2);
      g.stroke();
      if (jeu.etat === ETAT.PLACER && r === 0) poser(g, im.flecheH, x + G.DECALAGE_FLECHE, y + G.DECALAGE_FLECHE);
      if (jeu.etat === ETAT.PLACER && r === HAUTEUR - 1) poser(g, im.flecheB, x + G.DECALAGE_FLECHE, y + G.DECALAGE_FLECHE);
    } else {
      poser(g, cellule === 'B' ? im.blanche : im.noire, x, y);
    }
  }
  if (vue.colonneClignotee >= 0) contours(g, vue.colonneClignotee, vue.couleurClignotement);
  apercu(g, im, jeu, vue);
  marques(g, t, jeu, vue);
  peindreMarquesPlateau(g, analyseDe(vue, jeu));
  // Rings around both largest chains, one pixel beyond their stones; at the end, the loser's apart.
  const [blanche, noire] = jeu.chaines;
  const perdante = jeu.etat !== ETAT.FIN || blanche.taille === noire.taille ? null : blanche.taille < noire.taille ? blanche : noire;
  for (const chaine of jeu.chaines)
    for (const i of chaine.cellules) {
      const { x, y } = geometrie.cellule(Math.floor(i / HAUTEUR), i % HAUTEUR);
      poser(g, chaine === perdante ? im.rondPerdant : im.rond, x - 1, y - 1);
    }
  if (vue.focus?.grille === 'plateau') focus(g, geometrie.zoneColonne(vue.focus.index), t.focus);
}

function bouton(g, t, libelle, enfonce, { x, y, l, h }, taille) {
  g.fillStyle = enfonce ? t.boutonEnfonce : t.bouton;
  g.beginPath();
  g.roundRect(x + 0.5, y + 0.5, l - 1, h - 1, 2);
  g.fill();
  g.strokeStyle = t.bordBouton;
  g.lineWidth = 1;
  g.stroke();
  texte(g, libelle, x + l / 2, y + (h - taille) / 2, { align: 'center', taille, couleur: t.texte });
}

/**
 * The sentence as shown: where the layout draws no arrows under the board (phones, tablets, small
 * windows), it says what to touch instead.
 */
export const phraseMontree = (jeu, compact) => (compact ? jeu.phraseSansFleches : jeu.phrase);

/** How long the machine has been thinking, and what it last reported. */
export const texteAttente = ({ secondes, avancement }) => `${secondes} s${avancement?.texte ? ` – ${avancement.texte}` : ''}`;

// The sentence, the give button, and while the machine thinks its icon, with how long it has
// been thinking and what it reports once that passes a second.
function peindreMilieu(g, im, jeu, vue, m) {
  const t = im.teinte;
  const { x, y, largeur, taille, interligne, lignesMax } = m.phrase;
  g.font = police({ taille });
  couper(g, phraseMontree(jeu, m.compact), largeur).slice(0, lignesMax)
    .forEach((ligne, i) => texte(g, ligne, x, y + i * interligne, { align: 'center', taille, couleur: t.texte }));
  if (jeu.etat === ETAT.DONNER && !vue.inactif) bouton(g, t, LIBELLE_BOUTON, vue.boutonEnfonce, m.bouton, m.tailleBouton);
  if (jeu.etat !== ETAT.REFLEXION) return;
  poser(g, im.puce, m.puce.x, m.puce.y);
  if (!vue.attente) return;
  texte(g, texteAttente(vue.attente), m.attente.x, m.attente.y, { taille: m.tailleBouton, couleur: t.texte });
  const fraction = vue.attente.avancement?.fraction;
  if (fraction === undefined) return;
  const l = 60, h = 4, yBarre = m.attente.y + m.tailleBouton + 3;
  g.fillStyle = t.biseauSombre;
  g.fillRect(m.attente.x, yBarre, l, h);
  g.fillStyle = t.focus;
  g.fillRect(m.attente.x, yBarre, l * Math.min(1, Math.max(0, fraction)), h);
}

/** One score on its stone: black text on the white stone, white on the black one. */
export function peindreCompteur(g, im, valeur, couleur) {
  const blanc = couleur === BLANC;
  poser(g, blanc ? im.blanche : im.noire, blanc ? 303 : 380, 1);
  texte(g, String(valeur), blanc ? 302 + 39 / 2 : 379 + 40 / 2, 8,
    { taille: 24, gras: true, italique: true, align: 'center', couleur: blanc ? '#000' : '#fff' });
}

// Title, the two players' icons, both scores on their stones.
function peindreHaut(g, im, jeu, vue, largeur) {
  const t = im.teinte;
  panneau(g, t, 0, largeur, 41, false, true);
  poser(g, im.titre, 8, 6);
  g.fillStyle = t.biseauSombre;
  g.fillRect(348, 6, 1, 26);
  g.fillStyle = t.biseauClair;
  g.fillRect(349, 6, 1, 26);
  poser(g, im.joueur, vue.xJoueur, 7);
  poser(g, vue.sansMachine ? im.joueur : im.ordinateur, vue.xOrdinateur, 7);
  peindreCompteur(g, im, jeu.chaines[BLANC].taille, BLANC);
  peindreCompteur(g, im, jeu.chaines[NOIR].taille, NOIR);
}

// The credit bar, the link right after its text: in the look's link colour, or the colour the
// page flashes it in (vue.couleurLien); as plain text when it is no link.
function peindreCredits(g, t, vue, { src, barre }) {
  const { hauteur, taille, lignes, lien } = barre;
  panneau(g, t, 0, src.l, hauteur, true, false);
  for (const ligne of lignes) texte(g, ligne.texte, 8, ligne.y, { taille, couleur: t.texte });
  const couleur = !vue.estUnLien ? t.texte : vue.couleurLien ?? t.lien;
  texte(g, vue.lien, lien.x, lien.y, { couleur, taille });
  if (vue.estUnLien) {
    g.fillStyle = couleur;
    g.fillRect(lien.x, lien.y + taille + 1, lien.l, 1);
  }
}

// Paints in a part's own units, wherever the layout puts it.
function dans(g, dpr, { x, y, k, src }, peindrePartie) {
  g.setTransform(dpr * k, 0, 0, dpr * k, dpr * (x - k * src.x), dpr * (y - k * src.y));
  peindrePartie();
}

/**
 * Paints the whole canvas.
 * @param {CanvasRenderingContext2D} g
 * @param {Object} im  the pictures (images()), with their look's colours
 * @param {import('../moteur/zerodovez.js').Instantane} jeu  the game as the engine last answered
 * @param {Object} vue  what the window shows besides the game: icons' places, the selection
 *   arrow, the blinked column, the keyboard's place, the wait, the credit texts, the link's
 *   colour, the button pressed
 * @param {Object} d  the layout (disposition.js)
 * @param {number} dpr  device pixels per CSS pixel
 */
export function peindre(g, im, jeu, vue, d, dpr) {
  g.setTransform(dpr, 0, 0, dpr, 0, 0);
  g.fillStyle = im.teinte.fond;
  g.fillRect(0, 0, d.largeur, d.hauteur);
  dans(g, dpr, d.reserve, () => peindreReserve(g, im, jeu, vue, d.numeros));
  dans(g, dpr, d.plateau, () => peindrePlateau(g, im, jeu, vue, d.numeros));
  dans(g, dpr, d.milieu, () => peindreMilieu(g, im, jeu, vue, { ...d.milieu, compact: d.compact }));
  dans(g, dpr, d.haut, () => peindreHaut(g, im, jeu, vue, d.haut.src.l));
  dans(g, dpr, d.credits, () => peindreCredits(g, im.teinte, vue, d.credits));
}
