// The window's client area on a canvas: its pictures, drawn by code at the screen's pixel ratio,
// and the painting of pool, board, chains, sentence, button and bars. Everything here is in
// the window's own pixels (459 x 490); the caller scales the canvas.
import { BLANC, ETAT, HAUTEUR, NB_COLONNES, NB_PIECES, NOIR } from './zerodovez.js';

export const LARGEUR = 459;
const HAUTEUR_CLIENT = 490;  // with the credits on one line
const S = 38;  // a stone's size: the row step of pool and board

const GRIS = 'rgb(128,128,128)';
export const VERT_CLIGNOTEMENT = 'rgb(36,220,79)';
export const ROUGE = 'rgb(255,0,0)';
const FOND = '#efefef';
const CLAIR = '#ffffff';
const SOMBRE = '#9f9f9f';
export const POLICE = '"Liberation Sans", Arial, Helvetica, sans-serif';

/** Where things stand, and which zone a point falls in. */
export const geometrie = {
  piece: (q) => ({ x: 20 + 40 * q, y: 60 }),  // top of the pool slot of piece q
  cellule: (c, r) => ({ x: 20 + 40 * c, y: 420 - r * S }),
  // The selection arrow under piece q of the pool.
  flecheSous: (q) => ({ x: 40 * q + 18 + (40 - 16) / 2, y: 4 * S + 60 }),
  bouton: { x: 158, y: 252, l: 115, h: 25 },
  puce: { x: 216, y: 248 },
  /** The pool piece under (x, y), or -1. */
  pieceSous(x, y) {
    if (x < 20 || x > 420 || y < 60 || y > 4 * S + 60) return -1;
    const c = Math.floor((x - 20) / 40);
    return c <= 9 ? c : -1;
  },
  /** The placement under (x, y): {colonne, retournee}, or null. */
  placementSous(x, y) {
    if (x < 20 || x > 420 || y < 317 || y > 4 * S + 420) return null;
    const colonne = Math.floor((x - 20) / 40);
    if (colonne > 9) return null;
    if (y >= 423) return { colonne, retournee: true };
    if (y <= 342) return { colonne, retournee: false };
    return null;
  },
  dans: (z, x, y) => x >= z.x && x < z.x + z.l && y >= z.y && y < z.y + z.h,
};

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

export function peindrePierre(g, x, y, d, noire) {
  const rx = x + d * 0.36, ry = y + d * 0.32;
  const corps = g.createRadialGradient(rx, ry, 0, rx, ry, d * 0.75);
  const arrets = noire ? [[0, 'rgb(120,124,132)'], [0.25, 'rgb(46,48,54)'], [1, 'rgb(6,6,8)']]
    : [[0, 'rgb(255,255,255)'], [0.45, 'rgb(236,234,228)'], [1, 'rgb(160,156,148)']];
  for (const [t, c] of arrets) corps.addColorStop(t, c);
  g.fillStyle = corps;
  g.strokeStyle = noire ? 'rgb(0,0,0)' : 'rgb(130,126,120)';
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

function fleche(haut, dpr) {
  return toile(16, 16, dpr, (g) => {
    const rouge = g.createLinearGradient(0, haut ? 4 : 5, 0, haut ? 11 : 12);
    rouge.addColorStop(0, 'rgb(250,40,30)');
    rouge.addColorStop(1, 'rgb(190,0,0)');
    g.fillStyle = rouge;
    // Opaque in rows 4 to 10 (up) or 5 to 11 (down), transparent above and below.
    const points = haut ? [[7, 4], [9, 4], [15, 11], [1, 11]] : [[1, 5], [15, 5], [9, 12], [7, 12]];
    g.beginPath();
    points.forEach(([x, y], k) => (k ? g.lineTo(x, y) : g.moveTo(x, y)));
    g.closePath();
    g.fill();
  });
}

function rond(dpr) {
  return toile(40, 40, dpr, (g) => {
    g.strokeStyle = 'rgb(220,0,0)';
    g.lineWidth = 2;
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

function joueur(dpr) {
  return toile(19, 23, dpr, (g) => {
    const habit = g.createLinearGradient(0, 11, 0, 23);
    habit.addColorStop(0, 'rgb(80,120,210)');
    habit.addColorStop(1, 'rgb(30,60,150)');
    g.fillStyle = habit;
    g.strokeStyle = 'rgb(20,40,90)';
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

export function titre(dpr) {
  return toile(162, 30, dpr, (g) => {
    g.font = `italic bold 25px ${POLICE}`;
    if ('letterSpacing' in g) g.letterSpacing = '0.5px';
    const largeur = g.measureText('Zerodovez').width;
    const x = (162 - largeur) / 2;
    g.fillStyle = 'rgba(0,0,0,0.35)';
    g.fillText('Zerodovez', x + 1.5, 26.5);
    const degrade = g.createLinearGradient(0, 4, 0, 26);
    degrade.addColorStop(0, 'rgb(230,40,30)');
    degrade.addColorStop(1, 'rgb(120,0,0)');
    g.fillStyle = degrade;
    g.fillText('Zerodovez', x, 25);
    g.strokeStyle = 'rgb(60,0,0)';
    g.lineWidth = 0.7;
    g.strokeText('Zerodovez', x, 25);
  });
}

/** Every picture of the window, for a screen of ratio `dpr`. */
export function images(dpr) {
  const pierre = (noire) => toile(S, S, dpr, (g) => peindrePierre(g, 0, 0, S, noire));
  return {
    noire: pierre(true), blanche: pierre(false), flecheH: fleche(true, dpr), flecheB: fleche(false, dpr),
    rond: rond(dpr), puce: puce(dpr), joueur: joueur(dpr), ordinateur: ordinateur(dpr), titre: titre(dpr),
  };
}

function poser(g, im, x, y) {
  g.drawImage(im.image, x, y, im.l, im.h);
}

// One bevel one pixel inside the box: light on top and left when raised, dark when lowered.
function biseau(g, x, y, l, h, releve) {
  const trait = (couleur, x0, y0, x1, y1) => {
    g.fillStyle = couleur;
    g.fillRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  };
  trait(releve ? CLAIR : SOMBRE, x, y, x + l - 1, y);
  trait(releve ? CLAIR : SOMBRE, x, y, x, y + h - 1);
  trait(releve ? SOMBRE : CLAIR, x, y + h - 1, x + l - 1, y + h - 1);
  trait(releve ? SOMBRE : CLAIR, x + l - 1, y, x + l - 1, y + h - 1);
}

function panneau(g, y, h, exterieurReleve, interieurReleve) {
  g.fillStyle = FOND;
  g.fillRect(0, y, LARGEUR, h);
  biseau(g, 0, y, LARGEUR, h, exterieurReleve);
  biseau(g, 1, y + 1, LARGEUR - 2, h - 2, interieurReleve);
}

function texte(g, t, x, y, { taille = 11, gras = false, italique = false, couleur = '#000', align = 'left' } = {}) {
  g.font = `${italique ? 'italic ' : ''}${gras ? 'bold ' : ''}${taille}px ${POLICE}`;
  g.fillStyle = couleur;
  g.textAlign = align;
  g.textBaseline = 'top';
  g.fillText(t, x, y);
  g.textAlign = 'left';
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

function bouton(g, libelle, enfonce) {
  const { x, y, l, h } = geometrie.bouton;
  g.fillStyle = enfonce ? '#dcdcdc' : '#f6f6f6';
  g.beginPath();
  g.roundRect(x + 0.5, y + 0.5, l - 1, h - 1, 2);
  g.fill();
  g.strokeStyle = '#a8a8a8';
  g.lineWidth = 1;
  g.stroke();
  texte(g, libelle, x + l / 2, y + 7, { align: 'center' });
}

/**
 * The credit bar as its texts need: the author's name one space after the measured credit,
 * or on a line of its own when both do not fit, the bar and the window taller by it.
 * @returns {{hauteur: number, barre: number, lien: {x: number, y: number, l: number, h: number}}}
 *   the client area's height, the bar's top, and where the author's name stands
 */
export function disposerCredits(g, credit, lien) {
  g.font = `11px ${POLICE}`;
  const finCredit = 8 + Math.round(g.measureText(`${credit} `).width);
  const l = Math.ceil(g.measureText(lien).width);
  const aLaSuite = finCredit + l <= LARGEUR - 8;
  const hauteur = HAUTEUR_CLIENT + (aLaSuite ? 0 : 13);
  const barre = hauteur - (aLaSuite ? 23 : 36);
  return { hauteur, barre, lien: { x: aLaSuite ? finCredit : 8, y: barre + (aLaSuite ? 4 : 17), l, h: 13 } };
}

/**
 * Paints the whole client area.
 * @param {CanvasRenderingContext2D} g  scaled so that one unit is one window pixel
 * @param {Object} im  the pictures (images())
 * @param {import('./zerodovez.js').Partie} partie
 * @param {Object} vue  what the window shows besides the record: icons' places, the selection
 *   arrow, the blinked column, the credit texts and their places (disposerCredits), the link's
 *   colour, the button pressed
 */
export function peindre(g, im, partie, vue) {
  const etat = partie.etat();
  g.fillStyle = FOND;
  g.fillRect(0, 0, LARGEUR, vue.credits.hauteur);

  // Pool: a played piece leaves its slot empty.
  for (let q = 0; q < NB_PIECES; ++q) {
    if (!partie.disponible(q)) continue;
    const motif = partie.motif(q);
    const { x, y } = geometrie.piece(q);
    for (let k = 0; k < HAUTEUR; ++k) poser(g, motif[k] === 'N' ? im.noire : im.blanche, x, y + k * S);
  }
  // Board: outlines of empty cells, and both arrows of every empty column while placing.
  for (let i = 0; i < NB_COLONNES * HAUTEUR; ++i) {
    const c = Math.floor(i / 4), r = i % 4;
    const { x, y } = geometrie.cellule(c, r);
    const cellule = partie.case_(i);
    if (cellule === '.') {
      g.strokeStyle = GRIS;
      g.lineWidth = 2;
      ellipse(g, x + 1, y + 1, S - 2, S - 2);
      g.stroke();
      if (etat === ETAT.PLACER && r === 0) poser(g, im.flecheH, 40 * c + 30, 430);
      if (etat === ETAT.PLACER && r === 3) poser(g, im.flecheB, 40 * c + 30, 430 - 3 * S);
    } else {
      poser(g, cellule === 'B' ? im.blanche : im.noire, x, y);
    }
  }
  if (vue.colonneClignotee >= 0) contours(g, vue.colonneClignotee, vue.couleurClignotement);
  // Rings around both largest chains.
  const chaines = [partie.chaine(BLANC), partie.chaine(NOIR)];
  for (const chaine of chaines)
    for (const i of chaine.cellules) poser(g, im.rond, 40 * Math.floor(i / 4) + 19, 419 - (i % 4) * S);

  texte(g, partie.phrase(), 16 + 409 / 2, 234, { align: 'center' });
  if (etat === ETAT.DONNER) bouton(g, 'Donner la pièce', vue.boutonEnfonce);
  if (etat === ETAT.REFLEXION) poser(g, im.puce, geometrie.puce.x, geometrie.puce.y);
  if (vue.flecheVisible) {
    const { x, y } = geometrie.flecheSous(vue.flecheSous);
    poser(g, im.flecheH, x, y);
  }

  // Top bar: title, the two players' icons, both scores on their stones.
  panneau(g, 0, 41, false, true);
  poser(g, im.titre, 8, 6);
  g.fillStyle = SOMBRE;
  g.fillRect(348, 6, 1, 26);
  g.fillStyle = CLAIR;
  g.fillRect(349, 6, 1, 26);
  poser(g, im.joueur, vue.xJoueur, 7);
  poser(g, im.ordinateur, vue.xOrdinateur, 7);
  poser(g, im.blanche, 303, 1);
  poser(g, im.noire, 380, 1);
  const score = { taille: 24, gras: true, italique: true, align: 'center' };
  texte(g, String(chaines[BLANC].taille), 302 + 39 / 2, 8, { ...score, couleur: '#000' });
  texte(g, String(chaines[NOIR].taille), 379 + 40 / 2, 8, { ...score, couleur: '#fff' });

  // Credit bar, the link right after its text.
  const { hauteur, barre, lien } = vue.credits;
  panneau(g, barre, hauteur - barre, true, false);
  texte(g, vue.credit, 8, barre + 4);
  texte(g, vue.lien, lien.x, lien.y, { couleur: vue.couleurLien });
  if (vue.estUnLien) {
    g.fillStyle = vue.couleurLien;
    g.fillRect(lien.x, lien.y + 12, lien.l, 1);
  }
}
