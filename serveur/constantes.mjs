// The engine's own numbers, as the build writes them from its headers (constantes.js): the
// server bounds what it reads by them and never retypes them.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { constructionWeb } from './chemins.mjs';

export const { NB_PIECES, NB_COLONNES, BLANC, NOIR } = await import(
  pathToFileURL(join(constructionWeb, 'web', 'constantes.js')).href);
