// The page's sentences are built from the engine's words, which come in lower case ("blancs",
// "noirs"): a sentence that begins with one capitalises it here.

/** "blancs (vous) : 3" → "Blancs (vous) : 3". */
export const majuscule = (t) => t.charAt(0).toUpperCase() + t.slice(1);
