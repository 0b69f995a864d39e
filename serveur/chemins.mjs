// Where the server finds the project's files.
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const racine = join(dirname(fileURLToPath(import.meta.url)), '..');
export const constructionWeb = process.env.ZERODOVEZ_BUILD_WEB ?? join(racine, 'build-web');
export const siteParDefaut = join(constructionWeb, 'site');
