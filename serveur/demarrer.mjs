// One process: the site's files, the game rooms and the finished games kept (the store) on one
// port, every game kept in the store; with Redis and PostgreSQL, one of several.
import http from 'node:http';
import { randomUUID } from 'node:crypto';
import { realpath } from 'node:fs/promises';
import { Server } from '@colyseus/core';
import { WebSocketTransport } from '@colyseus/ws-transport';
import { RedisPresence } from '@colyseus/redis-presence';
import { RedisDriver } from '@colyseus/redis-driver';
import { sallePour } from './salle.mjs';
import { SalleSalon } from './salon.mjs';
import { verifierNom } from './noms.mjs';
import { servirFichier } from './statique.mjs';
import { siteParDefaut } from './chemins.mjs';
import { ADRESSE_ETAT, ADRESSE_NOM, LIMITES, POULS, SALLE, SALON } from './protocole.mjs';
import { journalDuCadre, surveillerConnexions, verifierCadre } from './adaptateur.mjs';
import { poserPortier } from './portier.mjs';
import { LimitesParAdresse, ENTREE } from './limites.mjs';
import { Journal } from './journal.mjs';
import { ouvrirMagasin, DOSSIER_PAR_DEFAUT } from './magasin/magasin.mjs';
import { repondreArchives } from './archives.mjs';
import { preparerReprises } from './reprise.mjs';

/** How long a process holds a game without renewing its lease (ms): a game of a process that died waits this long. */
export const BAIL_PAR_DEFAUT = 15_000;

const repondreJson = (res, valeur) => {
  res.writeHead(200, { 'Content-Type': 'application/json', 'Cache-Control': 'no-store' });
  res.end(JSON.stringify(valeur));
};

function repondre(site, magasin, req, res) {
  const [chemin, requete = ''] = (req.url ?? '/').split('?');
  if (repondreArchives(magasin, req, res, chemin)) return;
  if (chemin === `/${ADRESSE_ETAT}`) {
    repondreJson(res, { enLigne: true });
    return;
  }
  // A name checked as a game's join will check it, before the page keeps it.
  if (chemin === `/${ADRESSE_NOM}`) {
    repondreJson(res, verifierNom(new URLSearchParams(requete).get('nom') ?? ''));
    return;
  }
  servirFichier(site, req, res, chemin).catch(() => res.destroy());
}

/**
 * Starts the server; resolves when it listens.
 * @param options.port        0 for any free port
 * @param options.adresse     the address to listen on
 * @param options.site        the site's folder (build-web/site)
 * @param options.redis       a Redis URL shared by several processes, or null for one alone
 * @param options.adressePublique  where clients reach this very process (host:port[/path]),
 *                            when several processes share the rooms
 * @param options.attente     seconds a seat waits for its player after a lost connection
 * @param options.inactivite  seconds a player may leave his turn unplayed, without clocks
 * @param options.basePendule the milliseconds each side has in a timed game instead of its
 *                            control's (the tests' hook)
 * @param options.mandataires the proxies whose X-Forwarded-For names the client (a Set, lireMandataires)
 * @param options.limites     what one address may do: { sallesParMinute, connexions } (limites.mjs)
 * @param options.base        a postgres:// URL shared by several processes, or null for SQLite
 * @param options.donnees     SQLite's data folder (created at need)
 * @param options.bail        ms a game stays held by this process without its lease renewed
 * @returns { port, arreter(): Promise } (arreter tells every client, closes the rooms and lets
 *          their games go, for the next process to take them back up at once)
 */
export async function demarrer({ port = 8000, adresse = '127.0.0.1', site = siteParDefaut,
  redis = null, adressePublique, attente, inactivite, basePendule, mandataires = new Set(), limites = {},
  base = null, donnees = DOSSIER_PAR_DEFAUT, bail = BAIL_PAR_DEFAUT } = {}) {
  await verifierCadre();
  const siteReel = await realpath(site);
  const magasin = await ouvrirMagasin(base, { dossier: donnees });
  // A SQLite file belongs to one process: whatever process comes next holds what it held. With
  // PostgreSQL each process holds its own games.
  const titulaire = base ? randomUUID() : 'seul';
  const journal = new Journal();
  // A connection that has not sent its request's headers within ENTREE is closed, checked each second.
  const serveurHttp = http.createServer({ headersTimeout: ENTREE * 1000, connectionsCheckingInterval: 1000 },
    (req, res) => repondre(siteReel, magasin, req, res));
  // The server's side of the heartbeat: a connection that answers no ping for two rounds is closed,
  // and its seat held, within seconds.
  const transport = new WebSocketTransport({ server: serveurHttp, maxPayload: LIMITES.TRAME,
    pingInterval: POULS.PERIODE_MS, pingMaxRetries: 2 });
  const options = {
    transport, greet: false, gracefullyShutdown: false, publicAddress: adressePublique, logger: journalDuCadre(journal),
  };
  if (redis) {
    options.presence = new RedisPresence(redis);
    options.driver = new RedisDriver(redis);
  }
  const jeu = new Server(options);
  jeu.define(SALLE, sallePour({ attente, inactivite, basePendule, magasin, titulaire, bail })).enableRealtimeListing();
  jeu.define(SALON, SalleSalon);
  poserPortier(serveurHttp, { mandataires, limites: new LimitesParAdresse(limites), journal,
    preparer: preparerReprises(magasin, titulaire, bail) });
  surveillerConnexions(transport, journal, ENTREE);
  await jeu.listen(port, adresse);
  // Every game held here, its lease renewed well before it runs out.
  const renouveler = setInterval(() => magasin.renouvelerBaux(titulaire, bail).catch((e) => journal.erreur(e)), bail / 3);
  renouveler.unref();
  return {
    port: serveurHttp.address().port,
    async arreter() {
      clearInterval(renouveler);
      await jeu.gracefullyShutdown(false);
      await magasin.fermer();
    },
  };
}
