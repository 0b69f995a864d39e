// The console compiled to WebAssembly answers every script exactly as the native one does:
// standard output, standard error and exit status, byte for byte.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { constructionNative, executer, racine } from './outils.mjs';

const scripts = join(racine, 'tests', 'console');
const consoleNative = join(constructionNative, 'console', 'zerodovez-console');
const consoleWeb = join(racine, 'scripts', 'console-web.sh');

const cas = readdirSync(scripts).filter((f) => f.endsWith('.txt'))
  .map((f) => [f, readFileSync(join(scripts, f))]);
cas.push(['exemple du README', 'nouvelle machine 3\nplacer 5\ndonner 4\nplateau\n']);
cas.push(['refus et aide', 'aide\ndonner 3\nnouvelle machine 3\nplacer 1 r\nplateau\nnouvelle humain\ndonner 3\nplacer 11\nplacer 1 r\nquitter\n']);

for (const [nom, entree] of cas) {
  test(`console WebAssembly : ${nom}`, () => {
    const natif = executer(consoleNative, [], entree);
    const web = executer('bash', [consoleWeb], entree);
    assert.equal(web.sortie, natif.sortie);
    assert.equal(web.erreurs, natif.erreurs);
    assert.equal(web.statut, natif.statut);
    assert.notEqual(natif.sortie, '');
  });
}
