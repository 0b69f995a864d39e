// The finished games kept for good, over HTTP beside the site (ARCHIVES of the protocol): one game
// by the ID of its permanent link, and a browser's own games by its player key, listed or forgotten.
// The key comes in a header, never in an address (which logs and proxies keep); only its hash
// reaches the store, and nothing here writes it anywhere.
import { SECURITE } from './statique.mjs';
import { empreinteDe } from './sieges.mjs';
import { ARCHIVES, CLE_JOUEUR } from './protocole.mjs';
import { TEXTES_ARCHIVES } from './textes.mjs';

/** The player key a join's options or a header carries, when it has the form of one; else null. */
export function lireCle(valeur) {
  return typeof valeur === 'string' && CLE_JOUEUR.test(valeur) ? valeur : null;
}

// What the page shows of a game, and of a game in a list (with the colour the key played).
const publique = ({ id, ligne, nomBlancs, nomNoirs, pendule, resultat, fin, perdant, finieLe }) =>
  ({ id, ligne, nomBlancs, nomNoirs, pendule, resultat, fin, perdant, finieLe });

function envoyer(res, statut, corps, methode = 'GET') {
  const texte = JSON.stringify(corps);
  // A list or a game may be forgotten at any moment: no copy of it is kept on the way.
  res.writeHead(statut, {
    'Content-Type': 'application/json', 'Cache-Control': 'no-store', 'Content-Length': Buffer.byteLength(texte), ...SECURITE,
  });
  res.end(methode === 'HEAD' ? undefined : texte);
}

/**
 * Answers a request for the archive, if it is one (true), from `magasin`; a fault of the store
 * is said in French (503) and the server goes on.
 */
export function repondreArchives(magasin, req, res, chemin) {
  const partie = chemin.startsWith(`/${ARCHIVES.PARTIE}`);
  const miennes = chemin === `/${ARCHIVES.MIENNES}`;
  const oublier = chemin === `/${ARCHIVES.OUBLIER}`;
  if (!partie && !miennes && !oublier) return false;
  const attendue = partie ? ['GET', 'HEAD'] : ['POST'];
  // The body of a list's request carries nothing: not read, and the connection freed after.
  req.resume();
  if (!attendue.includes(req.method)) {
    res.setHeader('Allow', attendue.join(', '));
    envoyer(res, 405, { erreur: TEXTES_ARCHIVES.methode });
    return true;
  }
  servir(magasin, req, res, chemin, partie, oublier).catch(() => envoyer(res, 503, { erreur: TEXTES_ARCHIVES.indisponible }));
  return true;
}

async function servir(magasin, req, res, chemin, partie, oublier) {
  if (partie) {
    const id = chemin.slice(ARCHIVES.PARTIE.length + 1);
    const trouvee = ARCHIVES.ID.test(id) ? await magasin.lireArchive(id) : null;
    if (trouvee) envoyer(res, 200, publique(trouvee), req.method);
    else envoyer(res, 404, { erreur: TEXTES_ARCHIVES.inconnue }, req.method);
    return;
  }
  const cle = lireCle(req.headers[ARCHIVES.ENTETE_CLE]);
  if (cle === null) {
    envoyer(res, 400, { erreur: TEXTES_ARCHIVES.cle });
    return;
  }
  const empreinte = empreinteDe(cle);
  if (oublier) envoyer(res, 200, { oubliees: await magasin.oublierArchives(empreinte) });
  else envoyer(res, 200, { parties: (await magasin.listerArchives(empreinte)).map((a) => ({ ...publique(a), camp: a.camp })) });
}
