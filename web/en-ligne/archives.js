// The finished online games the server keeps: a game's permanent link `…/#archive=ID` opens its
// review with the analysis on (the game itself is over: nothing can be played on it), its players
// and result said as text; "Fichier" › "Jouer en ligne" › "Mes parties" lists this browser's games,
// newest first, by its player key (cle.js), and "Oublier mes parties" erases them on the
// server. Names come from other people: always set as text, never as markup.
import { ARCHIVES, PENDULES } from '../protocole/protocole.js';
import { cleDuJoueur } from './cle.js';
import { lienVers } from './en-ligne.js';
import { langue, t, tn } from '../langue/langue.js';
import { nomCamp } from '../langue/mots.js';

const ID = /^#archive=([A-Za-z0-9_-]{1,64})$/;
const TEXTES = {
  horsLigne: t('Vous êtes hors connexion : les parties gardées sur le serveur reviendront avec la connexion (rouvrez alors ce lien ou « Mes parties »).'),
  injoignable: t('Le serveur de jeu ne répond pas : réessayez dans un instant (rouvrez le lien ou « Mes parties »).'),
  sansServeur: t('Ce site est servi sans serveur de jeu : les parties gardées ne se voient que sur le site du jeu en ligne.'),
};

const nom = (n) => (typeof n === 'string' && n !== '' ? n : t('Anonyme'));
const date = (ms) => new Date(ms).toLocaleString(langue(), { dateStyle: 'long', timeStyle: 'short' });
const pendule = (k) => PENDULES[k]?.nom ?? t('Sans pendule');

/** A kept game in words: its players, its result, its clock and its date. */
export const decrirePartie = (p) => t('Partie en ligne du {date} ({pendule}). Blancs : {blancs} ; noirs : {noirs}. {resultat}.',
  { date: date(p.finieLe), pendule: pendule(p.pendule), blancs: nom(p.nomBlancs), noirs: nom(p.nomNoirs), resultat: p.resultat });

// One of this browser's games, from its side: when, against whom, its colour, the result.
const decrireMienne = (p) => t('{date}, contre {adversaire}, vous aviez les {camp} : {resultat}',
  { date: date(p.finieLe), adversaire: nom(p.camp === 0 ? p.nomNoirs : p.nomBlancs), camp: nomCamp(p.camp), resultat: p.resultat });

/**
 * Asks the server: its answer, or { erreur } in words (offline, no answer, no game server here, or
 * the server's own reason). POST requests carry this browser's key in their header.
 */
async function demander(chemin, methode = 'GET') {
  let reponse;
  try {
    reponse = await fetch(chemin, {
      method: methode, cache: 'no-store', headers: methode === 'POST' ? { [ARCHIVES.ENTETE_CLE]: cleDuJoueur() } : {},
    });
  } catch {
    return { erreur: navigator.onLine ? TEXTES.injoignable : TEXTES.horsLigne };
  }
  let corps = null;
  try {
    corps = await reponse.json();
  } catch { /* a page, or nothing: not the game server's answer */ }
  if (reponse.ok && corps !== null && typeof corps === 'object') return corps;
  // The server's reasons are sentences of the catalogue: said in this page's language.
  return { erreur: typeof corps?.erreur === 'string' ? t(corps.erreur) : TEXTES.sansServeur };
}

/**
 * @param {Object} page  aviser(texte) (the notice line and the live region), ouvrir(ligne) (the game
 *   taken up on the board: "" or why not), revoir() (its review opened) and analyser() (the
 *   analysis on)
 */
export function creerArchives(page) {
  const dialogue = document.getElementById('mes-parties');
  const etat = document.getElementById('etat-mes-parties');
  const liste = document.getElementById('liste-mes-parties');
  const presentation = document.getElementById('revue-partie');
  // The review says which kept game it shows while it shows it.
  document.getElementById('revue').addEventListener('close', () => { presentation.textContent = ''; });

  // The game of a permanent link: the address forgets it (a reload goes on with the game as it is
  // on the board), the game is taken up and reviewed, the analysis on.
  async function ouvrir(id) {
    history.replaceState(null, '', location.pathname + location.search);
    page.aviser(t('Ouverture de la partie gardée…'));
    const partie = await demander(`${ARCHIVES.PARTIE}${id}`);
    if (partie.erreur) {
      page.aviser(partie.erreur);
      return;
    }
    const refus = typeof partie.ligne === 'string' ? await page.ouvrir(partie.ligne) : t('aucune partie');
    if (refus) {
      page.aviser(t('Partie gardée illisible : {refus}.', { refus }));
      return;
    }
    presentation.textContent = decrirePartie(partie);
    page.aviser(decrirePartie(partie));
    page.analyser();
    await page.revoir();
  }

  const idDeLAdresse = () => location.hash.match(ID)?.[1] ?? null;

  async function montrer() {
    liste.replaceChildren();
    etat.textContent = t('Recherche de vos parties…');
    dialogue.showModal();
    const r = await demander(ARCHIVES.MIENNES, 'POST');
    if (!dialogue.open) return;
    if (r.erreur || !Array.isArray(r.parties)) {
      etat.textContent = r.erreur ?? TEXTES.sansServeur;
      return;
    }
    const n = r.parties.length;
    etat.textContent = n === 0 ? t('Aucune partie en ligne finie dans ce navigateur (ou elles ont été oubliées).')
      : tn("{n} partie en ligne, la plus récente d'abord : chacune s'ouvre dans sa revue.",
        "{n} parties en ligne, la plus récente d'abord : chacune s'ouvre dans sa revue.", n);
    liste.replaceChildren(...r.parties.map((p) => {
      const element = document.createElement('li');
      const lien = document.createElement('a');
      lien.href = lienVers(`archive=${p.id}`);
      lien.textContent = decrireMienne(p);
      lien.addEventListener('click', () => dialogue.close());
      element.append(lien);
      return element;
    }));
  }

  document.getElementById('oublier-parties').addEventListener('click', async () => {
    etat.textContent = t('Effacement de vos parties…');
    const r = await demander(ARCHIVES.OUBLIER, 'POST');
    if (r.erreur) {
      etat.textContent = r.erreur;
      return;
    }
    liste.replaceChildren();
    etat.textContent = t('Vos parties sont oubliées, ici et sur le serveur.');
  });
  document.getElementById('fermer-mes-parties').addEventListener('click', () => dialogue.close());

  return {
    /** Opens the game of the address, if it names one, and of every link opened later. */
    async demarrer() {
      window.addEventListener('hashchange', () => {
        const id = idDeLAdresse();
        if (id) ouvrir(id);
      });
      const id = idDeLAdresse();
      if (id) await ouvrir(id);
    },
    /** "Mes parties": this browser's finished online games. */
    montrer,
  };
}
