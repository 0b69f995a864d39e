// One process: the site's files and the game rooms on one port; with Redis, one of several.
import http from 'node:http';
import { realpath } from 'node:fs/promises';
import { Server } from '@colyseus/core';
import { WebSocketTransport } from '@colyseus/ws-transport';
import { RedisPresence } from '@colyseus/redis-presence';
import { RedisDriver } from '@colyseus/redis-driver';
import { sallePour } from './salle.mjs';
import { servirFichier } from './statique.mjs';
import { siteParDefaut } from './chemins.mjs';
import { ADRESSE_ETAT, LIMITES, POULS, SALLE } from './protocole.mjs';

function repondre(site, req, res) {
  const chemin = (req.url ?? '/').split('?')[0];
  if (chemin === `/${ADRESSE_ETAT}`) {
    res.writeHead(200, { 'Content-Type': 'application/json', 'Cache-Control': 'no-store' });
    res.end(JSON.stringify({ enLigne: true }));
    return;
  }
  servirFichier(site, req, res, chemin).catch(() => res.destroy());
}

// The framework reads a room request's whole body before looking at it: bound it first.
function bornerRequetesDeSalle(serveurHttp) {
  const ecouteurs = serveurHttp.listeners('request');
  serveurHttp.removeAllListeners('request');
  serveurHttp.on('request', (req, res) => {
    if (req.method === 'POST' && req.url?.includes('/matchmake')) {
      if (!(Number(req.headers['content-length']) <= LIMITES.REQUETE)) {
        res.writeHead(413, { Connection: 'close' });
        res.end();
        return;
      }
      let lus = 0;
      req.on('data', (morceau) => {
        lus += morceau.length;
        if (lus > LIMITES.REQUETE) req.destroy();
      });
    }
    for (const ecouteur of ecouteurs) ecouteur.call(serveurHttp, req, res);
  });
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
 * @returns { port, arreter(): Promise } (arreter tells every client and closes the rooms)
 */
export async function demarrer({ port = 8000, adresse = '127.0.0.1', site = siteParDefaut,
  redis = null, adressePublique, attente, inactivite, basePendule } = {}) {
  const siteReel = await realpath(site);
  const serveurHttp = http.createServer((req, res) => repondre(siteReel, req, res));
  // The server's side of the heartbeat: a connection that answers no ping for two rounds is closed,
  // and its seat held, within seconds.
  const transport = new WebSocketTransport({ server: serveurHttp, maxPayload: LIMITES.TRAME,
    pingInterval: POULS.PERIODE_MS, pingMaxRetries: 2 });
  const options = { transport, greet: false, gracefullyShutdown: false, publicAddress: adressePublique };
  if (redis) {
    options.presence = new RedisPresence(redis);
    options.driver = new RedisDriver(redis);
  }
  const jeu = new Server(options);
  jeu.define(SALLE, sallePour({ attente, inactivite, basePendule }));
  bornerRequetesDeSalle(serveurHttp);
  await jeu.listen(port, adresse);
  return {
    port: serveurHttp.address().port,
    arreter: () => jeu.gracefullyShutdown(false),
  };
}
