// Figures of the browser edition, on the loopback address in Debian's Chromium: the first
// visit (the bytes the server sends before the game can be played, and in all once the service
// worker has kept the site; the rules document and the online client only when asked for), the
// first paint of a fresh visit served by the game server, each run of the game's driver (the
// machine's turn, its searches included) in a whole game as the page waits for it (asked of the
// engine's thread, answered), and the page's long tasks
// meanwhile; then every move of the machine at "Parfait" over whole games, each side beginning,
// the player's choices varied, and the review of each of those games; then the hints through the engine's thread at the native bench's
// sample (`zerodovez-bench lignes`, the positions `zerodovez-bench conseil` times), each position
// opened from its game's line and the hint asked of the thread that holds it, as the page asks.
//   node bench/mesurer-page.mjs   (after scripts/construire-site.sh and the native build)
import { execFileSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { lancerNavigateur, servirAvecServeur, servirEnComptant } from '../tests/navigateur/outils.mjs';

const banc = process.env.ZERODOVEZ_BENCH ?? join(dirname(fileURLToPath(import.meta.url)), '..', 'build', 'bench', 'zerodovez-bench');

const navigateur = await lancerNavigateur();
const ko = (requetes) => (requetes.reduce((s, r) => s + r.octets, 0) / 1024).toFixed(1);

// The first visit, counted by the server (the engine's thread fetches the module and the .wasm,
// which the page's own timings do not see).
{
  const comptant = await servirEnComptant();
  const contexte = await navigateur.newContext();
  const page = await contexte.newPage();
  await page.goto(comptant.url);
  await page.waitForFunction(() => window.zerodovez !== undefined && !window.zerodovez.occupe());
  const avant = comptant.requetes.filter((r) => r.statut === 200);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const tout = comptant.requetes.filter((r) => r.statut === 200);
  console.log(`première visite : ${ko(avant)} Ko en ${avant.length} fichiers avant de pouvoir jouer,`
    + ` ${ko(tout)} Ko en ${tout.length} fichiers une fois le site gardé hors ligne`);
  await contexte.close();
  comptant.arreter();
}

const serveur = await servirAvecServeur();
try {
  // The first paint of five fresh visits (each its own context: nothing cached).
  const peintures = [];
  for (let i = 0; i < 5; ++i) {
    const contexte = await navigateur.newContext({ serviceWorkers: 'block' });
    const page = await contexte.newPage();
    await page.goto(serveur.url);
    await page.waitForFunction(() => window.zerodovez !== undefined);
    peintures.push(await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime));
    await contexte.close();
  }
  const contexte = await navigateur.newContext({ serviceWorkers: 'block' });
  await contexte.addInitScript(() => {
    window.__taches = [];
    new PerformanceObserver((l) => window.__taches.push(...l.getEntries().map((e) => e.duration)))
      .observe({ type: 'longtask', buffered: true });
  });
  const page = await contexte.newPage();
  await page.goto(serveur.url);
  await page.waitForFunction(() => window.zerodovez !== undefined);
  // Each run of the driver timed from the page's question to the thread's answer.
  await page.evaluate(() => {
    const { travailleur } = window.zerodovez.moteur;
    const envoyer = travailleur.postMessage.bind(travailleur);
    const debuts = new Map();
    window.__recherches = [];
    travailleur.postMessage = (message) => {
      if (message.appel === 'conduire') debuts.set(message.numero, performance.now());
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
  const revues = [];
  for (const [premier, aLaFin] of [['vous-commencez', false], ['machine-commence', false], ['vous-commencez', true], ['machine-commence', true]]) {
    await page.click('text=Fichier');
    await page.click('text=Nouvelle Partie');
    await page.click(`#${premier}`);
    await jouerPartie(aLaFin);
    parfaites.push(...await recherchesFaites());
    // The review of the whole game, asked of the thread as the review's dialog asks it.
    revues.push(await page.evaluate(async () => {
      const debut = performance.now();
      await window.zerodovez.moteur.appeler('revoir');
      return performance.now() - debut;
    }));
  }
  console.log(`première peinture (5 visites) : ${peintures.map((t) => t?.toFixed(0)).join(', ')} ms`);
  console.log(`tours conduits par le moteur (prof 4, question et réponse) : ${recherches.map((t) => t.toFixed(1)).join(', ')} ms`);
  console.log(`coups de la machine au niveau Parfait (4 parties, ${parfaites.length} coups) : le plus long ${Math.max(...parfaites).toFixed(0)} ms,`
    + ` médiane ${parfaites.sort((a, b) => a - b)[parfaites.length >> 1].toFixed(0)} ms`);
  console.log(`revue de chaque partie entière au niveau Parfait : ${revues.map((t) => t.toFixed(0)).join(', ')} ms`);
  console.log(`tâches longues (> 50 ms) pendant la partie : ${taches.length ? taches.map((t) => t.toFixed(0)).join(', ') + ' ms' : 'aucune'}`);

  // The hints: every position with one column full, then 200 drawn with two and with three, as
  // the native bench draws them ("placer" asks the placement and its gift, "donner" the gift).
  for (const echantillon of [['1'], ['2', '200'], ['3', '200']]) {
    const positions = execFileSync(banc, ['lignes', ...echantillon], { encoding: 'utf8' }).trim().split('\n')
      .map((l) => { const [quoi, ...ligne] = l.split(' '); return { quoi, ligne: ligne.join(' ') }; });
    const temps = await page.evaluate(async (positions) => {
      const { moteur } = window.zerodovez;
      const t = { placer: [], donner: [] };
      for (const { quoi, ligne } of positions) {
        const { resultat } = await moteur.appeler('reprendrePartie', ligne);
        if (resultat) throw new Error(`${ligne} : ${resultat}`);
        const debut = performance.now();
        const { resultat: conseil } = await moteur.appeler('conseil');
        if (conseil.refus !== 0) throw new Error(`${ligne} : pas de conseil (${conseil.refus})`);
        t[quoi].push(performance.now() - debut);
      }
      return t;
    }, positions);
    const resumer = (nom, t) => {
      t.sort((a, b) => a - b);
      const n = t.length;
      console.log(`conseil, ${echantillon[0]} colonne(s) pleine(s), ${nom} (${n} positions) : pire ${t[n - 1].toFixed(1)} ms,`
        + ` 99e centile ${t[Math.ceil(0.99 * n) - 1].toFixed(1)} ms, médiane ${t[n >> 1].toFixed(1)} ms`);
    };
    resumer('placer', temps.placer);
    resumer('donner', temps.donner);
  }
} finally {
  await navigateur.close();
  await serveur.arreter();
}
