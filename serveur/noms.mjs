// The names players go by before their opponent and the watchers. A name comes from the network
// and is shown on other people's screens: it is checked here, whatever the page checked, so that
// it can neither hide characters, turn text around, nor pass for the game's own words.
import { randomInt } from 'node:crypto';

/** A name's length, in characters once its spaces are tidied. */
export const LONGUEUR_NOM = Object.freeze({ MIN: 2, MAX: 20 });

export const RAISONS_NOM = {
  forme: 'Le nom se donne comme un texte.',
  longueur: `Le nom compte de ${LONGUEUR_NOM.MIN} à ${LONGUEUR_NOM.MAX} caractères.`,
  invisible: 'Le nom ne peut contenir de caractère invisible ou de contrôle.',
  caracteres: "Le nom s'écrit en lettres, chiffres, espaces et ponctuation simple (' - . _).",
  sansLettre: 'Le nom contient au moins une lettre ou un chiffre.',
  reserve: 'Ce nom est réservé au jeu : choisissez-en un autre.',
};

// Letters of the Latin alphabet (accents included): another script's look-alikes ("Ѕerveur" with a
// Cyrillic S) cannot pass for the game's words. Then digits, the space and simple punctuation.
const PERMIS = /^[\p{Script=Latin}0-9 '’.\-_]+$/u;
// What a reader cannot see or that changes how text reads: controls, formats (bidi marks, zero
// widths), separators other than the space, unassigned and private codes, combining marks left alone.
const INVISIBLE = /[\p{C}\p{Z}\p{M}]/u;
const LETTRE = /[\p{L}0-9]/u;

// Who speaks in the game's messages, or what the game calls its players: no player may be called so.
const RESERVES = ['serveur', 'server', 'zerodovez', 'arbitre', 'systeme', 'system', 'administrateur',
  'moderateur', 'anonyme', 'adversaire', 'spectateur'];

// A name as it reads, whatever its casing, spacing, accents, digits standing for letters or letters
// doubled: "S.Y.S.T.È.M.E", "s3rv3ur" and "Zeroo dovez" read as the words they mimic.
const SEMBLABLES = { 0: 'o', 1: 'i', l: 'i', 3: 'e', 4: 'a', 5: 's', 7: 't', 8: 'b', 9: 'g' };
function lecture(texte) {
  return texte.normalize('NFKD').replace(/\p{M}/gu, '').toLowerCase()
    .replace(/[^a-z0-9]/g, '').replace(/[013457890l]/g, (c) => SEMBLABLES[c] ?? c)
    .replace(/(.)\1+/g, '$1');
}
const LECTURES_RESERVEES = RESERVES.map(lecture);

/**
 * A name chosen by a player: { nom }, tidied (its compatibility forms folded, such as full-width
 * letters, the spaces at its ends taken off and those inside made single), or { raison }, in French.
 */
export function verifierNom(texte) {
  if (typeof texte !== 'string') return { raison: RAISONS_NOM.forme };
  const forme = texte.normalize('NFKC');
  if (INVISIBLE.test(forme.replaceAll(' ', ''))) return { raison: RAISONS_NOM.invisible };
  const nom = forme.replace(/ +/g, ' ').trim();
  const taille = [...nom].length;
  if (taille < LONGUEUR_NOM.MIN || taille > LONGUEUR_NOM.MAX) return { raison: RAISONS_NOM.longueur };
  if (!PERMIS.test(nom)) return { raison: RAISONS_NOM.caracteres };
  if (!LETTRE.test(nom)) return { raison: RAISONS_NOM.sansLettre };
  const lu = lecture(nom);
  if (LECTURES_RESERVEES.some((r) => lu.includes(r))) return { raison: RAISONS_NOM.reserve };
  return { nom };
}

/** The name of a player who chose none: "Anonyme" and a number. */
export const nomAnonyme = () => `Anonyme ${randomInt(1, 10000)}`;

/** The name a join asks for (its `nom`), checked: { nom }, an anonymous one without it, or { raison }. */
export function lireNom(options) {
  const texte = options !== null && typeof options === 'object' ? options.nom : undefined;
  return texte === undefined ? { nom: nomAnonyme() } : verifierNom(texte);
}
