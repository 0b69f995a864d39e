// The monkey's generator: every draw must be usable, its low bits included (a generator whose
// state loses its low bits would never pick some actions, and the monkey would skip them).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { generateur } from './outils.mjs';

test('le générateur du singe tire chaque valeur, bits de poids faible compris', () => {
  for (const n of [2, 3, 7, 100, 459]) {
    const hasard = generateur(20261215);
    const vus = new Array(n).fill(0);
    for (let k = 0; k < 200 * n; ++k) ++vus[hasard(n)];
    for (const [valeur, fois] of vus.entries())
      assert.ok(fois > 100, `n = ${n} : ${valeur} tiré ${fois} fois sur ${200 * n}`);
  }
  const a = generateur(1);
  const b = generateur(2);
  assert.notDeepEqual(Array.from({ length: 8 }, () => a(1000)), Array.from({ length: 8 }, () => b(1000)));
});
