// A game with a friend elsewhere, through the game server (the same process that serves the site):
// a room of the server is the game, its code the end of the link `…/#salon=CODE`. The server
// referees: a decision here is only sent, and the board shows the game only as the server's state
// says it is (its one-line record, loaded into the page's own engine with this side's seat "here"
// and the other's "elsewhere"). A seat belongs to its player by the secret the server gave as he
// sat, kept by this browser for that room: opening the link again, in any tab, takes the seat back
// at once. Each side hears from the other every few seconds (the heartbeat): a connection gone
// silent or closed is said at once, whose it is, and the page comes back by itself; a decision made
// meanwhile is sent on return. The server keeps every game under way: after its restart, or the
// death of its process, the page finds its seat and the same board by the same link. A room the
// server does not know (over and left by all, or a wrong link) leaves the board read-only and
// offers a new game. Once a game is over, the two players may play another in the same room, the
// colours swapped (revanche.js). A seat held for a player whose connection was lost shows how long
// it still waits (absence.js); a timed game shows its clocks (pendules.js).
import { creerAbsence } from './absence.js';
import { creerPendules } from './pendules.js';
import { nomCamp } from '../langue/mots.js';
import { ADRESSE_ETAT, AVIS, CODES, DEMANDES, FERMETURES, PENDULES, POULS, SALLE } from '../protocole/protocole.js';
import { creerRevanche } from './revanche.js';
import { creerSalon } from './salon.js';
import { cleDuJoueur } from './cle.js';
import { optionsNom } from './nom.js';
import { t, tn } from '../langue/langue.js';

const CLE_SECRET = (code) => `zerodovez-siege-${code}`;
const REPRISE_MS = 2000;          // between two attempts to come back to the seat
const FERMETURE_SERVEUR = 1001;   // WebSocket's "going away": the server stops

/** The room's code in the address, or null. */
export function codeDeLAdresse() {
  const [, code] = location.hash.match(/^#salon=([A-Za-z0-9_-]{1,64})$/) ?? [];
  return code ?? null;
}

/** This page's address with `ancre` after its "#". */
export const lienVers = (ancre) => `${location.origin}${location.pathname}${location.search}#${ancre}`;
const lienDuSalon = (code) => lienVers(`salon=${code}`);
const attendre = (ms) => new Promise((fin) => setTimeout(fin, ms));

// The seat's secret, kept by this browser for that room (every tab of it), and by this page too:
// where the browser keeps nothing, a lost connection still finds its seat (a reload watches).
const secretsIci = new Map();
function lireSecret(code) {
  try {
    const garde = localStorage.getItem(CLE_SECRET(code));
    if (garde) return garde;
  } catch { /* refused: this page's own */ }
  return secretsIci.get(code) ?? null;
}
function garderSecret(code, secret) {
  secretsIci.set(code, secret);
  try { localStorage.setItem(CLE_SECRET(code), secret); } catch { /* kept here only */ }
}
function oublierSecret(code) {
  secretsIci.delete(code);
  try { localStorage.removeItem(CLE_SECRET(code)); } catch { /* nothing kept */ }
}

const ENGAGER = t('Invitez à nouveau votre ami (« Fichier › Jouer en ligne »), ou jouez ici.');
const TEXTES_PERTE = {
  silence: t('Votre connexion ne répond plus : nouvelle tentative…'),
  horsLigne: t('Votre connexion est coupée : la partie reprendra dès son retour.'),
  coupure: t('Votre connexion a été coupée : retour à la partie…'),
  serveur: t('Le serveur de jeu ne répond plus : la partie en ligne est gardée, et reprendra là où elle en était '
    + 'dès son retour.'),
};

// The server's sentence in this page's language: its message and values where it sends them (the
// engine's refusals come in French alone).
const motsDuServeur = (texte, { modele, valeurs }) => (typeof modele === 'string' && typeof valeurs === 'object' && valeurs !== null
  ? t(modele, valeurs) : texte);

/**
 * @param {Object} page  what the page lends: aviser(texte) (notice line and live region),
 *   oublierAvis() (the notice withdrawn), annoncer(texte) (the live region alone),
 *   montrerLigne(ligne, camp) (the server's game loaded into the page's engine and drawn; -1: watching),
 *   quitterLocal() (the game here set aside before the online one shows), jeu() the game as drawn,
 *   redessiner() (the game drawn again, as this side may now act on it or not), alerter(texte,
 *   bouton, agir) (what cannot go on, with the one thing to do), nouvellePartie() (a game here)
 */
export function creerEnLigne(page) {
  // The menu's items that need the game server.
  const items = ['inviter', 'trouver-adversaire', 'parties-en-cours', 'votre-nom'].map((id) => document.getElementById(id));
  const dialogue = document.getElementById('invitation');
  const demande = document.getElementById('demande-annulation');
  const confirmation = document.getElementById('confirmer-abandon');
  // The time controls offered, as the protocol names them; none by default.
  document.getElementById('pendule').replaceChildren(...PENDULES.map(({ nom }, k) => new Option(k === 0 ? t('Sans pendule') : nom, String(k))));
  let disponible = false;
  let raison = t('Recherche du serveur de jeu…');
  let salon = null;      // { room, code } while in a room; room null while coming back to it
  let camp = -1;         // this side's colour; -1 watching
  let ligne = null;      // the game as the server last said it
  let dessin = Promise.resolve();  // that game being loaded and drawn
  let etat = null;       // the room's state as last heard
  let generation = 0;    // a connection left ends what was being done for it
  let connecte = false;  // the connection is up and heard from
  let entendu = 0;       // when the server was last heard, on this page's clock
  let pouls = null;      // the heartbeat's timer
  let demandesPouls = [];  // when it asked, on this page's clock, each request not yet answered
  let dernierPouls = 0;    // when it last asked (0: ask at once)
  let differee = null;   // {envoyer(room), texte}: a decision made while the connection was lost
  let renvoyee = null;   // the same, sent on return, with the line it was sent on, until answered
  let fige = false;      // the room gone: the board shows its game and takes no move
  let trouve = false;    // the room is the game the queue found: its first seat says so

  // The menu item greyed, saying why, where the site is served without its game server.
  function marquer() {
    for (const item of items) {
      item.setAttribute('aria-disabled', String(!disponible));
      item.querySelector('.pourquoi').textContent = disponible ? '' : ` (${raison})`;
    }
  }
  async function verifierServeur() {
    try {
      const r = await fetch(ADRESSE_ETAT, { cache: 'no-store' });
      disponible = r.ok && (await r.json()).enLigne === true;
    } catch {
      disponible = false;
    }
    raison = disponible ? '' : t('indisponible : ce site est servi sans serveur de jeu');
    marquer();
    return disponible;
  }

  const revanche = creerRevanche({
    proposer: () => demander((room) => room.send(DEMANDES.REVANCHE)),
    aviser: page.aviser,
  });
  const absence = creerAbsence({ annoncer: page.annoncer, oublierAvis: page.oublierAvis, moi: () => camp });
  const pendules = creerPendules({ annoncer: page.annoncer, moi: () => camp });

  // A request other than a decision (undo, rematch, resignation, claim): sent while the connection
  // is up; meanwhile refused in words, to be asked again once it is back. Resolves whether it went.
  function demander(envoyer) {
    if (connecte) envoyer(salon.room);
    else page.aviser(t('Hors connexion : demandez-le à nouveau une fois la connexion revenue.'));
    return connecte;
  }

  // The game under way: someone is to decide (-1 at the end).
  const enCours = () => salon !== null && (page.jeu()?.attente?.camp ?? -1) >= 0;
  const peutAbandonner = () => camp >= 0 && enCours() && etat?.blancOccupe && etat?.noirOccupe;
  const peutReclamer = () => camp >= 0 && etat?.reclamation === camp;

  // "Abandonner" and "Réclamer la victoire", greyed with the reason while they cannot act.
  const POURQUOI = {
    abandonner: t('pendant une partie en ligne que vous jouez'),
    reclamer: t('quand votre adversaire est parti, ou ne joue plus'),
  };
  function marquerItems() {
    for (const [id, oui] of [['abandonner', peutAbandonner()], ['reclamer', peutReclamer()]]) {
      const element = document.getElementById(id);
      element.setAttribute('aria-disabled', String(!oui));
      element.querySelector('.pourquoi').textContent = oui ? '' : ` (${POURQUOI[id]})`;
    }
  }

  // Who sits at each colour, by name, on a line of its own (a name is another player's words: only
  // ever text), and, with who watches and who is away, for screen readers.
  function direPlaces() {
    const places = document.getElementById('places');
    const ligneJoueurs = document.getElementById('joueurs');
    ligneJoueurs.hidden = !salon || !etat;
    if (!salon || !etat) {
      places.textContent = '';
      return;
    }
    const occupe = [etat.blancOccupe, etat.noirOccupe];
    const present = [etat.blancConnecte, etat.noirConnecte];
    const noms = [etat.nomBlancs ?? '', etat.nomNoirs ?? ''];
    const nomme = (c) => {
      if (!occupe[c]) return t('place libre');
      return c === camp ? t('{nom} (vous)', { nom: noms[c] }) : noms[c];
    };
    ligneJoueurs.textContent = t('Blancs : {blancs} · Noirs : {noirs}', { blancs: nomme(0), noirs: nomme(1) });
    const qui = (c) => {
      if (c === camp) return t('vous');
      if (!occupe[c]) return t('place libre');
      if (camp >= 0) return present[c] ? t('votre adversaire') : t('votre adversaire, déconnecté');
      return present[c] ? t('un joueur') : t('un joueur, déconnecté');
    };
    const n = etat.spectateurs ?? 0;
    places.textContent = (camp < 0 ? t('Vous regardez la partie. ') : '')
      + t('Blancs : {blancs} ; noirs : {noirs}. ', { blancs: qui(0), noirs: qui(1) })
      + (n === 0 ? t('Aucun spectateur.') : tn('{n} spectateur.', '{n} spectateurs.', n));
  }

  // The server's state, each time it changes: the game drawn, the opponent's presence, a request
  // to take back a decision, an offer of another game, a claim open, the clocks.
  function suivreEtat(e) {
    etat = e;
    if (e.ligne && e.ligne !== ligne) {
      ligne = e.ligne;
      dessin = page.montrerLigne(ligne, camp);
      if (renvoyee) {
        const { texte } = renvoyee;
        renvoyee = null;
        dessin.then(() => page.aviser(t('Votre décision faite hors connexion ({decision}) a été jouée.', { decision: texte })));
      }
    }
    const autre = 1 - camp;
    const occupe = [e.blancOccupe, e.noirOccupe];
    if (camp >= 0 && !occupe[autre]) attenteAmi();
    else if (dialogue.open && dialogue.dataset.salon === salon?.code) dialogue.close();  // the server says he came
    const annulation = e.annulation ?? -1;
    if (annulation === autre && camp >= 0 && !demande.open) demande.show();
    if (annulation !== autre && demande.open) demande.close();
    revanche.suivre(camp, e.revanche ?? -1);
    absence.suivre(e);
    montrerArchive(e.archive);
    // Clocks changed: the state's delay on its way, unknown, is made good by the heartbeat asked at once.
    if (pendules.suivre(e)) dernierPouls = 0;
    direPlaces();
    dessin.then(marquerItems, marquerItems);
    envoyerDifferee();
  }

  // A decision made while the connection was lost goes once it is back: the server plays it if it
  // still may be, or says why not.
  function envoyerDifferee() {
    if (!differee || !connecte || camp < 0) return;
    renvoyee = differee;
    differee = null;
    renvoyee.envoyer(salon.room);
  }

  function refuser(r) {
    if (!renvoyee) {
      page.aviser(r);
      return;
    }
    page.aviser(t('Votre décision faite hors connexion ({decision}) est refusée : {raison}', { decision: renvoyee.texte, raison: r }));
    renvoyee = null;
  }

  function texteSiege(nouveau, premier, echange) {
    if (camp < 0) return t('Vous regardez cette partie : elle se joue entre deux autres personnes (lecture seule).');
    const valeurs = { camp: nomCamp(camp) };
    if (echange) {
      return premier ? t('De retour : la revanche a commencé, vous jouez maintenant les {camp}.', valeurs)
        : t('Revanche : une nouvelle partie commence, vous jouez maintenant les {camp}.', valeurs);
    }
    if (nouveau && trouve) return t('Adversaire trouvé : la partie en ligne commence, vous jouez les {camp}.', valeurs);
    return nouveau ? t('Vous jouez les {camp}.', valeurs) : t('De retour dans la partie : vous jouez les {camp}.', valeurs);
  }

  // The finished game's permanent link, once the server has kept it (none: hidden).
  function montrerArchive(id) {
    const lien = document.getElementById('lien-archive');
    lien.hidden = !id;
    if (id) lien.href = lienVers(`archive=${id}`);
  }

  function attenteAmi() {
    document.getElementById('etat-invitation').textContent = t('En attente de votre ami…');
  }

  // Enters a room: its events followed, the heartbeat begun, the address kept for a reload.
  function entrer(room) {
    const g = ++generation;
    salon = { room, code: room.roomId };
    connecte = true;
    entendu = performance.now();
    history.replaceState(null, '', `#salon=${salon.code}`);
    let premier = true;
    // Anything from the server tells that the connection lives.
    const ecouter = (f) => (...args) => {
      if (g !== generation) return undefined;
      entendu = performance.now();
      return f(...args);
    };
    room.onMessage(AVIS.SIEGE, ecouter(async ({ camp: c, secret }) => {
      if (typeof secret === 'string') garderSecret(salon.code, secret);
      // Seated, then given the other seat: the server began another game, the colours swapped.
      const echange = camp >= 0 && c >= 0 && c !== camp;
      const arrivee = premier;
      premier = false;
      camp = c;
      revanche.suivre(camp, etat?.revanche ?? -1);
      // Said once the game is drawn from this seat: a notice goes with the game it speaks of.
      if (ligne) await page.montrerLigne(ligne, camp);
      if (g === generation) page.aviser(texteSiege(typeof secret === 'string', arrivee, echange));
      trouve = false;
      if (etat) suivreEtat(etat);
    }));
    room.onMessage(AVIS.REFUS, ecouter((avis) => refuser(motsDuServeur(avis.raison, avis))));
    // The server's news often comes with a new game (an undo granted, a rematch begun): said once
    // that game is drawn, since a notice goes with the game it speaks of.
    room.onMessage(AVIS.INFO, ecouter((avis) => {
      const dire = () => { if (g === generation) page.aviser(motsDuServeur(avis.texte, avis)); };
      dessin.then(dire, dire);
    }));
    room.onMessage(AVIS.ABSENCE, ecouter(({ camp: c, secondes }) => {
      if ((c === 0 || c === 1) && Number.isInteger(secondes) && secondes >= 0) absence.commencer(c, secondes);
    }));
    room.onMessage(AVIS.POULS, ecouter((temps) => pendules.entendre(temps, demandesPouls.shift())));
    room.onStateChange(ecouter(suivreEtat));
    // Leaving on purpose starts a new generation first: any other end is a lost connection, the
    // server stopping, or this seat taken back from another tab.
    room.onLeave((code) => {
      if (g !== generation) return;
      if (code === FERMETURES.REPRISE) finir(t('Cette partie se joue maintenant dans un autre onglet : celui-ci ne la suit plus.'));
      else revenir(code === FERMETURE_SERVEUR ? 'serveur' : 'coupure');
    });
    battre(g);
  }

  // The heartbeat: asked every PERIODE_MS; a connection silent for SILENCE_MS is lost, whatever
  // its socket says (a network that drops packets closes nothing).
  function battre(g) {
    clearInterval(pouls);
    demandesPouls = [];
    dernierPouls = 0;
    pouls = setInterval(() => {
      if (g !== generation) return;
      const t = performance.now();
      if (t - entendu > POULS.SILENCE_MS) revenir('silence');
      else if (t - dernierPouls >= POULS.PERIODE_MS) {
        dernierPouls = t;
        try {
          salon.room.send(DEMANDES.POULS);
          // Answered in the order asked, on the one connection.
          demandesPouls.push(t);
        } catch { /* the silence will tell */ }
      }
    }, POULS.PERIODE_MS / 4);
  }

  // Whose fault a lost connection is, as far as this page can tell: this browser offline, or its
  // connection silent, is its own; a server that said it stops, or that no longer answers while
  // this browser is online, is the server's; a connection cut while the server answers is its own.
  async function texteDePerte(cause) {
    if (!navigator.onLine) return TEXTES_PERTE.horsLigne;
    if (cause === 'silence') return TEXTES_PERTE.silence;
    if (cause === 'serveur') return TEXTES_PERTE.serveur;
    return (await verifierServeur()) ? TEXTES_PERTE.coupure : TEXTES_PERTE.serveur;
  }

  // Joins the room of `code` under this player's name, this browser's seat there taken back by its
  // secret, if it has one, else the seat its `jeton` names (a game the queue found); its player key
  // goes with it, for the list of its finished games.
  async function entrerDans(code, jeton) {
    const secret = lireSecret(code);
    const place = secret ? { secret } : jeton ? { jeton } : {};
    return (await creerSalon()).joinById(code, { cle: cleDuJoueur(), ...optionsNom(), ...place });
  }

  // The connection lost: back to the same seat by its secret, one attempt after the other, for as
  // long as the server knows the room; what stands in the way said, whenever it changes.
  async function revenir(cause) {
    const g = ++generation;
    const { code, room } = salon;
    salon = { code, room: null };
    connecte = false;
    clearInterval(pouls);
    try { room?.connection.close(); } catch { /* already closed */ }
    let dit = await texteDePerte(cause);
    if (g === generation) page.aviser(dit);
    for (;;) {
      try {
        const nouvelle = await entrerDans(code);
        if (g !== generation) {
          nouvelle.leave(true);
          return;
        }
        entrer(nouvelle);
        return;
      } catch (e) {
        if (g !== generation) return;
        if (e?.code === CODES.INTROUVABLE && await verifierServeur()) {
          if (g === generation) perdue(code);
          return;
        }
        const texte = await texteDePerte(cause === 'silence' ? 'coupure' : cause);
        if (g !== generation) return;
        if (texte !== dit && texte !== TEXTES_PERTE.coupure) page.aviser(texte);
        dit = texte;
      }
      await Promise.race([attendre(REPRISE_MS), new Promise((fin) => window.addEventListener('online', fin, { once: true }))]);
      if (g !== generation) return;
    }
  }

  // The room the server does not keep (over and left by all): the game stays in view, read-only,
  // and a new one is offered.
  function perdue(code) {
    oublierSecret(code);
    finir(t("Cette partie en ligne n'est plus sur le serveur de jeu : elle est finie, et tous l'ont quittée. {engager}", { engager: ENGAGER }));
    verifierServeur();
  }

  // This page no longer follows the room: the board keeps the game and takes no move, the address
  // forgets the room, and the one thing to do is offered.
  function finir(texte) {
    sortir();
    fige = true;
    page.redessiner();
    page.alerter(texte, t('Nouvelle partie'), () => page.nouvellePartie());
  }

  // Opens a room, this side playing `c` (0: white, who gives first), with the time control `pendule`.
  async function creer(c, pendule) {
    const etatInvitation = document.getElementById('etat-invitation');
    etatInvitation.textContent = t('Création de la partie…');
    try {
      page.quitterLocal();
      quitter();
      const room = await (await creerSalon()).create(SALLE, { camp: c, pendule, cle: cleDuJoueur(), ...optionsNom() });
      ligne = null;
      camp = c;
      entrer(room);
      dialogue.dataset.salon = salon.code;
      montrerLien(salon.code);
      attenteAmi();
    } catch {
      etatInvitation.textContent = (await verifierServeur())
        ? "La partie n'a pas pu être créée : réessayez dans un instant."
        : "La partie n'a pas pu être créée : le serveur de jeu ne répond pas.";
    }
  }

  function montrerLien(code) {
    const adresse = document.getElementById('adresse-salon');
    adresse.value = lienDuSalon(code);
    document.getElementById('lien-salon').hidden = false;
    for (const id of ['choix-camp', 'choix-pendule']) document.getElementById(id).disabled = true;
    document.getElementById('creer-salon').hidden = true;
    document.getElementById('partager-lien').hidden = typeof navigator.share !== 'function';
  }

  document.getElementById('creer-salon').addEventListener('click', () =>
    creer(Number(dialogue.querySelector('input[name=camp]:checked').value),
      Number(document.getElementById('pendule').value)));
  document.getElementById('copier-lien').addEventListener('click', async () => {
    const adresse = document.getElementById('adresse-salon');
    const etatInvitation = document.getElementById('etat-invitation');
    try {
      await navigator.clipboard.writeText(adresse.value);
      etatInvitation.textContent = t('Lien copié : envoyez-le à votre ami.');
    } catch {
      adresse.select();
      etatInvitation.textContent = t('Le lien est sélectionné : copiez-le (Ctrl+C) et envoyez-le à votre ami.');
    }
  });
  document.getElementById('partager-lien').addEventListener('click', () => {
    navigator.share({ title: 'Zerodovez', text: t('Une partie de Zerodovez ?'), url: document.getElementById('adresse-salon').value })
      .catch(() => {});  // the sheet closed without sharing
  });
  document.getElementById('fermer-invitation').addEventListener('click', () => dialogue.close());
  document.getElementById('accepter-annulation').addEventListener('click', () => demander((room) => room.send(DEMANDES.ANNULER)));
  document.getElementById('refuser-annulation').addEventListener('click', () => demander((room) => room.send(DEMANDES.REFUSER_ANNULATION)));
  document.getElementById('confirmer-abandonner').addEventListener('click', () => {
    confirmation.close();
    if (!peutAbandonner()) return;
    demander((room) => room.send(DEMANDES.ABANDONNER));
  });
  document.getElementById('continuer-partie').addEventListener('click', () => confirmation.close());

  // Nothing of the room is followed any more.
  function sortir() {
    ++generation;
    clearInterval(pouls);
    salon = null;
    connecte = false;
    camp = -1;
    ligne = null;
    etat = null;
    differee = null;
    renvoyee = null;
    absence.oublier();
    pendules.oublier();
    revanche.suivre(-1, -1);
    montrerArchive('');
    direPlaces();
    marquerItems();
    if (demande.open) demande.close();
    if (codeDeLAdresse()) history.replaceState(null, '', location.pathname + location.search);
  }

  /** Leaves the room (a new game here); the seat is given up, its secret kept to take it back. */
  function quitter() {
    fige = false;
    if (!salon) return;
    const { room } = salon;
    sortir();
    room?.leave(true).catch(() => {});
  }

  // What keeps a link from opening its room, in words.
  async function refusDEntree(e) {
    if (e?.code === CODES.COMPLET) return t('Cette partie en ligne est complète : ses deux joueurs sont là et toutes les places de spectateur sont prises.');
    if (!(await verifierServeur())) return t('Le serveur de jeu ne répond pas : la partie en ligne ne peut pas être rejointe pour le moment.');
    if (e?.code === CODES.INTROUVABLE) return t("Cette partie en ligne n'existe pas, ou plus : elle est finie et tous l'ont quittée, ou son lien est incomplet. {engager}", { engager: ENGAGER });
    return t('La partie en ligne ne peut pas être rejointe pour le moment : réessayez dans un instant.');
  }

  // Joins the room of a link: this browser's seat taken back when it has one, else the free seat
  // (or the one `jeton` names, in a game the queue found), else watching.
  async function rejoindre(code, jeton) {
    if (salon?.code === code) return;
    page.aviser(t('Connexion à la partie en ligne…'));
    try {
      const room = await entrerDans(code, jeton);
      page.quitterLocal();
      quitter();
      ligne = null;
      trouve = jeton !== undefined;
      entrer(room);
    } catch (e) {
      if (e?.code === CODES.INTROUVABLE) {
        oublierSecret(code);
        if (codeDeLAdresse() === code) history.replaceState(null, '', location.pathname + location.search);
      }
      page.aviser(await refusDEntree(e));
    }
  }

  // A decision of this side: sent, or kept while the connection is lost and sent on its return.
  function decider(envoyer, texte) {
    if (!salon || camp < 0 || fige) return;
    if (connecte) {
      envoyer(salon.room);
      return;
    }
    differee = { envoyer, texte };
    page.aviser(t('Hors connexion : votre décision ({decision}) sera envoyée dès le retour de la connexion.', { decision: texte }));
  }

  function direIndisponible() {
    page.aviser(t('Jouer en ligne : {raison}.', { raison }));
    verifierServeur();
  }

  // The key T: both clocks said.
  document.addEventListener('keydown', (e) => {
    if (e.defaultPrevented || e.altKey || e.ctrlKey || e.metaKey || e.key.toLowerCase() !== 't' || !salon
      || document.querySelector('dialog[open]') || e.target.closest?.('input, textarea, select, [contenteditable]')) return;
    e.preventDefault();
    page.annoncer(pendules.dire());
  });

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
    /** Whether the game server answers here. */
    disponible: () => disponible,
    /** Says why online play is not there, and looks for the server again. */
    direIndisponible,
    /** Enters the game the queue found, at the seat its token names. */
    apparier: (code, jeton) => rejoindre(code, jeton),
    /** Enters a game as a watcher (or at this browser's seat there). */
    regarder: (code) => rejoindre(code),
    /** "Inviter un ami": the choice of colour and clock, then the link. */
    inviter() {
      if (!disponible) {
        direIndisponible();
        return;
      }
      document.getElementById('lien-salon').hidden = true;
      for (const id of ['choix-camp', 'choix-pendule']) document.getElementById(id).disabled = false;
      document.getElementById('creer-salon').hidden = false;
      document.getElementById('etat-invitation').textContent = '';
      delete dialogue.dataset.salon;
      dialogue.showModal();
    },
    quitter,
    /** Whether the game shown is an online one (also while its connection comes back). */
    actif: () => salon !== null,
    /** Whether the board shows an online game this page no longer follows: it takes no move. */
    fige: () => fige,
    /** This side's colour online (-1 watching, or offline). */
    camp: () => (salon ? camp : -1),
    /** This side gives `piece`: sent to the referee, the board changes when the server says so. */
    donner(piece) {
      decider((room) => room.send(DEMANDES.DONNER, { piece }), t('donner la pièce {donnee}', { donnee: piece }));
    },
    /** This side places its piece in `colonne` (from 0, the left one), as `donner` is sent. */
    placer(colonne, retournee) {
      decider((room) => room.send(DEMANDES.PLACER, { colonne, retournee }), retournee ? t("placer en colonne {colonne} à l'envers", { colonne: colonne + 1 })
        : t('placer en colonne {colonne}', { colonne: colonne + 1 }));
    },
    /** Asks the other to take back this side's latest decision (or consents to the other's request). */
    annuler() {
      if (!salon || camp < 0) return;
      const envoyee = demander((room) => room.send(DEMANDES.ANNULER));
      if (envoyee && etat?.annulation !== 1 - camp) page.aviser(t("Demande d'annulation envoyée : votre adversaire doit l'accepter."));
    },
    /** "Partie" › "Abandonner": asked for confirmation first. */
    abandonner() {
      if (peutAbandonner()) confirmation.showModal();
      else page.aviser(`Abandonner : seulement ${POURQUOI.abandonner}.`);
    },
    /** "Partie" › "Réclamer la victoire", when the server allows it. */
    reclamer() {
      if (peutReclamer()) demander((room) => room.send(DEMANDES.RECLAMER));
      else page.aviser(t('Réclamer la victoire : seulement {quand}.', { quand: POURQUOI.reclamer }));
    },
    /** The largest gap found between this page's clocks and the server's, in ms. */
    ecartPendules: () => pendules.ecart(),
  };
}
