// The store's SQLite driver (better-sqlite3): one file, one process. Its calls are synchronous;
// they are wrapped in promises so that the store's interface is the same as PostgreSQL's.
import Database from 'better-sqlite3';

export function ouvrirSqlite(fichier) {
  const base = new Database(fichier);
  // The write-ahead log lets a read run beside a write; FULL waits for the disk at each commit, so
  // that a decision written survives the machine's fall, not only the process's.
  base.pragma('journal_mode = WAL');
  base.pragma('synchronous = FULL');
  base.pragma('busy_timeout = 5000');
  const preparees = new Map();
  const preparer = (sql) => {
    let requete = preparees.get(sql);
    if (!requete) preparees.set(sql, (requete = base.prepare(sql)));
    return requete;
  };
  const pilote = {
    lire: async (sql, valeurs) => preparer(sql).all(...valeurs),
    executer: async (sql, valeurs) => preparer(sql).run(...valeurs).changes,
    // Nothing else writes meanwhile: IMMEDIATE takes the file's write lock at once.
    async exclusif(faire) {
      base.exec('BEGIN IMMEDIATE');
      try {
        const resultat = await faire(pilote);
        base.exec('COMMIT');
        return resultat;
      } catch (erreur) {
        base.exec('ROLLBACK');
        throw erreur;
      }
    },
    fermer: async () => base.close(),
  };
  return pilote;
}
