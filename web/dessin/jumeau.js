// The canvas's live text twin, which is also where hands and keys act: the pool and the board as
// ARIA grids laid over their drawing (each piece and each column one cell, one tab stop per
// grid, arrows moving among the cells that can act), the give button over its drawing, the
// credit link, and the game told in words: the sentence, the scores, the machine's move.
import { phraseMontree, texteAttente } from './dessin.js';
import { geometrie } from './geometrie.js';
import { versToile } from './disposition.js';
import { analyseDe, motsColonne, motsPiece } from './marques.js';
import { majuscule, nomCamp } from '../langue/mots.js';
import { BLANC, ETAT, HAUTEUR, MOTIFS, NB_COLONNES, NB_PIECES, NOIR, SIEGE } from '../moteur/constantes.js';
import { t, tp } from '../langue/langue.js';

// TRADUCTEURS: a cell's colour, as a piece or a column is read cell by cell.
const COULEUR = { B: tp('case', 'blanc'), N: tp('case', 'noir') };

const nomPiece = (q, jeu) => t('pièce {piece} : {cases}', { piece: q, cases: [...MOTIFS[q]].map((c) => COULEUR[c]).join(', ') })
  + (jeu.etat === ETAT.PLACER && q === jeu.pieceAPlacer ? t(', à placer') : '');

/** Column c's cells as a player sees them, from the top: "blanc, noir, noir, blanc". */
export const casesDuHaut = (jeu, c) => [...jeu.cases.slice(HAUTEUR * c, HAUTEUR * c + HAUTEUR)].reverse()
  .map((x) => COULEUR[x]).join(', ');

// Its four cells from the top, or "vide"; the machine's latest placement said as such.
function nomColonne(c, jeu) {
  const cases = jeu.cases.slice(HAUTEUR * c, HAUTEUR * c + HAUTEUR);
  return t('colonne {colonne} : {cases}', { colonne: c + 1, cases: cases[0] === '.' ? t('vide') : casesDuHaut(jeu, c) })
    + (cases[0] !== '.' && c === jeu.derniereColonneMachine ? t(', dernier coup de la machine') : '');
}

// One grid: `n` cells in a row, the keyboard's place on one of them (the grid's tab stop).
function grille(id, n, ouvertes, agir) {
  const element = document.getElementById(id);
  const rang = element.querySelector('[role=row]');
  const cellules = Array.from({ length: n }, (_, i) => {
    const cellule = document.createElement('div');
    cellule.setAttribute('role', 'gridcell');
    cellule.tabIndex = -1;
    cellule.dataset.index = String(i);
    rang.append(cellule);
    return cellule;
  });
  let courante = 0;
  const g = {
    element, cellules,
    get courante() { return courante; },
    /** Makes cell i the grid's tab stop, and gives it the focus when asked. */
    aller(i, focaliser = false) {
      courante = i;
      cellules.forEach((c, k) => { c.tabIndex = k === i ? 0 : -1; });
      if (focaliser) cellules[i].focus();
    },
  };
  g.aller(0);
  element.addEventListener('keydown', (e) => {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const suite = ouvertes();
    const rangOuvert = suite.indexOf(courante);
    const vers = {
      ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1,
    }[e.key];
    let cible = null;
    if (vers && suite.length) cible = suite[rangOuvert < 0 ? 0 : (rangOuvert + vers + suite.length) % suite.length];
    else if (e.key === 'Home' && suite.length) cible = suite[0];
    else if (e.key === 'End' && suite.length) cible = suite.at(-1);
    else if (agir(e.key, courante)) { e.preventDefault(); return; }
    if (cible === null) return;
    e.preventDefault();
    g.aller(cible, true);
  });
  return g;
}

/**
 * Builds the twin over the page's elements.
 * @param {Object} actions  what the player's acts ask: choisir(q), donner(), placer(c, retournee),
 *   toucher(c, retournee) (a finger's tap on a column's half), apercu(a) (the pointer's half),
 *   and focus(grille|null, index) when the keyboard's place changes (to draw it)
 * @param {() => import('../moteur/zerodovez.js').Instantane} lireJeu  the game as last drawn
 */
export function creerJumeau(actions, lireJeu) {
  const disponibles = () => MOTIFS.map((_, q) => q).filter((q) => lireJeu().disponibles[q]);
  const vides = () => {
    const jeu = lireJeu();
    const ouvertes = [...Array(NB_COLONNES).keys()].filter((c) => jeu.cases[HAUTEUR * c] === '.');
    return ouvertes.length ? ouvertes : [...Array(NB_COLONNES).keys()];
  };
  const reserve = grille('reserve', NB_PIECES, disponibles, (touche, q) => {
    if (touche !== 'Enter' && touche !== ' ') return false;
    actions.choisir(q);
    return true;
  });
  const plateau = grille('plateau', NB_COLONNES, vides, (touche, c) => {
    const retournee = touche === 'r' || touche === 'R';
    if (touche !== 'Enter' && touche !== ' ' && !retournee) return false;
    actions.placer(c, retournee);
    return true;
  });
  const bouton = document.getElementById('donner');
  const lien = document.getElementById('lien-credits');

  // By hand: a piece's whole bar; a column's upper half as written, its lower half upside down.
  reserve.element.addEventListener('click', (e) => {
    const cellule = e.target.closest('[role=gridcell]');
    if (cellule) actions.choisir(Number(cellule.dataset.index));
  });
  // A finger's tap first shows how the piece would stand, a second on the same half places it:
  // a touch has no hover to show it before.
  let auDoigt = false;
  plateau.element.addEventListener('pointerdown', (e) => { auDoigt = e.pointerType === 'touch'; });
  plateau.element.addEventListener('click', (e) => {
    const cellule = e.target.closest('[role=gridcell]');
    if (!cellule) return;
    const r = cellule.getBoundingClientRect();
    const agir = auDoigt ? actions.toucher : actions.placer;
    auDoigt = false;
    agir(Number(cellule.dataset.index), e.clientY >= r.top + r.height / 2);
  });
  bouton.addEventListener('click', () => actions.donner());

  // The placement shown before it is made: under a mouse over a column's half, or a finger
  // held on it; gone when it leaves.
  const moitie = (e) => {
    const cellule = e.target.closest('[role=gridcell]');
    if (!cellule) return null;
    const r = cellule.getBoundingClientRect();
    return { colonne: Number(cellule.dataset.index), retournee: e.clientY >= r.top + r.height / 2 };
  };
  for (const quand of ['pointerover', 'pointermove', 'pointerdown']) plateau.element.addEventListener(quand, (e) => actions.apercu(moitie(e)));
  for (const quand of ['pointerleave', 'pointercancel']) plateau.element.addEventListener(quand, () => actions.apercu(null));

  // The keyboard's place is drawn on the canvas, when the keyboard put it there.
  for (const [nom, g] of [['reserve', reserve], ['plateau', plateau]]) {
    g.element.addEventListener('focusin', (e) => {
      const cellule = e.target.closest('[role=gridcell]');
      g.aller(Number(cellule.dataset.index));
      actions.focus(cellule.matches(':focus-visible') ? nom : null, g.courante);
    });
    g.element.addEventListener('focusout', () => actions.focus(null, 0));
  }

  const dans = (g) => g.element.contains(document.activeElement);
  let compact = false;
  // The sentence as the canvas shows it: a review's position's own, or what a finger's first
  // tap asks next.
  const direPhrase = (jeu, vue) => {
    document.getElementById('phrase').textContent = phraseMontree(vue.revue ?? jeu, compact, vue);
  };
  return {
    reserve, plateau, bouton, lien,

    /** Lays the targets over their drawing. */
    placer(d, lienVisible) {
      compact = d.compact;
      const poser = (element, { x, y, l, h }) => Object.assign(element.style,
        { left: `${x}px`, top: `${y}px`, width: `${l}px`, height: `${h}px` });
      reserve.cellules.forEach((c, q) => poser(c, versToile(d.reserve, geometrie.zonePiece(q))));
      plateau.cellules.forEach((c, k) => poser(c, versToile(d.plateau, geometrie.zoneColonne(k))));
      poser(bouton, versToile(d.milieu, d.milieu.bouton));
      // The link's target at least 24 px high, about its text.
      const zone = versToile(d.credits, d.credits.barre.lien);
      poser(lien, { ...zone, y: zone.y + zone.h / 2 - Math.max(24, zone.h) / 2, h: Math.max(24, zone.h) });
      lien.hidden = !lienVisible;
    },

    /** Says the game as the engine last answered; the keyboard's place follows the next act. */
    montrer(jeu, vue) {
      reserve.cellules.forEach((c, q) => {
        c.hidden = !jeu.disponibles[q];
        c.setAttribute('aria-label', nomPiece(q, jeu) + motsPiece(analyseDe(vue, jeu), q));
        c.setAttribute('aria-selected', String(jeu.etat === ETAT.DONNER && q === jeu.pieceChoisie));
      });
      plateau.cellules.forEach((c, k) => {
        c.setAttribute('aria-label', nomColonne(k, jeu) + motsColonne(analyseDe(vue, jeu), k));
        c.setAttribute('aria-disabled', String(jeu.cases[HAUTEUR * k] !== '.'));
      });
      const avaitLeBouton = document.activeElement === bouton;
      bouton.hidden = jeu.etat !== ETAT.DONNER || vue.inactif;
      const etaitAuPlateau = dans(plateau);
      if (!disponibles().includes(reserve.courante) || jeu.etat === ETAT.DONNER)
        reserve.aller(jeu.etat === ETAT.DONNER ? jeu.pieceChoisie : (disponibles()[0] ?? 0), dans(reserve));
      if (!vides().includes(plateau.courante)) plateau.aller(vides()[0], etaitAuPlateau);
      // The keyboard goes where the next act is: from the button to the board, from the board,
      // once placed, to the pool.
      if (avaitLeBouton && bouton.hidden) plateau.aller(plateau.courante, true);
      if (etaitAuPlateau && jeu.etat === ETAT.DONNER) reserve.aller(reserve.courante, true);

      // Who sits at each colour: against the machine, "vous" and "machine"; online, "vous" and
      // "adversaire"; two people here, and a game watched, the colours alone (who plays a game
      // watched is said apart: en-ligne.js).
      const humain = jeu.campMachine === BLANC ? NOIR : BLANC;
      const qui = (couleur) => {
        if (!jeu.deuxPersonnes) return couleur === humain ? t(' (vous)') : t(' (machine)');
        if (jeu.sieges[BLANC] === jeu.sieges[NOIR]) return '';
        return jeu.sieges[couleur] === SIEGE.ICI ? t(' (vous)') : t(' (adversaire)');
      };
      const score = (couleur) => t('{camp}{qui} : {taille}', { camp: nomCamp(couleur), qui: qui(couleur), taille: jeu.chaines[couleur].taille });
      direPhrase(jeu, vue);
      document.getElementById('scores').textContent = majuscule(t('{blancs}, {noirs}', { blancs: score(BLANC), noirs: score(NOIR) }));
      document.getElementById('attente').textContent = vue.attente ? t('La machine réfléchit depuis {attente}', { attente: texteAttente(vue.attente) }) : '';
    },

    direPhrase,

    /** Tells, politely, what the machine did. */
    annoncer(texte) {
      document.getElementById('annonce').textContent = texte;
    },
  };
}
