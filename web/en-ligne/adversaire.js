// Finding an opponent, and a game to watch, through the game server's public room (SALON): the
// server pairs two players looking for a time control both take, and says who waits and who
// plays; this page only asks, shows and follows. While nobody comes the player may play the
// machine here, told as the opponent arrives. "Parties en cours" lists the games the queue
// paired, best first as the server sorts them, each opening as a watcher.
import { AVIS, PENDULES, PENDULE_LIBRE, SALON } from '../protocole/protocole.js';
import { creerSalon } from './salon.js';
import { t, tn } from '../langue/langue.js';

const joueurs = (n) => tn('{n} joueur', '{n} joueurs', n);
const nomPendule = (p) => (p === PENDULE_LIBRE ? t("n'importe quelle pendule") : PENDULES[p]?.nom ?? '');
const PERDUE = t("La recherche d'un adversaire est interrompue : le serveur de jeu ne répond plus. "
  + 'Relancez-la dans un instant (« Fichier › Jouer en ligne › Trouver un adversaire »).');

/** One game of the list, in words: its players (as text), how far it has gone, its clock. */
export function texteDePartie({ blancs, noirs, decisions, ecart, pendule }) {
  const valeurs = { blancs, noirs, decisions, ecart, pendule: PENDULES[pendule]?.nom ?? '' };
  if (decisions === 0) return t('{blancs} (blancs) contre {noirs} (noirs) : pas encore commencée, {pendule}', valeurs);
  return ecart === 0
    ? tn('{blancs} (blancs) contre {noirs} (noirs) : {decisions} décision, à égalité, {pendule}',
      '{blancs} (blancs) contre {noirs} (noirs) : {decisions} décisions, à égalité, {pendule}', decisions, valeurs)
    : tn('{blancs} (blancs) contre {noirs} (noirs) : {decisions} décision, écart de {ecart}, {pendule}',
      '{blancs} (blancs) contre {noirs} (noirs) : {decisions} décisions, écart de {ecart}, {pendule}', decisions, valeurs);
}

/**
 * @param {Object} page  aviser(texte) (notice and live region), disponible() (the server answers),
 *   dire(texte) (why online play is not there), apparier(code, jeton) (the game found, entered),
 *   regarder(code) (a game entered as a watcher)
 */
export function creerAdversaire(page) {
  // The search's dialog (its clock, state and count), and the list's (its games and state).
  const [dialogue, choix, etat, compte, liste, elements, etatListe] = ['recherche', 'pendule-recherche', 'etat-recherche',
    'compte-recherche', 'dialogue-parties', 'liste-parties', 'etat-parties'].map((id) => document.getElementById(id));
  choix.replaceChildren(new Option(t("N'importe laquelle"), String(PENDULE_LIBRE)),
    ...PENDULES.map(({ nom }, k) => new Option(nom, String(k))));
  let file = null;     // the public room while this player waits in its queue
  let recherche = 0;   // a search cancelled ends what was being done for it
  let regard = null;   // the public room while the list is open

  // The dialog's controls as the search stands: the choice before it, the way out during it.
  function montrer(enFile) {
    choix.disabled = enFile;
    document.getElementById('chercher').hidden = enFile;
    for (const id of ['annuler-recherche', 'jouer-en-attendant']) document.getElementById(id).hidden = !enFile;
    if (!enFile) compte.textContent = '';
  }

  function compter(e, pendule) {
    const attentes = e.attentes?.toArray?.() ?? [];
    const attendent = attentes.reduce((n, k) => n + k, 0);
    compte.textContent = t('En attente : {attendent} (vous compris) ; en jeu : {jouent}.',
      { attendent: joueurs(attendent), jouent: joueurs(e.enJeu ?? 0) });
    etat.textContent = t('Vous attendez un adversaire ({pendule}).', { pendule: nomPendule(pendule) });
  }

  function sortirDeFile() {
    ++recherche;
    const room = file;
    file = null;
    montrer(false);
    room?.leave(true).catch(() => {});
  }

  async function chercher() {
    const pendule = Number(choix.value);
    const n = ++recherche;
    etat.textContent = t("Recherche d'un adversaire…");
    montrer(true);
    let room;
    try {
      room = await (await creerSalon()).joinOrCreate(SALON, { pendule });
    } catch {
      if (n !== recherche) return;
      montrer(false);
      etat.textContent = t("La recherche n'a pas pu commencer : le serveur de jeu ne répond pas. Réessayez dans un instant.");
      return;
    }
    if (n !== recherche) {
      room.leave(true).catch(() => {});
      return;
    }
    file = room;
    room.onStateChange((e) => compter(e, pendule));
    room.onMessage(AVIS.REFUS, ({ raison }) => { etat.textContent = raison; });
    room.onMessage(AVIS.ADVERSAIRE, ({ code, jeton }) => {
      if (file !== room) return;
      sortirDeFile();
      if (dialogue.open) dialogue.close();
      page.apparier(code, jeton);
    });
    room.onLeave(() => {
      if (file !== room) return;
      file = null;
      montrer(false);
      etat.textContent = PERDUE;
      if (!dialogue.open) page.aviser(PERDUE);
    });
  }

  document.getElementById('chercher').addEventListener('click', chercher);
  document.getElementById('annuler-recherche').addEventListener('click', () => {
    sortirDeFile();
    etat.textContent = t("Recherche annulée : vous n'attendez plus d'adversaire.");
  });
  document.getElementById('jouer-en-attendant').addEventListener('click', () => dialogue.close());
  // Closed while waiting, however (its button, Escape): the wait goes on, and the player is told so.
  dialogue.addEventListener('close', () => {
    if (file !== null) page.aviser(t("Recherche d'un adversaire en cours : jouez ici en attendant, vous serez prévenu dès qu'il arrive."));
  });
  document.getElementById('fermer-recherche').addEventListener('click', () => dialogue.close());

  // The games one may watch, as the server lists them, each a button that opens it.
  function montrerParties(parties) {
    if (!Array.isArray(parties)) return;
    elements.replaceChildren(...parties.map((p) => {
      const bouton = document.createElement('button');
      bouton.type = 'button';
      bouton.textContent = texteDePartie(p);
      bouton.addEventListener('click', () => {
        liste.close();
        page.regarder(p.code);
      });
      const element = document.createElement('li');
      element.append(bouton);
      return element;
    }));
    etatListe.textContent = parties.length === 0
      ? t("Aucune partie à regarder pour l'instant : la liste se met à jour d'elle-même.")
      : tn('Une partie à regarder, les plus longues et les plus serrées en tête.',
        '{n} parties à regarder, les plus longues et les plus serrées en tête.', parties.length);
  }

  async function ouvrirListe() {
    elements.replaceChildren();
    etatListe.textContent = t('Recherche des parties en cours…');
    liste.showModal();
    try {
      const room = await (await creerSalon()).joinOrCreate(SALON);
      if (!liste.open) {
        room.leave(true).catch(() => {});
        return;
      }
      regard = room;
      room.onMessage(AVIS.PARTIES, montrerParties);
    } catch {
      etatListe.textContent = t('La liste des parties ne peut pas être lue : le serveur de jeu ne répond pas. Réessayez dans un instant.');
    }
  }
  // Closed, however: the list is no longer followed.
  liste.addEventListener('close', () => {
    regard?.leave(true).catch(() => {});
    regard = null;
  });
  document.getElementById('fermer-parties').addEventListener('click', () => liste.close());

  // Both commands need the game server; without it they say why.
  const siDisponible = (f) => () => {
    if (page.disponible()) f();
    else page.dire();
  };

  return {
    /** "Trouver un adversaire": the choice of clock, then the wait, shown. */
    trouver: siDisponible(() => {
      if (file === null) {
        montrer(false);
        etat.textContent = '';
      }
      dialogue.showModal();
    }),
    /** "Parties en cours": the games one may watch. */
    parties: siDisponible(ouvrirListe),
    /** Whether this player waits in the queue. */
    enFile: () => file !== null,
  };
}
