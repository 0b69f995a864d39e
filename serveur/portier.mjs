// The door before the framework: who each request comes from (adresses.mjs: an address, an IPv6
// client by his /64), and what that client may still do (limites.mjs). A room request is bounded
// in size and, past its address's limits, answered in French without reaching the framework; a
// WebSocket counts among its address's connections while it is open, and past them it is refused
// likewise. Every refusal is the address's fault, for the journal.
import { cleDuClient } from './adresses.mjs';
import { auNomDe, CREATIONS, estRequeteDeSalle, methodeDeSalle, observerRefus, salleDeRequete } from './adaptateur.mjs';
import { LIMITES, SALON } from './protocole.mjs';
import { LIMITES_DITES, RAISONS } from './textes.mjs';

/**
 * Puts the door before `serveurHttp`'s listeners of requests and of WebSocket upgrades.
 * @param mandataires  the trusted proxies (lireMandataires)
 * @param limites      a LimitesParAdresse
 * @param journal      a Journal
 * @param preparer     (code) => a promise of '' once the room of `code` is readied before a join
 *                     by code, or of the client's refusal (reprise.mjs); its failure is told to
 *                     the journal, and the client refused
 */
export function poserPortier(serveurHttp, { mandataires, limites, journal, preparer }) {
  avant(serveurHttp, 'request', (req, res, suite) => {
    if (req.method !== 'POST' || !estRequeteDeSalle(req)) {
      suite();
      return;
    }
    const adresse = cleDuClient(req, mandataires);
    const refus = refusDeSalle(req, adresse, limites);
    if (refus) {
      journal.faute(adresse, refus.texte);
      repondre(res, refus.statut, refus.texte);
      return;
    }
    const entrer = () => {
      // The framework reads a room request's whole body before looking at it: bounded here first.
      let lus = 0;
      req.on('data', (morceau) => {
        lus += morceau.length;
        if (lus > LIMITES.REQUETE) req.destroy();
      });
      observerRefus(res, (texte) => journal.faute(adresse, texte));
      suite();
    };
    if (methodeDeSalle(req) !== 'joinById') {
      entrer();
      return;
    }
    // The body waits, unread, while the room is readied.
    preparer(salleDeRequete(req)).then((refus) => (refus ? repondre(res, 503, refus) : entrer()), (erreur) => {
      journal.erreur(erreur);
      repondre(res, 503, RAISONS.reprise);
    });
  });
  avant(serveurHttp, 'upgrade', (req, socket, tete, suite) => {
    const adresse = cleDuClient(req, mandataires);
    const refus = limites.ouvrir(adresse);
    if (refus) {
      journal.faute(adresse, refus);
      socket.end(reponseBrute(429, 'Too Many Requests', refus));
      return;
    }
    socket.once('close', () => limites.fermer(adresse));
    auNomDe(adresse, suite);
  });
  // A connection silent past ENTREE (the server's headersTimeout), or whose request does not read:
  // told so, where node would answer without a word.
  serveurHttp.on('clientError', (erreur, socket) => {
    // As node itself does: an answer already begun on that connection cannot be followed by another.
    if (!socket.writable || socket._httpMessage?.headersSent) {
      socket.destroy();
      return;
    }
    const silence = erreur.code === 'ERR_HTTP_REQUEST_TIMEOUT';
    const texte = silence ? LIMITES_DITES.silence : LIMITES_DITES.illisible;
    journal.faute(cleDuClient({ socket, headers: {} }, mandataires), texte);
    socket.end(reponseBrute(silence ? 408 : 400, silence ? 'Request Timeout' : 'Bad Request', texte));
  });
}

// Puts `garde(...arguments, suite)` before the listeners `evenement` has now: `suite()` calls them.
function avant(serveur, evenement, garde) {
  const ecouteurs = serveur.listeners(evenement);
  serveur.removeAllListeners(evenement);
  serveur.on(evenement, (...args) => garde(...args, () => {
    for (const ecouteur of ecouteurs) ecouteur.apply(serveur, args);
  }));
}

/** Why a room request is refused before the framework sees it ({ statut, texte }), or null. */
function refusDeSalle(req, adresse, limites) {
  if (!(Number(req.headers['content-length']) <= LIMITES.REQUETE)) return { statut: 413, texte: RAISONS.tropLong };
  // The public room is one for the whole server: entering it opens nothing of the player's own.
  const cree = CREATIONS.has(methodeDeSalle(req)) && salleDeRequete(req) !== SALON;
  const plein = limites.pleine(adresse) || (cree ? limites.creer(adresse) : '');
  return plein ? { statut: 429, texte: plein } : null;
}

// Refused as the framework refuses (its client reads the reason in `error`), the body unread.
function repondre(res, statut, texte) {
  res.writeHead(statut, { 'Content-Type': 'application/json', Connection: 'close' });
  res.end(JSON.stringify({ error: texte }));
}

/** An HTTP answer written on a socket whose upgrade is refused. */
function reponseBrute(statut, nom, texte) {
  return `HTTP/1.1 ${statut} ${nom}\r\nContent-Type: text/plain; charset=utf-8\r\n`
    + `Content-Length: ${Buffer.byteLength(texte)}\r\nConnection: close\r\n\r\n${texte}`;
}
