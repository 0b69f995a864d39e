// The bench compiled to WebAssembly searches the very nodes of the native search.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { constructionWeb, executer, signatureAttendue } from './outils.mjs';

test('bench WebAssembly : la signature du README', () => {
  const bench = join(constructionWeb, 'bench', 'zerodovez-bench.js');
  const r = executer('node', ['--no-experimental-fetch', bench], '');
  assert.equal(r.statut, 0, r.erreurs);
  const signature = Number(r.sortie.match(/^Signature : (\d+)$/m)?.[1]);
  assert.equal(signature, signatureAttendue());
});
