// The pictures' shapes as the build writes them into constantes.js: every number reads back as
// the double the C++ headers computed, whole numbers as whole numbers and long fractions to
// their last digit, so that the canvas paints exactly what the window paints.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { constructionWeb } from './outils.mjs';

const { IMAGES, TEINTES } = await import(pathToFileURL(join(constructionWeb, 'web', 'moteur', 'constantes.js')).href);

// A colour's alpha as a byte, from 'rgba(r,g,b,a)' (255 for 'rgb(...)').
const alpha = (couleur) => Math.round(255 * Number(couleur.match(/^rgba\(\d+,\d+,\d+,([\d.]+)\)$/)?.[1] ?? 1));

test('les nombres des images relus tels que le C++ les a calculés', () => {
  for (const teinte of ['clair', 'sombre']) {
    const [corps, eclat] = IMAGES[teinte].noire.formes;
    assert.deepEqual(corps.remplissage.de, [38 * 0.36, 38 * 0.32]);
    assert.equal(corps.remplissage.rayon, 38 * 0.75);
    assert.deepEqual([corps.x, corps.l], [0.6, 38 - 0.6 - 0.6]);
    assert.deepEqual([eclat.x, eclat.l, eclat.h], [38 * 0.36 - 38 * 0.18, 2 * (38 * 0.18), 2 * (38 * 0.14)]);
    // The pins of the chip: whole and fractional ends, as written.
    assert.deepEqual(IMAGES[teinte].puce.formes[0].points.slice(0, 4), [[8.5, 2], [8.5, 30], [2, 8.5], [30, 8.5]]);
  }
  const cas = [[TEINTES.clair.pierreNoire.eclat, 150], [TEINTES.clair.pierreBlanche.eclat, 220],
    [TEINTES.clair.titre.ombre, 90], [TEINTES.sombre.titre.ombre, 153], [TEINTES.clair.fond, 255]];
  assert.deepEqual(cas.map(([c]) => alpha(c)), cas.map(([, a]) => a));
  assert.equal(150 / 255, Number(TEINTES.clair.pierreNoire.eclat.match(/,([\d.]+)\)$/)[1]));
});
