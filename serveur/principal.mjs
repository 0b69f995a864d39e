// node serveur/principal.mjs [--port N] [--adresse A] [--site DOSSIER] [--redis URL]
//                            [--adresse-publique HOTE:PORT[/CHEMIN]]
// Also from the environment: ZERODOVEZ_PORT, ZERODOVEZ_ADRESSE, ZERODOVEZ_SITE, ZERODOVEZ_REDIS,
// ZERODOVEZ_ADRESSE_PUBLIQUE. Prints the address once it listens; stops on SIGINT or SIGTERM,
// telling every player.
import { parseArgs } from 'node:util';
import { demarrer } from './demarrer.mjs';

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

let serveur;
try {
  serveur = await demarrer({
    port, adresse: valeurs.adresse, site: valeurs.site, redis: valeurs.redis ?? null,
    adressePublique: valeurs['adresse-publique'],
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
