// A game with a friend elsewhere, through the game server (the same process that serves the site):
// a room of the server is the game, its code the end of the link `…/#salon=CODE`. The server
// referees: a decision here is only sent, and the board shows the game only as the server's state
// says it is (its one-line record, loaded into the page's own engine with this side's seat "here"
// and the other's "elsewhere"). The seat's token, kept per room for the tab's life, brings this
// browser back to its seat after a reload or a lost connection. Once a game is over, the two
// players may play another in the same room, the colours swapped (revanche.js). A seat held for
// a player whose connection was lost shows how long it still waits (absence.js).
import { creerAbsence } from './absence.js';
import { CAMPS } from '../moteur/constantes.js';
import { ADRESSE_ETAT, AVIS, DEMANDES, SALLE } from '../protocole/protocole.js';
import { creerRevanche } from './revanche.js';
import { creerSalon } from './salon.js';

const CLE_JETON = (code) => `zerodovez-salon-${code}`;
const REPRISE_MS = 2000;           // between two attempts to come back to the seat
const REPRISE_MAX_MS = 3 * 60000;  // at least, however briefly the server holds a seat

/** The room's code in the address, or null. */
export function codeDeLAdresse() {
  const [, code] = location.hash.match(/^#salon=([A-Za-z0-9_-]{1,64})$/) ?? [];
  return code ?? null;
}

const lienDuSalon = (code) => `${location.origin}${location.pathname}${location.search}#salon=${code}`;
const attendre = (ms) => new Promise((fin) => setTimeout(fin, ms));

function lireJeton(code) {
  try { return sessionStorage.getItem(CLE_JETON(code)); } catch { return null; }
}
function garderJeton(code, jeton) {
  try { sessionStorage.setItem(CLE_JETON(code), jeton); } catch { /* not kept: a reload joins again */ }
}

/**
 * @param {Object} page  what the page lends: aviser(texte) (notice line and live region),
 *   oublierAvis() (the notice withdrawn), annoncer(texte) (the live region alone),
 *   montrerLigne(ligne, camp) (the server's game loaded into the page's engine and drawn; -1: watching),
 *   quitterLocal() (the game here set aside before the online one shows), jeu() the game as drawn
 */
export function creerEnLigne(page) {
  const item = document.getElementById('inviter');
  const dialogue = document.getElementById('invitation');
  const demande = document.getElementById('demande-annulation');
  let disponible = false;
  let raison = 'Recherche du serveur de jeu…';
  let salon = null;      // { room, code } while in a room
  let camp = -1;         // this side's colour; -1 watching
  let ligne = null;      // the game as the server last said it
  let dessin = Promise.resolve();  // that game being loaded and drawn
  let annulation = -1;   // the camp asking to take back its latest decision
  let offre = -1;        // the camp offering another game
  let generation = 0;    // a room left ends what was being done for it
  let tenue = 0;         // seconds the server holds this seat after a lost connection

  // The menu item greyed, saying why, where the site is served without its game server.
  function marquer() {
    item.setAttribute('aria-disabled', String(!disponible));
    item.querySelector('.pourquoi').textContent = disponible ? '' : ` (${raison})`;
  }
  async function verifierServeur() {
    try {
      const r = await fetch(ADRESSE_ETAT, { cache: 'no-store' });
      disponible = r.ok && (await r.json()).enLigne === true;
    } catch {
      disponible = false;
    }
    raison = disponible ? '' : 'indisponible : ce site est servi sans serveur de jeu';
    marquer();
    return disponible;
  }

  const revanche = creerRevanche({
    proposer: () => salon?.room.send(DEMANDES.REVANCHE),
    aviser: page.aviser,
  });
  const absence = creerAbsence({ annoncer: page.annoncer, oublierAvis: page.oublierAvis, moi: () => camp });

  // The server's state, each time it changes: the game drawn, the opponent's presence, a request
  // to take back a decision, an offer of another game.
  function suivreEtat(etat) {
    if (etat.ligne && etat.ligne !== ligne) {
      ligne = etat.ligne;
      dessin = page.montrerLigne(ligne, camp);
    }
    const autre = 1 - camp;
    const occupe = [etat.blancOccupe, etat.noirOccupe];
    if (camp >= 0 && !occupe[autre]) attenteAmi();
    else if (dialogue.open && dialogue.dataset.salon === salon?.code) dialogue.close();  // the server says he came
    annulation = etat.annulation ?? -1;
    if (annulation === autre && camp >= 0 && !demande.open) demande.show();
    if (annulation !== autre && demande.open) demande.close();
    offre = etat.revanche ?? -1;
    revanche.suivre(camp, offre);
    absence.suivre(etat);
  }

  function texteSiege(retour, echange) {
    if (camp < 0) return 'Vous regardez cette partie : elle se joue entre deux autres personnes (lecture seule).';
    if (echange) {
      return `${retour ? 'De retour : la revanche a commencé' : 'Revanche : une nouvelle partie commence'}, `
        + `vous jouez maintenant les ${CAMPS[camp]}.`;
    }
    return retour ? `De retour dans la partie : vous jouez les ${CAMPS[camp]}.` : `Vous jouez les ${CAMPS[camp]}.`;
  }

  function attenteAmi() {
    document.getElementById('etat-invitation').textContent = "En attente de votre ami…";
  }

  // Enters a room: its events followed, the seat's token kept for a reload; `retour` when this
  // browser comes back to its seat.
  function entrer(room, retour = false) {
    const g = ++generation;
    salon = { room, code: room.roomId };
    garderJeton(salon.code, room.reconnectionToken);
    history.replaceState(null, '', `#salon=${salon.code}`);
    room.onMessage(AVIS.SIEGE, async ({ camp: c, attente }) => {
      // How long the server keeps this seat for a lost connection: the page tries as long.
      if (Number.isInteger(attente) && attente > 0) tenue = attente;
      // Seated, then given the other seat: the server began another game, the colours swapped.
      const echange = camp >= 0 && c >= 0 && c !== camp;
      camp = c;
      revanche.suivre(camp, offre);
      // Said once the game is drawn from this seat: a notice goes with the game it speaks of.
      if (ligne) await page.montrerLigne(ligne, camp);
      if (g === generation) page.aviser(texteSiege(retour, echange));
    });
    room.onMessage(AVIS.REFUS, ({ raison: r }) => page.aviser(r));
    // The server's news often comes with a new game (an undo granted, a rematch begun): said once
    // that game is drawn, since a notice goes with the game it speaks of.
    room.onMessage(AVIS.INFO, ({ texte }) => {
      const dire = () => { if (g === generation) page.aviser(texte); };
      dessin.then(dire, dire);
    });
    room.onMessage(AVIS.ABSENCE, ({ camp: c, secondes }) => {
      if (g === generation && (c === 0 || c === 1) && Number.isInteger(secondes) && secondes >= 0)
        absence.commencer(c, secondes);
    });
    room.onStateChange((etat) => { if (g === generation) suivreEtat(etat); });
    // Leaving on purpose starts a new generation first: any other end is a lost connection (or
    // the server stopping).
    room.onLeave(() => { if (g === generation) revenir(g); });
  }

  // The connection lost: back to the same seat by its token, while the server holds it. The
  // server gone, both sides are told, and a new game can be started once it answers again.
  async function revenir(g) {
    const code = salon.code;
    page.aviser('Connexion au serveur de jeu perdue : nouvelle tentative…');
    const fin = performance.now() + Math.max(REPRISE_MAX_MS, tenue * 1000 + REPRISE_MS);
    let dit = false;
    while (g === generation && performance.now() < fin) {
      try {
        const room = await (await creerSalon()).reconnect(lireJeton(code));
        if (g !== generation) { room.leave(true); return; }
        entrer(room, true);
        return;
      } catch (e) {
        if (await verifierServeur()) {
          // The server answers but no longer knows this seat: the game is lost (a restart).
          if (g === generation) perdu(`Le serveur de jeu a redémarré et la partie en ligne est perdue (${e.message}). `
            + 'Invitez à nouveau votre ami : « Fichier › Jouer en ligne › Inviter un ami ».');
          return;
        }
        if (!dit) page.aviser('Le serveur de jeu ne répond plus : la partie en ligne est interrompue. '
          + 'Elle reprendra dès son retour ; sinon, jouez ici en attendant (« Fichier › Nouvelle Partie »).');
        dit = true;
      }
      await attendre(REPRISE_MS);
    }
    if (g === generation) perdu('Le serveur de jeu ne répond plus : la partie en ligne est abandonnée. '
      + 'Une nouvelle partie en ligne sera possible à son retour.');
  }

  function perdu(texte) {
    ++generation;
    salon = null;
    camp = -1;
    ligne = null;
    offre = -1;
    absence.oublier();
    page.aviser(texte);
    verifierServeur();
  }

  // Opens a room, this side playing `c` (0: white, who gives first).
  async function creer(c) {
    const etat = document.getElementById('etat-invitation');
    etat.textContent = 'Création de la partie…';
    try {
      page.quitterLocal();
      quitter();
      const room = await (await creerSalon()).create(SALLE, { camp: c });
      ligne = null;
      camp = c;
      entrer(room);
      dialogue.dataset.salon = salon.code;
      montrerLien(salon.code);
      attenteAmi();
    } catch (e) {
      etat.textContent = `La partie n'a pas pu être créée : ${e.message}.`;
      verifierServeur();
    }
  }

  function montrerLien(code) {
    const adresse = document.getElementById('adresse-salon');
    adresse.value = lienDuSalon(code);
    document.getElementById('lien-salon').hidden = false;
    document.getElementById('choix-camp').disabled = true;
    document.getElementById('creer-salon').hidden = true;
    document.getElementById('partager-lien').hidden = typeof navigator.share !== 'function';
  }

  document.getElementById('creer-salon').addEventListener('click', () =>
    creer(Number(dialogue.querySelector('input[name=camp]:checked').value)));
  document.getElementById('copier-lien').addEventListener('click', async () => {
    const adresse = document.getElementById('adresse-salon');
    const etat = document.getElementById('etat-invitation');
    try {
      await navigator.clipboard.writeText(adresse.value);
      etat.textContent = 'Lien copié : envoyez-le à votre ami.';
    } catch {
      adresse.select();
      etat.textContent = 'Le lien est sélectionné : copiez-le (Ctrl+C) et envoyez-le à votre ami.';
    }
  });
  document.getElementById('partager-lien').addEventListener('click', () => {
    navigator.share({ title: 'Zerodovez', text: 'Une partie de Zerodovez ?', url: document.getElementById('adresse-salon').value })
      .catch(() => {});  // the sheet closed without sharing
  });
  document.getElementById('fermer-invitation').addEventListener('click', () => dialogue.close());
  document.getElementById('accepter-annulation').addEventListener('click', () => salon?.room.send(DEMANDES.ANNULER));
  document.getElementById('refuser-annulation').addEventListener('click', () => salon?.room.send(DEMANDES.REFUSER_ANNULATION));

  /** Leaves the room (a new game here); the seat is given up. */
  function quitter() {
    if (!salon) return;
    ++generation;
    salon.room.leave(true).catch(() => {});
    salon = null;
    camp = -1;
    ligne = null;
    offre = -1;
    absence.oublier();
    if (demande.open) demande.close();
    if (codeDeLAdresse()) history.replaceState(null, '', location.pathname + location.search);
  }

  // Joins the room of a link: back to this tab's seat when it has one, else the free seat, else watching.
  async function rejoindre(code) {
    if (salon?.code === code) return;
    const jeton = lireJeton(code);
    page.aviser('Connexion à la partie en ligne…');
    try {
      const client = await creerSalon();
      let room = null;
      if (jeton) room = await client.reconnect(jeton).catch(() => null);
      const retour = room !== null;
      page.quitterLocal();
      quitter();
      room ??= await client.joinById(code);
      ligne = null;
      entrer(room, retour);
    } catch (e) {
      page.aviser(await verifierServeur()
        ? `Cette partie en ligne n'existe plus ou n'a jamais existé (${e.message}).`
        : 'Le serveur de jeu ne répond pas : la partie en ligne ne peut pas être rejointe pour le moment.');
    }
  }

  return {
    /** Checks for the game server, then joins the room of the address, if any. */
    async demarrer() {
      await verifierServeur();
      const code = codeDeLAdresse();
      if (code) await rejoindre(code);
      window.addEventListener('hashchange', () => {
        const c = codeDeLAdresse();
        if (c) rejoindre(c);
      });
    },
    /** "Inviter un ami": the choice of colour, then the link. */
    inviter() {
      if (!disponible) {
        page.aviser(`Jouer en ligne : ${raison}.`);
        verifierServeur();
        return;
      }
      document.getElementById('lien-salon').hidden = true;
      document.getElementById('choix-camp').disabled = false;
      document.getElementById('creer-salon').hidden = false;
      document.getElementById('etat-invitation').textContent = '';
      delete dialogue.dataset.salon;
      dialogue.showModal();
    },
    quitter,
    /** Whether the game shown is an online one. */
    actif: () => salon !== null,
    /** This side's colour online (-1 watching, or offline). */
    camp: () => (salon ? camp : -1),
    /** This side gives `piece`: sent to the referee, the board changes when the server says so. */
    donner(piece) {
      if (salon && camp >= 0) salon.room.send(DEMANDES.DONNER, { piece });
    },
    /** This side places its piece in `colonne` (from 0, the left one), as `donner` is sent. */
    placer(colonne, retournee) {
      if (salon && camp >= 0) salon.room.send(DEMANDES.PLACER, { colonne, retournee });
    },
    /** Asks the other to take back this side's latest decision (or consents to the other's request). */
    annuler() {
      if (!salon || camp < 0) return;
      salon.room.send(DEMANDES.ANNULER);
      if (annulation !== 1 - camp) page.aviser("Demande d'annulation envoyée : votre adversaire doit l'accepter.");
    },
  };
}
