// The engine's own numbers and names, as the build writes them from its headers (constantes.js): the
// server bounds what it reads by them and words the colours by them, never retyping them.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { constructionWeb } from './chemins.mjs';

export const { NB_PIECES, NB_COLONNES, BLANC, NOIR, CAMPS } = await import(
  pathToFileURL(join(constructionWeb, 'web', 'moteur', 'constantes.js')).href);
