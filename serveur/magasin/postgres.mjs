// The store's PostgreSQL driver (pg, pure JavaScript): shared by every process of the game
// server. The store writes its SQL with `?` for each value, as SQLite reads it; PostgreSQL numbers
// them ($1, $2...): translated here, the only place that knows. No SQL text of the store holds a
// `?` of its own (the values never pass through the text: each is a bound parameter).
import pg from 'pg';

const numeroter = (sql) => {
  let n = 0;
  return sql.replace(/\?/g, () => `$${++n}`);
};

// BIGINT columns hold milliseconds, well within a JavaScript number: read as numbers, not text.
const BIGINT = 20;
const types = { getTypeParser: (oid, format) => (oid === BIGINT ? Number : pg.types.getTypeParser(oid, format)) };

// Two processes starting at once on an empty database migrate one after the other: this key
// names the store's lock (any number of the project's own).
const VERROU = 0x7a64767a;

const surConnexion = (connexion) => ({
  lire: async (sql, valeurs) => (await connexion.query(numeroter(sql), valeurs)).rows,
  executer: async (sql, valeurs) => (await connexion.query(numeroter(sql), valeurs)).rowCount,
});

export function ouvrirPostgres(url) {
  const reserve = new pg.Pool({ connectionString: url, max: 4, types, connectionTimeoutMillis: 5000 });
  // An idle connection lost (the server restarted): the next query opens another, or says why.
  reserve.on('error', () => {});
  return {
    ...surConnexion(reserve),
    async exclusif(faire) {
      const connexion = await reserve.connect();
      try {
        await connexion.query('BEGIN');
        await connexion.query('SELECT pg_advisory_xact_lock($1)', [VERROU]);
        const resultat = await faire(surConnexion(connexion));
        await connexion.query('COMMIT');
        return resultat;
      } catch (erreur) {
        await connexion.query('ROLLBACK').catch(() => {});
        throw erreur;
      } finally {
        connexion.release();
      }
    },
    fermer: () => reserve.end(),
  };
}
