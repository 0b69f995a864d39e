// The referee: the engine's WebAssembly module for node, one instance for the whole process,
// shared by every room (a room keeps only its line). Built into build-web/serveur/arbitre/ by
// scripts/construire-web.sh; ZERODOVEZ_BUILD_WEB names another build folder.
import { importerConstruit } from './chemins.mjs';

const { creerArbitre } = await importerConstruit('serveur', 'arbitre', 'arbitre.js');

export const arbitre = await creerArbitre();
