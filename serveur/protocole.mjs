// The online protocol, the page's own module (web/protocole/protocole.js): the room, the messages'
// names, their fields and bounds, the limits of what a client sends. The build lays it out beside
// the engine's numbers it imports (build-web/web/), whence the server loads it as it loads them.
import { importerConstruit } from './chemins.mjs';

export const {
  ADRESSE_ETAT, ADRESSE_NOM, ARCHIVES, CLE_JOUEUR, SALLE, SALON, OPTIONS_SALLE, OPTIONS_SALON, PENDULE_LIBRE, PENDULES,
  SECRET, CODES, FERMETURES, POULS, DEMANDES, AVIS, SORTES, CHAMPS, LIMITES, duree,
} = await importerConstruit('web', 'protocole', 'protocole.js');
