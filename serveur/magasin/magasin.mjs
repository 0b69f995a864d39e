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
  trait: 'trait', traitDepuis: 'trait_depuis', creeLe: 'cree_le', finieLe: 'finie_le',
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

    fermer: () => pilote.fermer(),
  };
}
