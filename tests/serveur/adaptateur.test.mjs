// The adapter knows the framework's insides at one version: the server refuses, loudly and before
// it listens, to start on another.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { join } from 'node:path';
import { VERSIONS, verifierVersion } from '../../serveur/adaptateur.mjs';
import { racine, borner } from './outils.mjs';

const CORE = '@colyseus/core';

test('la version du cadre : celle que connaît l\'adaptateur, aucune autre', () => {
  assert.equal(VERSIONS[CORE], '0.16.26');
  for (const [paquet, version] of Object.entries(VERSIONS)) verifierVersion(paquet, version);
  for (const version of ['0.16.27', '0.16.25', '0.17.0', '1.0.0', '0.16.2', '0.16.260', '', undefined]) {
    assert.throws(() => verifierVersion(CORE, version),
      (e) => e.message.startsWith(`${CORE} ${version} est installé, mais le serveur est écrit pour ${CORE} 0.16.26`),
      String(version));
  }
});

/** The server started as the framework at `version` would have it: { code, sortie, erreurs } once it ends or listens. */
function demarrerAvec(version) {
  const serveur = spawn(process.execPath, ['--import', join(racine, 'tests', 'serveur', 'autre-cadre.mjs'),
    join(racine, 'serveur', 'principal.mjs'), '--port', '0'],
  { env: { ...process.env, ZERODOVEZ_VERSION_DU_CADRE: version }, stdio: ['ignore', 'pipe', 'pipe'] });
  let sortie = '';
  let erreurs = '';
  serveur.stderr.on('data', (m) => { erreurs += m; });
  return borner(new Promise((resoudre) => {
    serveur.stdout.on('data', (m) => {
      sortie += m;
      if (/http:\/\//.test(sortie)) {
        serveur.kill('SIGKILL');
        resoudre({ code: 'écoute', sortie, erreurs });
      }
    });
    serveur.once('exit', (code) => resoudre({ code, sortie, erreurs }));
  }), `le serveur avec ${CORE} ${version}`, 30000);
}

test('sur un autre cadre le serveur ne démarre pas et dit pourquoi ; sur le sien, il écoute', async () => {
  const autre = await demarrerAvec('0.17.0');
  assert.equal(autre.code, 1, autre.erreurs);
  assert.equal(autre.sortie, '', "il n'écoute pas");
  assert.match(autre.erreurs,
    /^Erreur : le serveur ne démarre pas : @colyseus\/core 0\.17\.0 est installé, mais le serveur est écrit pour @colyseus\/core 0\.16\.26 /m);
  // The same hook saying the version it was written for: the refusal was the version's alone.
  const sien = await demarrerAvec(VERSIONS[CORE]);
  assert.equal(sien.code, 'écoute', sien.erreurs);
});
