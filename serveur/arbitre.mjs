// The referee: the engine's WebAssembly module for node, one instance for the whole process,
// shared by every room (a room keeps only its line). Built into build-web/serveur/arbitre/ by
// scripts/construire-web.sh; ZERODOVEZ_BUILD_WEB names another build folder.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { constructionWeb } from './chemins.mjs';

const { creerArbitre } = await import(pathToFileURL(join(constructionWeb, 'serveur', 'arbitre', 'arbitre.js')).href);

export const arbitre = await creerArbitre();
