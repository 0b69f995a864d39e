// node serveur/principal.mjs [--port N] [--adresse A] [--site DOSSIER] [--redis URL]
//                            [--adresse-publique HOTE:PORT[/CHEMIN]] [--attente SECONDES]
//                            [--inactivite SECONDES] [--mandataires A,B] [--salles-par-minute N]
//                            [--connexions N] [--donnees DOSSIER] [--base postgres://…]
// Also from the environment: ZERODOVEZ_PORT, ZERODOVEZ_ADRESSE, ZERODOVEZ_SITE, ZERODOVEZ_REDIS,
// ZERODOVEZ_ADRESSE_PUBLIQUE, ZERODOVEZ_ATTENTE (seconds a seat waits for a player whose connection
// was lost), ZERODOVEZ_INACTIVITE (seconds a player may leave his turn unplayed in a game without
// clocks), ZERODOVEZ_MANDATAIRES (the proxies whose X-Forwarded-For names the client; none by
// default), ZERODOVEZ_SALLES_PAR_MINUTE and ZERODOVEZ_CONNEXIONS (what one address may create and
// hold), ZERODOVEZ_DONNEES (the folder of the SQLite file that keeps the games: donnees/ in the
// project by default), ZERODOVEZ_BASE (a PostgreSQL instead, shared by several processes). The tests' hook ZERODOVEZ_ESSAI_PENDULE_MS gives each side of a timed game that many
// milliseconds, whatever its control. Prints the address once it listens; stops on SIGINT or
// SIGTERM, telling every player.
import { parseArgs } from 'node:util';
import { demarrer } from './demarrer.mjs';
import { ATTENTE_PAR_DEFAUT, INACTIVITE_PAR_DEFAUT } from './salle.mjs';
import { PAR_ADRESSE } from './limites.mjs';
import { lireMandataires } from './adresses.mjs';

const DUREE_MAX = 24 * 3600;  // a seat held, or a turn left, longer than a day is a game lost

const env = process.env;
let valeurs;
try {
  ({ values: valeurs } = parseArgs({
    options: {
      port: { type: 'string', default: env.ZERODOVEZ_PORT ?? '8000' },
      adresse: { type: 'string', default: env.ZERODOVEZ_ADRESSE ?? '127.0.0.1' },
      site: { type: 'string', default: env.ZERODOVEZ_SITE },
      redis: { type: 'string', default: env.ZERODOVEZ_REDIS },
      'adresse-publique': { type: 'string', default: env.ZERODOVEZ_ADRESSE_PUBLIQUE },
      attente: { type: 'string', default: env.ZERODOVEZ_ATTENTE ?? String(ATTENTE_PAR_DEFAUT) },
      inactivite: { type: 'string', default: env.ZERODOVEZ_INACTIVITE ?? String(INACTIVITE_PAR_DEFAUT) },
      mandataires: { type: 'string', default: env.ZERODOVEZ_MANDATAIRES ?? '' },
      'salles-par-minute': { type: 'string', default: env.ZERODOVEZ_SALLES_PAR_MINUTE ?? String(PAR_ADRESSE.SALLES_PAR_MINUTE) },
      connexions: { type: 'string', default: env.ZERODOVEZ_CONNEXIONS ?? String(PAR_ADRESSE.CONNEXIONS) },
      donnees: { type: 'string', default: env.ZERODOVEZ_DONNEES },
      base: { type: 'string', default: env.ZERODOVEZ_BASE },
    },
  }));
} catch (erreur) {
  console.error(`Erreur : ${erreur.message}`);
  process.exit(2);
}
const port = Number(valeurs.port);
if (!Number.isInteger(port) || port < 0 || port > 65535) {
  console.error(`Erreur : port invalide « ${valeurs.port} » (0 à 65535).`);
  process.exit(2);
}
/** A whole number from 1 to `max`, written in digits only ("1e3", "0x10" or " 5" are a typing slip), else the end. */
function entier(texte, nom, max, unite = '') {
  const n = /^[0-9]{1,6}$/.test(texte) ? Number(texte) : NaN;
  if (n >= 1 && n <= max) return n;
  console.error(`Erreur : ${nom} invalide « ${texte} » (de 1 à ${max}${unite}).`);
  process.exit(2);
}
const attente = entier(valeurs.attente, 'attente', DUREE_MAX, ' secondes');
const inactivite = entier(valeurs.inactivite, 'inactivite', DUREE_MAX, ' secondes');
const limites = {
  sallesParMinute: entier(valeurs['salles-par-minute'], 'nombre de salles par minute', 100_000),
  connexions: entier(valeurs.connexions, 'nombre de connexions', 100_000),
};
const mandataires = lireMandataires(valeurs.mandataires);
if (!mandataires) {
  console.error(`Erreur : mandataires invalides « ${valeurs.mandataires} » (des adresses IP séparées par des virgules).`);
  process.exit(2);
}
const essai = Number(env.ZERODOVEZ_ESSAI_PENDULE_MS);
const basePendule = Number.isInteger(essai) && essai > 0 ? essai : undefined;
// The tests' hook ZERODOVEZ_ESSAI_BAIL_MS: a shorter lease, so that a game of a killed process is
// taken over within seconds.
const essaiBail = Number(env.ZERODOVEZ_ESSAI_BAIL_MS);
const bail = Number.isInteger(essaiBail) && essaiBail > 0 ? essaiBail : undefined;

let serveur;
try {
  serveur = await demarrer({
    port, adresse: valeurs.adresse, site: valeurs.site, redis: valeurs.redis ?? null,
    adressePublique: valeurs['adresse-publique'], attente, inactivite, basePendule, mandataires, limites,
    base: valeurs.base || null, donnees: valeurs.donnees, bail,
  });
} catch (erreur) {
  console.error(`Erreur : le serveur ne démarre pas : ${erreur.message}`);
  process.exit(1);
}
const hote = valeurs.adresse.includes(':') ? `[${valeurs.adresse}]` : valeurs.adresse;
console.log(`Zerodovez : http://${hote}:${serveur.port}/ (Ctrl+C pour arrêter)`);

// A promise rejected and left unawaited inside the framework is one request gone wrong: said,
// and the other rooms go on.
process.on('unhandledRejection', (raison) => console.error(`Erreur : ${raison?.stack ?? raison}`));

let arret = false;
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.on(signal, async () => {
    if (arret) process.exit(1);  // a second signal does not wait
    arret = true;
    await serveur.arreter().catch(() => {});
    process.exit(0);
  });
}
