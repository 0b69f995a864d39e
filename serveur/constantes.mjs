// The engine's own numbers and names, as the build writes them from its headers (constantes.js): the
// server bounds what it reads by them and words the colours by them, never retyping them.
import { importerConstruit } from './chemins.mjs';

export const { NB_PIECES, NB_COLONNES, BLANC, NOIR, CAMPS, FIN } = await importerConstruit('web', 'moteur', 'constantes.js');
