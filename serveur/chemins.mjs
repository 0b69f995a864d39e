// Where the server finds the project's files.
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const racine = join(dirname(fileURLToPath(import.meta.url)), '..');
export const siteParDefaut = join(racine, 'build-web', 'site');
