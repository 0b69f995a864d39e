// node serveur/principal.mjs [--port N] [--adresse A] [--site DOSSIER] [--redis URL]
//                            [--adresse-publique HOTE:PORT[/CHEMIN]] [--attente SECONDES]
//                            [--inactivite SECONDES]
// Also from the environment: ZERODOVEZ_PORT, ZERODOVEZ_ADRESSE, ZERODOVEZ_SITE, ZERODOVEZ_REDIS,
// ZERODOVEZ_ADRESSE_PUBLIQUE, ZERODOVEZ_ATTENTE (seconds a seat waits for a player whose connection
// was lost), ZERODOVEZ_INACTIVITE (seconds a player may leave his turn unplayed in a game without
// clocks). The tests' hook ZERODOVEZ_ESSAI_PENDULE_MS gives each side of a timed game that many
// milliseconds, whatever its control. Prints the address once it listens; stops on SIGINT or
// SIGTERM, telling every player.
import { parseArgs } from 'node:util';
import { demarrer } from './demarrer.mjs';
import { ATTENTE_PAR_DEFAUT, INACTIVITE_PAR_DEFAUT } from './salle.mjs';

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
// Whole seconds written in digits only: "1e3", "0x10" or " 5" are a typing slip, not a duration.
function secondes(nom) {
  const n = /^[0-9]{1,6}$/.test(valeurs[nom]) ? Number(valeurs[nom]) : NaN;
  if (!(n >= 1 && n <= DUREE_MAX)) {
    console.error(`Erreur : ${nom} invalide « ${valeurs[nom]} » (de 1 à ${DUREE_MAX} secondes).`);
    process.exit(2);
  }
  return n;
}
const attente = secondes('attente');
const inactivite = secondes('inactivite');
const essai = Number(env.ZERODOVEZ_ESSAI_PENDULE_MS);
const basePendule = Number.isInteger(essai) && essai > 0 ? essai : undefined;

let serveur;
try {
  serveur = await demarrer({
    port, adresse: valeurs.adresse, site: valeurs.site, redis: valeurs.redis ?? null,
    adressePublique: valeurs['adresse-publique'], attente, inactivite, basePendule,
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
