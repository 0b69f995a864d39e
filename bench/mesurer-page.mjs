// Figures of the browser edition, on the loopback address in Debian's Chromium: the first
// paint, what the page transfers (the rules document is fetched only when asked for), each
// search of a whole game as the page waits for it (asked of the engine's thread, answered), and
// the page's long tasks meanwhile; then every move of the machine at "Parfait" over whole games,
// each side beginning, the player's choices varied.
//   node bench/mesurer-page.mjs   (after scripts/construire-site.sh)
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { lancerNavigateur, servir, site } from '../tests/navigateur/outils.mjs';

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
  // Each search timed from the page's question to the thread's answer.
  await page.evaluate(() => {
    const { travailleur } = window.zerodovez.moteur;
    const envoyer = travailleur.postMessage.bind(travailleur);
    const debuts = new Map();
    window.__recherches = [];
    travailleur.postMessage = (message) => {
      if (message.appel === 'chercherCoup') debuts.set(message.numero, performance.now());
      envoyer(message);
    };
    travailleur.addEventListener('message', ({ data }) => {
      if (debuts.has(data.numero)) window.__recherches.push(performance.now() - debuts.get(data.numero));
    });
  });
  // A whole game by clicks: the first (or last) empty column, the first (or last) piece given.
  async function jouerPartie(aLaFin) {
    const choisir = (liste) => (aLaFin ? liste.at(-1) : liste[0]);
    for (;;) {
      await page.waitForFunction(() => !window.zerodovez.occupe(), null, { timeout: 20000 });
      const jeu = await page.evaluate(() => window.zerodovez.jeu);
      if (jeu.etat === 4) break;
      if (jeu.etat === 2) {
        await page.locator(`#plateau [data-index="${choisir([...Array(10).keys()].filter((c) => jeu.cases[4 * c] === '.'))}"]`).click();
      } else {
        await page.locator(`#reserve [data-index="${choisir([...Array(10).keys()].filter((q) => jeu.disponibles[q]))}"]`).click();
        await page.locator('#donner').click();
      }
    }
  }
  const recherchesFaites = () => page.evaluate(() => window.__recherches.splice(0));
  await jouerPartie(false);
  const recherches = await recherchesFaites();
  const taches = await page.evaluate(() => window.__taches);

  await page.click('text=Niveau de jeu');
  await page.click('text=Parfait');
  const parfaites = [];
  for (const [premier, aLaFin] of [['vous-commencez', false], ['machine-commence', false], ['vous-commencez', true], ['machine-commence', true]]) {
    await page.click('text=Fichier');
    await page.click('text=Nouvelle Partie');
    await page.click(`#${premier}`);
    await jouerPartie(aLaFin);
    parfaites.push(...await recherchesFaites());
  }
  console.log(`première peinture : ${chargement.premierePeinture?.toFixed(0)} ms`);
  console.log(`transfert de la page : ${(chargement.octets / 1024).toFixed(1)} Ko en ${chargement.fichiers} fichiers`);
  const fichiers = readdirSync(site).filter((f) => !f.endsWith('.pdf'));
  const total = fichiers.reduce((s, f) => s + statSync(join(site, f)).size, 0);
  console.log(`le site entier sans la règle (gardé hors ligne) : ${(total / 1024).toFixed(1)} Ko en ${fichiers.length} fichiers`);
  console.log(`recherches de la machine (prof 4, question et réponse) : ${recherches.map((t) => t.toFixed(1)).join(', ')} ms`);
  console.log(`coups de la machine au niveau Parfait (4 parties, ${parfaites.length} coups) : le plus long ${Math.max(...parfaites).toFixed(0)} ms,`
    + ` médiane ${parfaites.sort((a, b) => a - b)[parfaites.length >> 1].toFixed(0)} ms`);
  console.log(`tâches longues (> 50 ms) pendant la partie : ${taches.length ? taches.map((t) => t.toFixed(0)).join(', ') + ' ms' : 'aucune'}`);
} finally {
  await navigateur.close();
  serveur.arreter();
}
