// Figures of the browser edition, on the loopback address in Debian's Chromium: the first
// paint, what the page transfers (the rules document is fetched only when asked for), and the
// longest task during the machine's turns of a whole game at depth 4.
//   node bench/mesurer-page.mjs   (after scripts/construire-site.sh)
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { cliquer, lancerNavigateur, servir, site } from '../tests/navigateur/outils.mjs';

const serveur = await servir();
const navigateur = await lancerNavigateur();
try {
  const contexte = await navigateur.newContext({ serviceWorkers: 'block' });
  await contexte.addInitScript(() => {
    window.__taches = [];
    new PerformanceObserver((l) => window.__taches.push(...l.getEntries().map((e) => e.duration)))
      .observe({ type: 'longtask', buffered: true });
  });
  const page = await contexte.newPage();
  await page.goto(serveur.url);
  await page.waitForFunction(() => window.zerodovez !== undefined);
  const chargement = await page.evaluate(() => {
    const ressources = performance.getEntriesByType('resource');
    const navigation = performance.getEntriesByType('navigation')[0];
    const peinture = performance.getEntriesByName('first-contentful-paint')[0];
    return {
      premierePeinture: peinture?.startTime,
      octets: navigation.transferSize + ressources.reduce((s, r) => s + r.transferSize, 0),
      fichiers: ressources.length + 1,
    };
  });
  // Each search timed where the page calls it.
  await page.evaluate(() => {
    const p = window.zerodovez.partie;
    const chercher = p.chercherCoup;
    window.__recherches = [];
    p.chercherCoup = (...a) => {
      const debut = performance.now();
      const colonne = chercher(...a);
      window.__recherches.push(performance.now() - debut);
      return colonne;
    };
  });
  for (;;) {
    const etat = await page.evaluate(() => window.zerodovez.partie.etat());
    if (etat === 4) break;
    if (etat === 2) {
      const colonne = await page.evaluate(() => [...Array(10).keys()].find((c) => window.zerodovez.partie.case_(4 * c) === '.'));
      await cliquer(page, 20 + 40 * colonne + 19, 330);
    } else {
      await cliquer(page, 158 + 57, 252 + 12);
      await page.waitForFunction(() => [2, 4].includes(window.zerodovez.partie.etat()), null, { timeout: 20000 });
    }
  }
  const { recherches, taches } = await page.evaluate(() => ({ recherches: window.__recherches, taches: window.__taches }));
  console.log(`première peinture : ${chargement.premierePeinture?.toFixed(0)} ms`);
  console.log(`transfert de la page : ${(chargement.octets / 1024).toFixed(1)} Ko en ${chargement.fichiers} fichiers`);
  const fichiers = readdirSync(site).filter((f) => !f.endsWith('.pdf'));
  const total = fichiers.reduce((s, f) => s + statSync(join(site, f)).size, 0);
  console.log(`le site entier sans la règle (gardé hors ligne) : ${(total / 1024).toFixed(1)} Ko en ${fichiers.length} fichiers`);
  console.log(`recherches de la machine (prof 4) : ${recherches.map((t) => t.toFixed(1)).join(', ')} ms`);
  console.log(`tâches longues (> 50 ms) pendant la partie : ${taches.length ? taches.map((t) => t.toFixed(0)).join(', ') + ' ms' : 'aucune'}`);
} finally {
  await navigateur.close();
  serveur.arreter();
}
