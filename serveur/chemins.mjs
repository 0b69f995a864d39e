// Where the server finds the project's files.
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const racine = join(dirname(fileURLToPath(import.meta.url)), '..');
export const constructionWeb = process.env.ZERODOVEZ_BUILD_WEB ?? join(racine, 'build-web');
export const siteParDefaut = join(constructionWeb, 'site');

/** A module of the WebAssembly build (build-web/), by its path there. */
export const importerConstruit = (...chemin) => import(pathToFileURL(join(constructionWeb, ...chemin)).href);
