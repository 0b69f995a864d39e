// The game server's store: the only module that speaks SQL. One SQLite file in a data folder by
// default (one process); PostgreSQL, named by a postgres:// URL, for several processes sharing
// their games. The same SQL runs on both (what both read alike; the drivers translate what differs),
// every value a bound parameter, never in the text.
//
// A game (a room) is one row of `parties`, keyed by its room's code, written whole at each of its
// changes: its line (the referee's, which also says how a finished game ended), its time control,
// the seats' secrets as hashes, what is pending (a request to take back, an offer of another game,
// a claim), each side's time left at that write and whose clock ran since when, its dates. A game
// is held by one process at a time, by a lease (its holder and when it ends, renewed while held):
// a write or a takeover by another process is refused until the lease has run out.
import { mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { MIGRATIONS } from './migrations.mjs';

/** The data folder when none is named: `donnees/` in the project, created at need. */
export const DOSSIER_PAR_DEFAUT = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'donnees');
export const FICHIER = 'zerodovez.sqlite';

// A game's fields as the room writes them, and their columns.
const COLONNES = {
  code: 'code', ligne: 'ligne', pendule: 'pendule', campCreateur: 'camp_createur', createurVenu: 'createur_venu',
  empreinteBlancs: 'empreinte_blancs', empreinteNoirs: 'empreinte_noirs', annulation: 'annulation',
  revanche: 'revanche', reclamation: 'reclamation', resteBlancs: 'reste_blancs', resteNoirs: 'reste_noirs',
  trait: 'trait', traitDepuis: 'trait_depuis', creeLe: 'cree_le', finieLe: 'finie_le', nomBlancs: 'nom_blancs',
  nomNoirs: 'nom_noirs',
};
const CHAMPS = Object.keys(COLONNES);
const NOMS = CHAMPS.map((c) => COLONNES[c]);

const ECRIRE = `INSERT INTO parties (${NOMS.join(', ')}, ecrite_le, titulaire, bail_fin)
  VALUES (${NOMS.map(() => '?').join(', ')}, ?, ?, ?)
  ON CONFLICT (code) DO UPDATE SET ${[...NOMS.slice(1), 'ecrite_le', 'bail_fin'].map((n) => `${n} = excluded.${n}`).join(', ')}
  WHERE parties.fermee = 0 AND parties.titulaire = excluded.titulaire`;
const LIRE = `SELECT ${NOMS.join(', ')}, fermee, titulaire, bail_fin FROM parties WHERE code = ?`;
const PRENDRE = `UPDATE parties SET titulaire = ?, bail_fin = ?
  WHERE code = ? AND fermee = 0 AND (titulaire IS NULL OR titulaire = ? OR bail_fin < ?)`;

// A finished game kept, its fields and their columns; what a player key's list shows of each.
const COLONNES_ARCHIVE = {
  id: 'id', ligne: 'ligne', nomBlancs: 'nom_blancs', nomNoirs: 'nom_noirs', pendule: 'pendule', resultat: 'resultat',
  fin: 'fin', perdant: 'perdant', finieLe: 'finie_le',
};
const CHAMPS_ARCHIVE = Object.keys(COLONNES_ARCHIVE);
const NOMS_ARCHIVE = CHAMPS_ARCHIVE.map((c) => COLONNES_ARCHIVE[c]);
const ARCHIVER = `INSERT INTO archives (${NOMS_ARCHIVE.join(', ')}) VALUES (${NOMS_ARCHIVE.map(() => '?').join(', ')})`;
const LIER = `INSERT INTO archives_joueurs (empreinte, archive, camp, finie_le) VALUES (?, ?, ?, ?)
  ON CONFLICT (empreinte, archive) DO NOTHING`;
const LIRE_ARCHIVE = `SELECT ${NOMS_ARCHIVE.join(', ')} FROM archives WHERE id = ?`;
const LISTER = `SELECT ${NOMS_ARCHIVE.map((n) => `a.${n}`).join(', ')}, j.camp FROM archives_joueurs j
  JOIN archives a ON a.id = j.archive WHERE j.empreinte = ? ORDER BY j.finie_le DESC, a.id LIMIT ?`;
// A key forgotten: its games that no other key played, then its links (each statement whole by
// itself: a link left by a fall between the two points to nothing, and lists nothing).
const OUBLIER = [`DELETE FROM archives WHERE id IN (SELECT archive FROM archives_joueurs WHERE empreinte = ?)
    AND id NOT IN (SELECT archive FROM archives_joueurs WHERE empreinte <> ?)`,
'DELETE FROM archives_joueurs WHERE empreinte = ?'];
/** The most games a key's list gives. */
export const LISTE_MAX = 200;

/** An archive's ID: 128 random bits, URL-safe. */
export const ID_ARCHIVE = /^[A-Za-z0-9_-]{22}$/;
/** A player key's hash: SHA-256 in hex. */
export const EMPREINTE = /^[0-9a-f]{64}$/;
// A line as the referee writes it: printable ASCII after the game's name, within its buffer.
const LIGNE = /^zerodovez [ -~]{1,1000}$/;
// A name as the room knows it: empty (none), or words without control, format or unassigned
// characters.
const NOM = /^[^\p{C}]{0,40}$/u;
const RESULTAT = /^[^\p{C}]{0,200}$/u;
const petitEntier = (v, min, max) => Number.isInteger(v) && v >= min && v <= max;
const texte = (v, forme) => typeof v === 'string' && forme.test(v);

/** Why a finished game cannot be kept as it is (a field of another form), or null. */
function refusArchive(a) {
  const dates = Number.isSafeInteger(a.finieLe) && a.finieLe >= 0;
  const champs = {
    id: texte(a.id, ID_ARCHIVE), ligne: texte(a.ligne, LIGNE), nomBlancs: texte(a.nomBlancs, NOM),
    nomNoirs: texte(a.nomNoirs, NOM), pendule: petitEntier(a.pendule, 0, 255), resultat: texte(a.resultat, RESULTAT),
    fin: petitEntier(a.fin, 0, 255), perdant: petitEntier(a.perdant, -1, 1), finieLe: dates,
  };
  const faux = Object.keys(champs).find((c) => !champs[c]);
  return faux ? `partie archivée refusée : ${faux} invalide` : null;
}
const archiveDepuisLaBase = (rangee) => Object.fromEntries(CHAMPS_ARCHIVE.map((c) => [c, rangee[COLONNES_ARCHIVE[c]]]));
const verifierEmpreinte = (empreinte) => {
  if (!texte(empreinte, EMPREINTE)) throw new Error('empreinte de clé invalide');
};

const depuisLaBase = (rangee) => {
  const partie = Object.fromEntries(CHAMPS.map((c) => [c, rangee[COLONNES[c]]]));
  partie.createurVenu = partie.createurVenu === 1;
  return { ...partie, fermee: rangee.fermee === 1, titulaire: rangee.titulaire, bailFin: rangee.bail_fin };
};
const versLaBase = (partie) => CHAMPS.map((c) => (typeof partie[c] === 'boolean' ? Number(partie[c]) : partie[c] ?? null));

/** Brings the database up to the last step of MIGRATIONS, all of it or nothing; answers its version. */
async function migrer(pilote) {
  return pilote.exclusif(async (p) => {
    await p.executer('CREATE TABLE IF NOT EXISTS version_schema (version INTEGER NOT NULL)', []);
    const [rangee] = await p.lire('SELECT version FROM version_schema', []);
    const avant = rangee?.version ?? 0;
    if (avant > MIGRATIONS.length) throw new Error(`base de version ${avant}, plus récente que ce serveur (${MIGRATIONS.length})`);
    for (const etape of MIGRATIONS.slice(avant)) for (const sql of etape) await p.executer(sql, []);
    if (!rangee) await p.executer('INSERT INTO version_schema (version) VALUES (?)', [MIGRATIONS.length]);
    else await p.executer('UPDATE version_schema SET version = ?', [MIGRATIONS.length]);
    return MIGRATIONS.length;
  });
}

/**
 * Opens the store, its schema brought up to date.
 * @param url      a postgres:// (or postgresql://) URL, or null for SQLite
 * @param dossier  SQLite's data folder (created with its parents at need)
 */
export async function ouvrirMagasin(url = null, { dossier = DOSSIER_PAR_DEFAUT } = {}) {
  let pilote;
  if (url) {
    if (!/^postgres(ql)?:\/\//.test(url)) throw new Error(`base inconnue « ${url} » (une adresse postgres://…)`);
    // Each driver loaded only when used: a server on SQLite never loads pg, nor the other way.
    pilote = (await import('./postgres.mjs')).ouvrirPostgres(url);
  } else {
    mkdirSync(dossier, { recursive: true });
    pilote = (await import('./sqlite.mjs')).ouvrirSqlite(join(dossier, FICHIER));
  }
  try {
    await migrer(pilote);
  } catch (erreur) {
    await pilote.fermer().catch(() => {});
    throw erreur;
  }
  return {
    sorte: url ? 'postgres' : 'sqlite',

    /** The game of `code` as last written ({ ...its fields, fermee, titulaire, bailFin }), or null. */
    async lirePartie(code) {
      const [rangee] = await pilote.lire(LIRE, [code]);
      return rangee ? depuisLaBase(rangee) : null;
    },

    /**
     * Writes a game whole (created if new) for `titulaire`, its lease renewed for `bailMs`: true once
     * committed, false when the game is closed or held by another process (nothing written).
     */
    async ecrirePartie(partie, titulaire, bailMs) {
      const maintenant = Date.now();
      return (await pilote.executer(ECRIRE, [...versLaBase(partie), maintenant, titulaire, maintenant + bailMs])) === 1;
    },

    /**
     * Takes the game of `code` for `titulaire` for `bailMs`: the game as written, or null when it is
     * unknown, closed, or held by another process whose lease runs yet.
     */
    async prendrePartie(code, titulaire, bailMs) {
      const maintenant = Date.now();
      const pris = await pilote.executer(PRENDRE, [titulaire, maintenant + bailMs, code, titulaire, maintenant]);
      return pris === 1 ? this.lirePartie(code) : null;
    },

    /** Renews the lease of every game `titulaire` holds, for `bailMs`; answers how many. */
    renouvelerBaux: (titulaire, bailMs) =>
      pilote.executer('UPDATE parties SET bail_fin = ? WHERE titulaire = ?', [Date.now() + bailMs, titulaire]),

    /** Lets go of a game `titulaire` holds: another process may take it at once. */
    rendrePartie: (code, titulaire) =>
      pilote.executer('UPDATE parties SET titulaire = NULL, bail_fin = NULL WHERE code = ? AND titulaire = ?', [code, titulaire]),

    /** A game nobody will take back up (over, or never begun, and left): its row kept, closed. */
    fermerPartie: (code, titulaire) =>
      pilote.executer('UPDATE parties SET fermee = 1, titulaire = NULL, bail_fin = NULL WHERE code = ? AND titulaire = ?',
        [code, titulaire]),

    /**
     * Keeps a finished game for good ({ id, ligne, nomBlancs, nomNoirs, pendule, resultat, fin,
     * perdant, finieLe }), linked to the player keys that played it (`joueurs`: [{ empreinte, camp }],
     * their hashes): the game first, so that a fall between leaves it at its address. Throws,
     * nothing written, on a field of another form.
     */
    async archiverPartie(archive, joueurs = []) {
      const refus = refusArchive(archive);
      if (refus) throw new Error(refus);
      for (const { empreinte, camp } of joueurs) {
        verifierEmpreinte(empreinte);
        if (camp !== 0 && camp !== 1) throw new Error('camp invalide');
      }
      await pilote.executer(ARCHIVER, CHAMPS_ARCHIVE.map((c) => archive[c]));
      for (const { empreinte, camp } of joueurs) await pilote.executer(LIER, [empreinte, archive.id, camp, archive.finieLe]);
    },

    /** The finished game of `id`, or null (unknown, or an ID of another form). */
    async lireArchive(id) {
      if (!texte(id, ID_ARCHIVE)) return null;
      const [rangee] = await pilote.lire(LIRE_ARCHIVE, [id]);
      return rangee ? archiveDepuisLaBase(rangee) : null;
    },

    /** The games a key (its hash) played, newest first, each with the key's colour (`camp`). */
    async listerArchives(empreinte) {
      verifierEmpreinte(empreinte);
      const rangees = await pilote.lire(LISTER, [empreinte, LISTE_MAX]);
      return rangees.map((r) => ({ ...archiveDepuisLaBase(r), camp: r.camp }));
    },

    /** Forgets a key (its hash): its list, and its games that no other key played. Answers how many it had. */
    async oublierArchives(empreinte) {
      verifierEmpreinte(empreinte);
      await pilote.executer(OUBLIER[0], [empreinte, empreinte]);
      return pilote.executer(OUBLIER[1], [empreinte]);
    },

    fermer: () => pilote.fermer(),
  };
}
