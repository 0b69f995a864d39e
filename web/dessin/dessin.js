// The window's client area on a canvas: its pictures, painted at the screen's pixel ratio from
// their shapes (IMAGES, which the window paints with Qt from the same data), and the painting of
// its parts: pool, board, the middle (sentence, button, thinking icon), the top bar and the
// credit bar. Each part paints in its own units, placed by the layout (disposition.js): at
// desktop sizes every part in the window's pixels, at one scale.
import { BLANC, ETAT, GEOMETRIE as G, HAUTEUR, IMAGES, MOTIFS, NB_COLONNES, NB_PIECES, NOIR, TEINTES } from '../moteur/constantes.js';
import { LIBELLE_BOUTON, POLICE, geometrie } from './geometrie.js';
import { analyseDe, peindreMarquesPlateau, peindreMarquesReserve } from './marques.js';
import { t as tt } from '../langue/langue.js';

const S = G.PIERRE;

function ellipse(g, x, y, l, h) {
  g.beginPath();
  g.ellipse(x + l / 2, y + h / 2, l / 2, h / 2, 0, 0, 2 * Math.PI);
}

const police = ({ taille = G.TAILLE_POLICE, gras = false, italique = false }) =>
  `${italique ? 'italic ' : ''}${gras ? 'bold ' : ''}${taille}px ${POLICE}`;

// A shape's outline, as the path to fill and to stroke.
function tracer(g, { genre, x, y, l, h, rayon, points }) {
  if (genre === 'ellipse') return ellipse(g, x, y, l, h);
  g.beginPath();
  if (genre === 'rectangle') g.roundRect(x, y, l, h, rayon);
  else if (genre === 'segments') {
    for (let i = 0; i + 1 < points.length; i += 2) {
      g.moveTo(...points[i]);
      g.lineTo(...points[i + 1]);
    }
  } else {
    g.moveTo(...points[0]);
    if (genre === 'polygone') for (const p of points.slice(1)) g.lineTo(...p);
    else for (let i = 1; i + 2 < points.length; i += 3) g.bezierCurveTo(...points[i], ...points[i + 1], ...points[i + 2]);
    g.closePath();
  }
}

// A fill's colour or gradient.
function teinture(g, { genre, couleur, de, a, rayon, arrets }) {
  if (genre === 'uni') return couleur;
  const degrade = genre === 'lineaire' ? g.createLinearGradient(...de, ...a) : g.createRadialGradient(...de, 0, ...de, rayon);
  for (const [t, c] of arrets) degrade.addColorStop(t, c);
  return degrade;
}

// The text centred across `largeur` by its advance (the window centres its ink), over its shadow.
function ecrire(g, { y, texte: t, remplissage, trait }, largeur) {
  g.font = police(t);
  if ('letterSpacing' in g) g.letterSpacing = `${t.espacement}px`;
  const x = (largeur - g.measureText(t.mots).width) / 2;
  g.fillStyle = t.ombre;
  g.fillText(t.mots, x + t.decalage[0], y + t.decalage[1]);
  g.fillStyle = teinture(g, remplissage);
  g.fillText(t.mots, x, y);
  if (trait) g.strokeText(t.mots, x, y);
}

// One shape, filled then outlined; a picture `largeur` wide centres its text.
function peindreForme(g, forme, largeur) {
  const { remplissage, trait } = forme;
  if (trait) {
    g.strokeStyle = trait.couleur;
    g.lineWidth = trait.largeur;
    g.setLineDash(trait.tirets);
  }
  if (forme.genre === 'texte') return ecrire(g, forme, largeur);
  tracer(g, forme);
  if (remplissage) {
    g.fillStyle = teinture(g, remplissage);
    g.fill();
  }
  if (trait) g.stroke();
}

/** A picture of IMAGES, transparent, for a screen of ratio `dpr`: its canvas and its logical size. */
export function dessiner({ l, h, formes }, dpr) {
  const c = document.createElement('canvas');
  c.width = Math.round(l * dpr);
  c.height = Math.round(h * dpr);
  const g = c.getContext('2d');
  g.scale(dpr, dpr);
  for (const forme of formes) peindreForme(g, forme, l);
  return { image: c, l, h };
}

/** Every picture of the window, for a screen of ratio `dpr`, in a look ('clair' or 'sombre'), whose colours they carry. */
export function images(dpr, teinte = 'clair') {
  const dessins = Object.entries(IMAGES[teinte]).map(([nom, dessin]) => [nom, dessiner(dessin, dpr)]);
  return { teinte: TEINTES[teinte], ...Object.fromEntries(dessins) };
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
  const marge = G.MARGE_CREDITS;
  g.font = police({ taille });
  const interligne = Math.round((taille * G.HAUTEUR_LIGNE) / G.TAILLE_POLICE);
  const lignes = couper(g, credit, largeur - 2 * marge).map((t, i) => ({ texte: t, y: G.HAUT_CREDITS + i * interligne }));
  const derniere = lignes.at(-1);
  const finCredit = marge + Math.round(g.measureText(`${derniere.texte} `).width);
  const l = Math.ceil(g.measureText(lien).width);
  const aLaSuite = finCredit + l <= largeur - marge;
  const y = derniere.y + (aLaSuite ? 0 : interligne);
  return { hauteur: y + interligne + G.BAS_CREDITS, taille, lignes, lien: { x: aLaSuite ? finCredit : marge, y, l, h: interligne } };
}

// The numbers the hints and the machine's sentences name, each centred on its piece or column:
// the pieces' (0 to 9) over the pool, in the gap under the top bar; the columns' (1 to 10) under
// the board.
export const HAUT_NUMEROS_PIECES = G.HAUT_RESERVE - 11;  // a line of 11 px ending where the stones begin
export const HAUT_NUMEROS_COLONNES = G.BAS_PLATEAU + S + 3;
function numeros(g, t, y, premier) {
  for (let i = 0; i < NB_PIECES; ++i)
    texte(g, String(i + premier), G.GAUCHE + G.PAS * i + S / 2, y, { align: 'center', couleur: t.numeros });
}

function peindreReserve(g, im, jeu, vue, avecNumeros) {
  const t = im.teinte;
  if (avecNumeros) numeros(g, t, HAUT_NUMEROS_PIECES, 0);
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

// The piece to place drawn faded, where the pointer, the keyboard or a finger shows, as it would
// stand there: as written, its first cell at the bottom; upside down, at the top. Smaller under
// a pointer passing by; whole, in a frame, once a first tap chose it and waits for the second
// (vue.apercu.aConfirmer). Nothing while another decides.
const TAILLE_APERCU = 0.6;
function apercu(g, im, jeu, vue) {
  const a = vue.apercu;
  if (!a || vue.inactif || jeu.etat !== ETAT.PLACER || jeu.pieceAPlacer < 0 || jeu.cases[HAUTEUR * a.colonne] !== '.') return;
  const motif = MOTIFS[jeu.pieceAPlacer];
  const d = S * (a.aConfirmer ? 1 : TAILLE_APERCU);
  g.globalAlpha = a.aConfirmer ? 0.7 : 0.5;
  for (let r = 0; r < HAUTEUR; ++r) {
    const { x, y } = geometrie.cellule(a.colonne, r);
    const image = motif[a.retournee ? HAUTEUR - 1 - r : r] === 'N' ? im.noire : im.blanche;
    g.drawImage(image.image, x + (S - d) / 2, y + (S - d) / 2, d, d);
  }
  g.globalAlpha = 1;
  if (a.aConfirmer) focus(g, geometrie.zoneColonne(a.colonne), im.teinte.focus);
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
  if (avecNumeros) numeros(g, t, HAUT_NUMEROS_COLONNES, 1);
  // Outlines of empty cells, and both arrows of every empty column while placing (but on a board
  // only watched).
  for (let i = 0; i < NB_COLONNES * HAUTEUR; ++i) {
    const c = Math.floor(i / HAUTEUR), r = i % HAUTEUR;
    const { x, y } = geometrie.cellule(c, r);
    const cellule = jeu.cases[i];
    if (cellule === '.') {
      g.strokeStyle = t.contourVide;
      g.lineWidth = 2;
      ellipse(g, x + 1, y + 1, S - 2, S - 2);
      g.stroke();
      const fleches = jeu.etat === ETAT.PLACER && !vue.lectureSeule;
      if (fleches && r === 0) poser(g, im.flecheH, x + G.DECALAGE_FLECHE, y + G.DECALAGE_FLECHE);
      if (fleches && r === HAUTEUR - 1) poser(g, im.flecheB, x + G.DECALAGE_FLECHE, y + G.DECALAGE_FLECHE);
    } else {
      poser(g, cellule === 'B' ? im.blanche : im.noire, x, y);
    }
  }
  if (vue.colonneClignotee >= 0) contours(g, vue.colonneClignotee, vue.couleurClignotement);
  apercu(g, im, jeu, vue);
  marques(g, t, jeu, vue);
  peindreMarquesPlateau(g, analyseDe(vue, jeu));
  // Rings around both largest chains, one pixel beyond their stones; at the end, the loser's apart
  // (the side that lost on time, resigned or forfeited, whatever its chain).
  const [blanche, noire] = jeu.chaines;
  const perdante = jeu.etat !== ETAT.FIN ? null : jeu.issue?.perdant >= 0 ? jeu.chaines[jeu.issue.perdant]
    : blanche.taille === noire.taille ? null : blanche.taille < noire.taille ? blanche : noire;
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

/** What a finger does once a first tap shows where the piece would go. */
export const PHRASE_A_CONFIRMER = tt('Touchez encore la même moitié pour poser la pièce ainsi, ailleurs pour changer.');

/**
 * The sentence as shown: where the layout draws no arrows under the board (phones, tablets, small
 * windows), it says what to touch instead; once a tap shows a placement, how to make it.
 */
export const phraseMontree = (jeu, compact, vue = {}) => (vue.apercu?.aConfirmer && !vue.revue && jeu.etat === ETAT.PLACER
  ? PHRASE_A_CONFIRMER : compact ? jeu.phraseSansFleches : jeu.phrase);

/** How long the machine has been thinking, and what it last reported. */
export const texteAttente = ({ secondes, avancement }) => `${secondes} s${avancement?.texte ? ` – ${avancement.texte}` : ''}`;

// The sentence, the give button, and while the machine thinks its icon, with how long it has
// been thinking and what it reports once that passes a second.
function peindreMilieu(g, im, jeu, vue, m) {
  const t = im.teinte;
  const { x, y, largeur, taille, interligne, lignesMax } = m.phrase;
  g.font = police({ taille });
  couper(g, phraseMontree(jeu, m.compact, vue), largeur).slice(0, lignesMax)
    .forEach((ligne, i) => texte(g, ligne, x, y + i * interligne, { align: 'center', taille, couleur: t.texte }));
  if (jeu.etat === ETAT.DONNER && !vue.inactif && !m.ancre) bouton(g, t, LIBELLE_BOUTON, vue.boutonEnfonce, m.bouton, m.tailleBouton);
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
  const pierre = G.PIERRES_COMPTEURS[couleur], chiffres = G.CHIFFRES_COMPTEURS[couleur];
  poser(g, blanc ? im.blanche : im.noire, pierre.x, pierre.y);
  // A pixel under the label's top: where the window's label, centring its line, sets the digits.
  texte(g, String(valeur), chiffres.x + chiffres.l / 2, chiffres.y + 1,
    { taille: G.TAILLE_COMPTEURS, gras: true, italique: true, align: 'center', couleur: blanc ? '#000' : '#fff' });
}

// Title, the two players' icons, both scores on their stones.
function peindreHaut(g, im, jeu, vue, largeur) {
  const t = im.teinte;
  panneau(g, t, 0, largeur, G.HAUT_BARRE, false, true);
  poser(g, im.titre, G.TITRE.x, G.TITRE.y);
  // The separator's lowered line, at its right edge as the window's bevel draws it.
  const { x, y, l, h } = G.SEPARATEUR;
  g.fillStyle = t.biseauSombre;
  g.fillRect(x + l - 2, y, 1, h);
  g.fillStyle = t.biseauClair;
  g.fillRect(x + l - 1, y, 1, h);
  poser(g, im.joueur, vue.xJoueur, G.HAUT_ICONES);
  poser(g, vue.sansMachine ? im.joueur : im.ordinateur, vue.xOrdinateur, G.HAUT_ICONES);
  peindreCompteur(g, im, jeu.chaines[BLANC].taille, BLANC);
  peindreCompteur(g, im, jeu.chaines[NOIR].taille, NOIR);
}

// The credit bar, the link right after its text: in the look's link colour, or the colour the
// page flashes it in (vue.couleurLien); as plain text when it is no link.
function peindreCredits(g, t, vue, { src, barre }) {
  const { hauteur, taille, lignes, lien } = barre;
  panneau(g, t, 0, src.l, hauteur, true, false);
  for (const ligne of lignes) texte(g, ligne.texte, G.MARGE_CREDITS, ligne.y, { taille, couleur: t.texte });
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
