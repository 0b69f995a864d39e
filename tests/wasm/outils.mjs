// Shared by the WebAssembly tests: where things are, and running a program on given input.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const racine = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const constructionWeb = process.env.ZERODOVEZ_BUILD_WEB ?? join(racine, 'build-web');
export const constructionNative = process.env.ZERODOVEZ_BUILD ?? join(racine, 'build');

// Every program these tests run ends within seconds: one still running after this is stuck
// (a search that never ends), and its test fails here rather than at ctest's bound.
const LIMITE_MS = 30000;

/** Runs `commande` with `entree` on standard input: { sortie, erreurs, statut }. */
export function executer(commande, args, entree) {
  const r = spawnSync(commande, args, { input: entree, maxBuffer: 1 << 26, timeout: LIMITE_MS });
  if (r.error?.code === 'ETIMEDOUT') throw new Error(`${commande} ${args.join(' ')} : toujours en cours après ${LIMITE_MS} ms`);
  if (r.error) throw r.error;
  return { sortie: r.stdout.toString('utf8'), erreurs: r.stderr.toString('utf8'), statut: r.status };
}

/** The bench signature the README holds. */
export function signatureAttendue() {
  const m = readFileSync(join(racine, 'README.md'), 'utf8').match(/^Signature du bench : (\d+)/m);
  return m ? Number(m[1]) : NaN;
}

// Between two people white gives first; whoever is given a piece places it, then gives: the
// decisions go white, black, black, white, white... whatever the pieces' numbers. The rule as the
// tests know it, apart from the referee that applies it.
export const campDeLaDecision = (n) => Math.floor((n + 1) / 2) % 2;
