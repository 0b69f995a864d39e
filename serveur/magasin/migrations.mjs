// The store's schema, one numbered step at a time: a database records the last step applied
// (`version_schema`) and is brought up to the last one at start, in one transaction. A step,
// once released, never changes: a new need is a new step at the end. Plain SQL that SQLite and
// PostgreSQL both read (BIGINT for milliseconds, INTEGER for small numbers and 0/1).
export const MIGRATIONS = [
  // 1. The games, by their room's code: everything a process needs to take one back up.
  [`CREATE TABLE parties (
      code TEXT PRIMARY KEY,
      ligne TEXT NOT NULL,
      pendule INTEGER NOT NULL,
      camp_createur INTEGER NOT NULL,
      createur_venu INTEGER NOT NULL,
      empreinte_blancs TEXT,
      empreinte_noirs TEXT,
      annulation INTEGER NOT NULL,
      revanche INTEGER NOT NULL,
      reclamation INTEGER NOT NULL,
      reste_blancs BIGINT NOT NULL,
      reste_noirs BIGINT NOT NULL,
      trait INTEGER NOT NULL,
      trait_depuis BIGINT NOT NULL,
      cree_le BIGINT NOT NULL,
      ecrite_le BIGINT NOT NULL,
      finie_le BIGINT,
      fermee INTEGER NOT NULL DEFAULT 0
    )`,
  'CREATE INDEX parties_ouvertes ON parties (fermee)'],
  // 2. Who holds each game, and until when: one process at a time.
  ['ALTER TABLE parties ADD COLUMN titulaire TEXT',
    'ALTER TABLE parties ADD COLUMN bail_fin BIGINT'],
  // 3. The finished games kept for good, each at an address of its own (an unguessable ID): its line,
  // its players' names (empty: none known), its time control, its result as the referee words it,
  // how the table ended it (FIN) and who lost then (-1: nobody), and when it ended; and which
  // player keys (their hashes only) played which of them, and by which colour.
  [`CREATE TABLE archives (
      id TEXT PRIMARY KEY,
      ligne TEXT NOT NULL,
      nom_blancs TEXT NOT NULL,
      nom_noirs TEXT NOT NULL,
      pendule INTEGER NOT NULL,
      resultat TEXT NOT NULL,
      fin INTEGER NOT NULL,
      perdant INTEGER NOT NULL,
      finie_le BIGINT NOT NULL
    )`,
  `CREATE TABLE archives_joueurs (
      empreinte TEXT NOT NULL,
      archive TEXT NOT NULL,
      camp INTEGER NOT NULL,
      finie_le BIGINT NOT NULL,
      PRIMARY KEY (empreinte, archive)
    )`,
  'CREATE INDEX archives_joueurs_recentes ON archives_joueurs (empreinte, finie_le)'],
  // 4. The names the seats' players go by, shown again as they were when a game is taken back up.
  ['ALTER TABLE parties ADD COLUMN nom_blancs TEXT',
    'ALTER TABLE parties ADD COLUMN nom_noirs TEXT'],
];
