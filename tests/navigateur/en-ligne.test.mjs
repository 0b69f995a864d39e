// Online play through the real game server (serveur/principal.mjs, serving the site and the rooms
// on a loopback port): two browser contexts play whole games, each side beginning, both boards
// the same after every decision (read from the canvas's pixels and from the accessibility tree);
// a rematch, the colours swapped; a reload and a dropped connection of each player back to the
// same seat; a player who does not come back, his seat counted down on the other pages until it is
// free; a spectator; undo with the other's consent; the server stopped mid-game, both players
// told, and a new game once it is back. Without the server the item is greyed: see
// partie-menu.
import assert from 'node:assert/strict';
import { mkdtempSync } from 'node:fs';
import { createServer, connect } from 'node:net';
import { after, before, test } from 'node:test';
import {
  C, abandonner, attendre, attendreCalme, lancerNavigateur, lireJeu, lireToile, marquerGuideVu, servirAvecServeur,
} from './outils.mjs';

const { ETAT } = C;
const env = {};
before(async () => {
  env.serveur = await servirAvecServeur();
  env.navigateur = await lancerNavigateur();
});
// Every passage closed at the end, even those of a test that failed before closing its own.
const passages = new Set();
after(async () => {
  await env.navigateur?.close();
  await Promise.all([...passages].map((p) => p.fermer()));
  await env.serveur?.arreter();
});

// What a stopped server leaves on the console (the page's requests to it failing): expected only
// where a test stops it.
const serveurArrete = (texte) => /net::ERR_/.test(texte);

// A person's own way to the server: a loopback port whose connections are passed on to the
// server's, all of them cut at once when the test drops his connection, as a network would, or
// left open but carrying nothing more (`taire()`), as a network that loses every packet.
async function passage(serveurDeJeu = env.serveur) {
  const ouvertes = new Set();
  const muettes = new Set();
  const porte = createServer((cote) => {
    const serveur = connect(serveurDeJeu.port, '127.0.0.1');
    for (const [a, b] of [[cote, serveur], [serveur, cote]]) {
      ouvertes.add(a);
      a.on('close', () => { ouvertes.delete(a); muettes.delete(a); b.destroy(); });
      a.on('error', () => a.destroy());
      a.on('data', (morceau) => { if (!muettes.has(a)) b.write(morceau); });
    }
  });
  await new Promise((pret) => porte.listen(0, '127.0.0.1', pret));
  const voie = {
    url: `http://127.0.0.1:${porte.address().port}/`,
    couper: () => { for (const s of ouvertes) s.destroy(); },
    taire: () => { for (const s of ouvertes) muettes.add(s); },
    fermer: () => new Promise((fin) => {
      passages.delete(voie);
      for (const s of ouvertes) s.destroy();
      porte.close(() => fin());
    }),
  };
  passages.add(voie);
  return voie;
}

/**
 * A person in a browser context of his own (of those `options`: a phone's screen), reaching the
 * server through his own passage (a room's link is opened there);
 * `couper()` drops his connection, `taire()` silences it, `perdre()` his way to the server for good.
 */
async function joueur(lien = '', serveurDeJeu = env.serveur, { stockageRefuse = false, ...options } = {}) {
  const voie = await passage(serveurDeJeu);
  const url = voie.url + (lien && new URL(lien).hash);
  const contexte = await env.navigateur.newContext(options);
  // A player who has been here: no guided first game over the board and its keys.
  await contexte.addInitScript(marquerGuideVu);
  // A browser that keeps nothing for the site (as some private modes): every use of storage throws.
  if (stockageRefuse) {
    await contexte.addInitScript(() => {
      for (const nom of ['getItem', 'setItem', 'removeItem']) {
        Storage.prototype[nom] = () => { throw new DOMException('refusé', 'SecurityError'); };
      }
    });
  }
  const page = await contexte.newPage();
  const erreurs = [];
  page.on('console', (m) => { if (m.type() === 'error') erreurs.push(m.text()); });
  page.on('pageerror', (e) => erreurs.push(String(e)));
  await page.goto(url);
  await attendre(page, () => window.zerodovez !== undefined, null, 'la page se charge');
  return {
    page, contexte, erreurs,
    camp: () => page.evaluate(() => window.zerodovez.campEnLigne()),
    couper: voie.couper,
    taire: voie.taire,
    perdre: voie.fermer,
    async fermer(tolerer = () => false) {
      assert.deepEqual(erreurs.filter((e) => !tolerer(e)), []);
      await contexte.close();
      await voie.fermer();
    },
  };
}

const attendreAvis = (page, motif, quoi) => attendre(page, (m) => new RegExp(m).test(document.getElementById('avis').textContent),
  motif.source, quoi);
// Every notice the page shows from now on, however soon the next one replaces it.
const noterAvis = (page) => page.evaluate(() => {
  const avis = document.getElementById('avis');
  window.__avis = [];
  new MutationObserver(() => window.__avis.push(avis.textContent)).observe(avis, { childList: true, characterData: true, subtree: true });
});
const attendreNote = (page, motif, quoi) => attendre(page, (m) => window.__avis.some((t) => new RegExp(m).test(t)),
  motif.source, quoi);

// The host opens a room, playing `camp`, with the time control named `pendule` (none unless given);
// the friend opens its link. Both see the same new game.
async function commencer(camp, serveurDeJeu = env.serveur, pendule = 'Sans pendule', optionsAmi = {}) {
  const hote = await joueur('', serveurDeJeu);
  await attendreCalme(hote.page);
  await hote.page.click('text=Fichier');
  await hote.page.click('text=Jouer en ligne');
  assert.equal(await hote.page.getAttribute('#inviter', 'aria-disabled'), 'false');
  await hote.page.click('#inviter');
  await hote.page.check(`#invitation input[name=camp][value="${camp}"]`);
  await hote.page.selectOption('#pendule', { label: pendule });
  await hote.page.click('#creer-salon');
  await attendre(hote.page, () => !document.getElementById('lien-salon').hidden, null, 'le lien de la partie');
  const lien = await hote.page.inputValue('#adresse-salon');
  assert.match(lien, /^http:\/\/127\.0\.0\.1:\d+\/#salon=[A-Za-z0-9_-]{16,}$/);
  assert.equal(new URL(lien).origin, new URL(hote.page.url()).origin);
  assert.equal(await hote.page.evaluate(() => location.hash), new URL(lien).hash, 'a reload comes back to the room');
  const ami = await joueur(lien, serveurDeJeu, optionsAmi);
  for (const [j, c] of [[hote, camp], [ami, 1 - camp]]) {
    await attendre(j.page, (k) => window.zerodovez.campEnLigne() === k && window.zerodovez.jeu?.ligne === 'zerodovez 1 deux :'
      && !window.zerodovez.occupe(), c, `le camp ${c} et la partie`);
  }
  await attendre(hote.page, () => !document.getElementById('invitation').open, null, "l'invitation fermée à l'arrivée de l'ami");
  return { hote, ami, lien };
}

// What a person sees of the game: the canvas's board and counters, the grids' names.
async function vu(page) {
  const toile = await lireToile(page);
  assert.deepEqual(toile.compteursJustes, [true, true]);
  return {
    cases: toile.cases,
    reserve: toile.reserve,
    plateau: await page.locator('#plateau').ariaSnapshot(),
    pool: await page.locator('#reserve').ariaSnapshot(),
    scores: (await page.locator('#scores').textContent()).replace(/ \((vous|adversaire)\)/g, ''),
  };
}

// One decision by the side to play, by clicks; then every page shows the same game.
async function decider(joueurs, n) {
  const jeu = await lireJeu(joueurs[0].page);
  const camps = await Promise.all(joueurs.map((j) => j.camp()));
  const actif = joueurs[camps.indexOf(jeu.attente.camp)];
  const autres = joueurs.filter((j) => j !== actif);
  // The other side cannot act: no give button, a click changes nothing.
  for (const j of autres) assert.equal(await j.page.locator('#donner').isVisible(), false);
  const { page } = actif;
  if (jeu.etat === ETAT.DONNER) {
    const reserve = [...Array(10).keys()].filter((q) => jeu.disponibles[q]);
    const piece = reserve[(n * 3) % reserve.length];
    await page.locator(`#reserve [data-index="${piece}"]`).click();
    await attendreCalme(page);
    await page.locator('#donner').click();
  } else {
    const vides = [...Array(10).keys()].filter((c) => jeu.cases[4 * c] === '.');
    const cellule = page.locator(`#plateau [data-index="${vides[(n * 7) % vides.length]}"]`);
    const r = await cellule.boundingBox();
    await cellule.click({ position: { x: r.width / 2, y: n % 4 === 1 ? r.height * 0.8 : r.height * 0.2 } });
  }
  for (const j of joueurs) {
    await attendre(j.page, (k) => window.zerodovez.jeu.nbDecisions === k && !window.zerodovez.occupe(), jeu.nbDecisions + 1,
      'la décision vue de chaque côté');
  }
  const apres = await Promise.all(joueurs.map((j) => lireJeu(j.page)));
  for (const a of apres) assert.equal(a.ligne, apres[0].ligne);
  const vus = [];
  for (const j of joueurs) vus.push(await vu(j.page));
  assert.equal(vus[0].cases, apres[0].cases);
  for (const v of vus.slice(1)) assert.deepEqual(v, vus[0]);
  return apres[0];
}

// The host black plays with a clock: over the whole game, each page's count of it stays with the
// server's, as measured at each heartbeat. On a quiet machine it strays by a few hundredths (the
// README's figure); the bound leaves room for a machine running other suites beside this one,
// whose timers fire late, and still fails a clock that misses an increment (a second or more) or
// counts at another pace.
const ECART_MAX_MS = 250;
for (const [camp, pendule] of [[0, 'Sans pendule'], [1, '10 min + 5 s']]) {
  test(`une partie entière en ligne, l'hôte ${camp ? 'noir' : 'blanc'}, ${pendule}`, { timeout: 120000 }, async (t) => {
    const { hote, ami } = await commencer(camp, env.serveur, pendule);
    let jeu = await lireJeu(hote.page);
    for (let n = 0; jeu.etat !== ETAT.FIN; ++n) {
      // Midway, a turn long enough for both pages to measure their count against the server's twice.
      if (n === 10 && pendule !== 'Sans pendule') {
        for (const j of [hote, ami]) {
          await attendre(j.page, () => window.zerodovez.ecartPendules().mesures >= 2, null, 'deux mesures des pendules');
        }
      }
      jeu = await decider(camp ? [ami, hote] : [hote, ami], n);
    }
    for (const j of pendule === 'Sans pendule' ? [] : [hote, ami]) {
      const { max, mesures } = await j.page.evaluate(() => window.zerodovez.ecartPendules());
      assert.ok(max <= ECART_MAX_MS, `${max} ms`);
      t.diagnostic(`écart des pendules sur la partie : ${max.toFixed(1)} ms, ${mesures} mesures`);
    }
    // Each side is told the result from its own seat: the same score, won on one side and lost
    // on the other, or drawn on both.
    const phrases = [];
    for (const j of [hote, ami]) {
      const { phrase } = await lireJeu(j.page);
      assert.equal(await j.page.locator('#texte-fin').textContent(), phrase);
      assert.match(phrase, /^((Vous avez|Votre adversaire a) gagné \d+ à \d+|Partie nulle \(\d+ à \d+\))$/);
      phrases.push(phrase);
      assert.equal(await j.page.locator('#rejouer').isVisible(), false);
      assert.equal(await j.page.evaluate(() => localStorage.getItem('zerodovez-statistiques')), null);
    }
    const [score, issue] = [(p) => p.match(/\d+ à \d+/)[0], (p) => p.replace(/ \(?\d+ à \d+\)?$/, '')];
    assert.equal(score(phrases[0]), score(phrases[1]));
    assert.deepEqual(phrases.map(issue).sort(), issue(phrases[0]) === 'Partie nulle' ? ['Partie nulle', 'Partie nulle']
      : ['Votre adversaire a gagné', 'Vous avez gagné']);
    await hote.fermer();
    await ami.fermer();
  });
}

test('la revanche : proposée, acceptée, chacun joue alors l\'autre couleur, le spectateur averti', { timeout: 120000 }, async () => {
  const { hote, ami, lien } = await commencer(0);
  const joueurs = [hote, ami];
  let jeu = await lireJeu(hote.page);
  for (let n = 0; jeu.etat !== ETAT.FIN; ++n) jeu = await decider(joueurs, n);
  const spectateur = await joueur(lien);
  await attendre(spectateur.page, (l) => window.zerodovez.campEnLigne() === -1 && window.zerodovez.jeu?.ligne === l
    && !window.zerodovez.occupe(), jeu.ligne, 'le spectateur voit la partie finie');
  await attendreAvis(spectateur.page, /lecture seule/, 'le spectateur averti');
  // The end told with the offer of another game, on the page and in the live region.
  for (const j of joueurs) {
    assert.equal(await j.page.locator('#revanche').isVisible(), true);
    assert.equal(await j.page.locator('#resultat').textContent(),
      `${(await lireJeu(j.page)).phrase}. Une revanche, couleurs échangées ? Bouton « Revanche ».`);
  }

  // Offered from the keyboard: this side is told it waits, the other sees the offer.
  await noterAvis(ami.page);
  await hote.page.locator('#revanche').focus();
  await hote.page.keyboard.press('Enter');
  await attendreAvis(hote.page, /en attente de votre adversaire/, "l'attente dite");
  await attendreNote(ami.page, /Votre adversaire propose une revanche/, "l'offre dite à l'autre");
  await attendre(hote.page, () => document.getElementById('revanche').getAttribute('aria-disabled') === 'true',
    null, "le bouton en attente");
  assert.match(await ami.page.locator('#etat-revanche').textContent(), /propose une revanche/);
  assert.match(await hote.page.locator('#etat-revanche').textContent(), /en attente/);

  // Accepted with the same button: each page, a new game from the other seat, said and drawn.
  await ami.page.locator('#revanche').click();
  for (const [j, camp, couleur, scores] of [[hote, 1, 'noirs', /^Blancs \(adversaire\) : 0, noirs \(vous\) : 0$/],
    [ami, 0, 'blancs', /^Blancs \(vous\) : 0, noirs \(adversaire\) : 0$/]]) {
    await attendre(j.page, (k) => window.zerodovez.campEnLigne() === k && window.zerodovez.jeu?.ligne === 'zerodovez 1 deux :'
      && !window.zerodovez.occupe(), camp, 'la nouvelle partie, de l\'autre siège');
    await attendreAvis(j.page, new RegExp(`Revanche : une nouvelle partie commence, vous jouez maintenant les ${couleur}`),
      'la nouvelle couleur dite');
    assert.match(await j.page.locator('#annonce').textContent(), new RegExp(`vous jouez maintenant les ${couleur}`));
    assert.match(await j.page.locator('#scores').textContent(), scores);
    assert.equal(await j.page.locator('#fin-partie').isVisible(), false);
    assert.equal((await vu(j.page)).cases, '.'.repeat(40));
  }
  // The spectator sees the new game and is told, on the page and in the live region, as the
  // players are; the notice stays with the game it speaks of.
  await attendre(spectateur.page, () => window.zerodovez.jeu?.ligne === 'zerodovez 1 deux :' && !window.zerodovez.occupe(),
    null, 'la nouvelle partie chez le spectateur');
  const REVANCHE_VUE = /^Revanche : une nouvelle partie commence entre les mêmes joueurs, couleurs échangées\.$/;
  await attendreAvis(spectateur.page, REVANCHE_VUE, 'la revanche dite au spectateur');
  await attendreCalme(spectateur.page);
  assert.equal(await spectateur.page.locator('#avis').isVisible(), true);
  assert.match(await spectateur.page.locator('#avis').textContent(), REVANCHE_VUE);
  assert.match(await spectateur.page.locator('#annonce').textContent(), REVANCHE_VUE);
  assert.equal((await vu(spectateur.page)).cases, '.'.repeat(40));
  assert.equal(await spectateur.page.locator('#revanche').isVisible(), false);
  // The host, who offered from the keyboard, goes on from the pieces, where the new game begins.
  await attendre(hote.page, () => document.activeElement.closest('[role=grid]')?.id === 'reserve', null,
    'le clavier sur les pièces');
  // The friend, white now, gives first.
  await decider(joueurs, 0);
  assert.equal((await lireJeu(ami.page)).attente.camp, 1, 'the host, black now, places');
  for (const j of [hote, ami, spectateur]) await j.fermer();
});

test('un rechargement puis une coupure de chaque joueur : chacun revient à sa place', { timeout: 120000 }, async () => {
  const { hote, ami } = await commencer(0);
  const joueurs = [hote, ami];
  let n = 0;
  for (; n < 3; ++n) await decider(joueurs, n);
  for (const [j, autre] of [[hote, ami], [ami, hote]]) {
    const camp = await j.camp();
    await noterAvis(autre.page);
    await j.page.reload();
    await attendre(j.page, (k) => window.zerodovez?.campEnLigne() === k && window.zerodovez.jeu?.nbDecisions > 0
      && !window.zerodovez.occupe(), camp, 'de retour après le rechargement');
    await attendreNote(autre.page, /Votre adversaire est revenu/, "l'autre averti du retour");
    await decider(joueurs, n++);

    await noterAvis(autre.page);
    await noterAvis(j.page);
    await j.couper();
    await attendreNote(autre.page, /Votre adversaire s'est déconnecté/, "l'autre averti de la coupure");
    await attendreNote(j.page, /De retour dans la partie/, 'de retour après la coupure');
    assert.equal(await j.camp(), camp);
    await attendreNote(autre.page, /Votre adversaire est revenu/, "l'autre averti du retour");
    await decider(joueurs, n++);
  }
  await hote.fermer();
  await ami.fermer();
});

// Storage refused, the seat's secret lives in the page alone: a cut connection still finds its seat.
test('sa connexion coupée dans un navigateur qui ne garde rien : de retour à sa place', { timeout: 90000 }, async () => {
  const { hote, ami } = await commencer(0, env.serveur, 'Sans pendule', { stockageRefuse: true });
  const joueurs = [hote, ami];
  await decider(joueurs, 0);
  const camp = await ami.camp();
  await noterAvis(ami.page);
  await ami.couper();
  await attendreNote(ami.page, /De retour dans la partie/, 'de retour après la coupure');
  assert.equal(await ami.camp(), camp);
  await decider(joueurs, 1);
  await hote.fermer();
  await ami.fermer();
});

// The seconds on a seat's line, while it shows, as they are drawn.
async function lireAbsence(page, motif) {
  await attendre(page, () => !document.getElementById('absence').hidden, null, "l'attente montrée");
  const ligne = page.locator('#absence');
  const texte = await ligne.innerText();
  const m = texte.match(motif);
  assert.ok(m, `« ${texte} »`);
  return { secondes: Number(m[1]), boite: await ligne.boundingBox() };
}

// A notice shown on a page, whatever the game: the game's line copied.
async function copierLaPartie(page) {
  await page.getByRole('menuitem', { name: 'Partie', exact: true }).click();
  await page.click('#copier');
  await attendre(page, () => !document.getElementById('avis').hidden, null, "l'avis de la copie");
}

test("un joueur qui ne revient pas : l'attente comptée chez les autres, puis la victoire réclamée", { timeout: 90000 }, async () => {
  const ATTENTE = 8;  // seconds: long enough to read twice around a notice, short enough to see it end
  const serveur = await servirAvecServeur({ attente: ATTENTE });
  try {
    const { hote, ami, lien } = await commencer(0, serveur);
    await decider([hote, ami], 0);
    // The spectator on a phone's screen, where the lines wrap.
    const telephone = { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 };
    const spectateur = await joueur(lien, serveur, telephone);
    await attendre(spectateur.page, () => window.zerodovez.campEnLigne() === -1 && window.zerodovez.jeu?.nbDecisions === 1,
      null, 'le spectateur voit la partie');
    const pages = [[hote, /^Votre adversaire s'est déconnecté… sa place lui est gardée encore (\d+) s\.$/],
      [spectateur, /^Le joueur des noirs s'est déconnecté… sa place lui est gardée encore (\d+) s\.$/]];
    for (const [j] of pages) {
      assert.equal(await j.page.locator('#absence').isVisible(), false);
      // Everything the live region says from now on.
      await j.page.evaluate(() => {
        const annonce = document.getElementById('annonce');
        window.__annonces = [];
        new MutationObserver(() => window.__annonces.push(annonce.textContent))
          .observe(annonce, { childList: true, characterData: true, subtree: true });
      });
    }

    // The time as the line writes it, from a day down to nothing.
    const durees = [[0, '0 s'], [9, '9 s'], [59, '59 s'], [60, '1 min'], [61, '1 min 1 s'], [147, '2 min 27 s'],
      [3600, '1 h'], [3661, '1 h 1 min 1 s'], [86400, '24 h']];
    assert.deepEqual(await hote.page.evaluate(async (d) => {
      const { duree } = await import('./en-ligne/absence.js');
      return d.map(([s]) => [s, duree(s)]);
    }, durees), durees);

    // A notice on the host's page as the wait begins goes with it: the hint refused during the game.
    await hote.page.keyboard.press('h');
    await attendreAvis(hote.page, /^Conseil : pas pendant une partie en ligne/, 'le conseil refusé');

    await ami.perdre();
    // Read twice, the second time once the count has gone down: the line stays where it is.
    const lus = [];
    for (const [j, motif] of pages) lus.push(await lireAbsence(j.page, motif));
    // The notice shown as the wait began (the host's: the same absence in other words) gave way
    // to the line; one shown meanwhile stands above it, both whole on the screen, the line still.
    const COPIE = /^(Partie copiée|La partie \(à copier\)) : zerodovez 1 deux : >/;
    for (const [i, [j, motif]] of pages.entries()) {
      assert.equal(await j.page.locator('#avis').isVisible(), false);
      await copierLaPartie(j.page);
      assert.match(await j.page.locator('#avis').textContent(), COPIE);
      const { boite } = await lireAbsence(j.page, motif);
      assert.deepEqual(boite, lus[i].boite);
      const avis = await j.page.locator('#avis').boundingBox();
      const largeur = j.page.viewportSize().width;
      for (const b of [avis, boite]) assert.ok(b.x >= 0 && b.x + b.width <= largeur + 0.5, JSON.stringify(b));
      assert.ok(avis.y + avis.height <= boite.y + 0.5, `${JSON.stringify(avis)} sur ${JSON.stringify(boite)}`);
    }
    for (const [i, [j, motif]] of pages.entries()) {
      // The countdown goes on: its next second shown.
      await attendre(j.page, ([avant, source]) => {
        const m = document.getElementById('absence').innerText.match(new RegExp(source));
        return m && Number(m[1]) < avant;
      }, [lus[i].secondes, motif.source], 'la seconde suivante du compte à rebours');
      const { secondes, boite } = await lireAbsence(j.page, motif);
      assert.ok(secondes <= ATTENTE && lus[i].secondes <= ATTENTE, `${lus[i].secondes} s puis ${secondes} s`);
      assert.ok(secondes < lus[i].secondes, `${lus[i].secondes} s puis ${secondes} s`);
      assert.deepEqual(boite, lus[i].boite);
    }

    // A game under way keeps his seat: the host may claim the win, from the menu.
    await attendreAvis(hote.page, /^Votre adversaire n'est pas revenu : vous pouvez réclamer la victoire/, 'la victoire à réclamer, dite');
    for (const [j] of pages) {
      await attendre(j.page, () => document.getElementById('absence').hidden, null, "l'attente effacée");
      // Told once as it began, not at every second.
      const dites = await j.page.evaluate(() => window.__annonces.filter((t) => /gardée encore/.test(t)));
      assert.equal(dites.length, 1, JSON.stringify(dites));
    }
    // The spectator's notice outlives the line, in view.
    assert.equal(await spectateur.page.locator('#avis').isVisible(), true);
    assert.match(await spectateur.page.locator('#avis').textContent(), COPIE);
    await hote.page.getByRole('menuitem', { name: 'Partie', exact: true }).click();
    await attendre(hote.page, () => document.getElementById('reclamer').getAttribute('aria-disabled') === 'false', null,
      '« Réclamer la victoire » offert');
    await hote.page.click('#reclamer');
    for (const [j, fin] of [[hote, 'Votre adversaire a perdu par forfait : vous avez gagné'],
      [spectateur, 'Les noirs perdent par forfait : les blancs gagnent']]) {
      await attendre(j.page, (f) => document.getElementById('texte-fin').textContent === f, fin, 'la victoire réclamée, dite');
    }
    for (const j of [hote, spectateur]) await j.fermer();
    await ami.fermer((e) => /net::ERR_|WebSocket/.test(e));
  } finally {
    await serveur.arreter();
  }
});

test('un spectateur regarde sans pouvoir jouer', { timeout: 60000 }, async () => {
  const { hote, ami, lien } = await commencer(1);
  await decider([ami, hote], 0);
  const spectateur = await joueur(lien);
  await attendre(spectateur.page, () => window.zerodovez.campEnLigne() === -1 && window.zerodovez.jeu?.nbDecisions === 1
    && !window.zerodovez.occupe(), null, 'le spectateur voit la partie');
  await attendreAvis(spectateur.page, /lecture seule/, 'le spectateur averti');
  // His clicks change nothing, here or there.
  const avant = await lireJeu(spectateur.page);
  await spectateur.page.locator('#plateau [data-index="0"]').click({ position: { x: 5, y: 5 } });
  await attendreCalme(spectateur.page);
  assert.equal((await lireJeu(spectateur.page)).ligne, avant.ligne);
  assert.equal((await lireJeu(hote.page)).ligne, avant.ligne);
  // He follows the game as it goes.
  await decider([ami, hote, spectateur], 1);
  await decider([ami, hote, spectateur], 2);
  for (const j of [hote, ami, spectateur]) await j.fermer();
});

test("annuler en ligne : seulement avec l'accord de l'autre", { timeout: 60000 }, async () => {
  const { hote, ami } = await commencer(0);
  const joueurs = [hote, ami];
  await decider(joueurs, 0);
  const apresDon = await lireJeu(hote.page);
  await decider(joueurs, 1);  // the friend placed: he asks to take it back
  await ami.page.keyboard.press('Control+z');
  await attendre(hote.page, () => document.getElementById('demande-annulation').open, null, 'la demande montrée');
  await hote.page.click('#refuser-annulation');
  await attendreAvis(ami.page, /refuse/, 'le refus dit');
  assert.equal((await lireJeu(ami.page)).nbDecisions, 2, 'nothing taken back');
  await ami.page.getByRole('menuitem', { name: 'Partie', exact: true }).click();
  await ami.page.click('#annuler');
  await attendre(hote.page, () => document.getElementById('demande-annulation').open, null, 'la demande montrée');
  await hote.page.click('#accepter-annulation');
  for (const j of joueurs) {
    await attendre(j.page, (l) => window.zerodovez.jeu.ligne === l && !window.zerodovez.occupe(), apresDon.ligne, 'la décision reprise');
  }
  assert.equal(await hote.page.locator('#demande-annulation').isVisible(), false);
  await hote.fermer();
  await ami.fermer();
});

// The room gone for good (the server back without the store that kept it): once the server answers
// again, each page says so in French alone, keeps the game in view but takes no move, forgets the
// room's address and offers a new game.
test('le serveur revenu sans la partie : les deux avertis, la partie figée, une nouvelle partie à son retour', { timeout: 90000 }, async () => {
  const { hote, ami } = await commencer(0);
  const jeu = await decider([hote, ami], 0);
  await env.serveur.arreter();
  for (const j of [hote, ami]) await attendreAvis(j.page, /serveur de jeu ne répond plus/, 'le serveur parti, dit');
  process.env.ZERODOVEZ_DONNEES = mkdtempSync('/tmp/zerodovez-sans-parties-');
  env.serveur = await servirAvecServeur({ port: env.serveur.port });
  for (const j of [hote, ami]) {
    await attendre(j.page, () => !document.getElementById('alerte').hidden, null, 'la partie perdue, dite');
    const texte = await j.page.locator('#alerte').innerText();
    assert.match(texte, /^Cette partie en ligne n'est plus sur le serveur de jeu/);
    assert.doesNotMatch(texte, /\b(room|has been|disposed|locked|not found|error)\b/i);
    assert.equal(await j.page.evaluate(() => location.hash), '');
    assert.equal(await j.page.locator('#bouton-alerte').textContent(), 'Nouvelle partie');
  }
  // Black, whose turn it was, clicks the board: nothing is played, here or anywhere.
  await ami.page.locator('#plateau [data-index="0"]').click({ position: { x: 5, y: 5 } });
  await attendreCalme(ami.page);
  assert.equal((await lireJeu(ami.page)).ligne, jeu.ligne);
  await hote.page.click('#bouton-alerte');
  await attendre(hote.page, () => window.zerodovez.jeu?.nbDecisions === 0 && !window.zerodovez.jeu.deuxPersonnes
    && !window.zerodovez.occupe(), null, 'une partie ici');
  // Once it is back, a new game online.
  await hote.page.click('text=Fichier');
  await hote.page.click('text=Jouer en ligne');
  await hote.page.click('#inviter');
  await hote.page.click('#creer-salon');
  await attendre(hote.page, () => !document.getElementById('lien-salon').hidden, null, 'un nouveau lien');
  await ami.page.goto(new URL(new URL(await hote.page.inputValue('#adresse-salon')).hash, ami.page.url()).href);
  await attendre(ami.page, () => window.zerodovez?.campEnLigne() === 1 && window.zerodovez.jeu?.ligne === 'zerodovez 1 deux :',
    null, 'la nouvelle partie');
  await decider([hote, ami], 0);
  await hote.fermer(serveurArrete);
  await ami.fermer(serveurArrete);
});

// The board's ink over its cells, empty or not: the placement's arrows, where drawn, add to it.
const encreDuPlateau = (page) => page.evaluate((G) => {
  const toile = document.getElementById('client');
  const k = toile.width / 459;
  const { data } = toile.getContext('2d').getImageData(Math.floor(G.GAUCHE * k), Math.floor(G.HAUT_PLATEAU * k),
    Math.floor(10 * G.PAS * k), Math.floor((G.BAS_PLATEAU + G.PIERRE - G.HAUT_PLATEAU) * k));
  let n = 0;
  for (let i = 0; i < data.length; i += 4) if (data[i] !== 239 || data[i + 1] !== 239 || data[i + 2] !== 239) ++n;
  return n;
}, C.GEOMETRIE);

const attendreFin = (page, fin) => attendre(page, (f) => document.getElementById('texte-fin').textContent === f
  && !document.getElementById('fin-partie').hidden, fin, `la fin « ${fin} »`);

const AIDES = ['conseil', 'revoir', 'analyse', 'probleme-du-jour'];

test("pas de moteur à la table pendant la partie, ni pour les joueurs ni pour le spectateur ; tout revient une fois l'abandon dit à tous",
  { timeout: 90000 }, async () => {
    const { hote, ami, lien } = await commencer(0);
    await decider([hote, ami], 0);  // white gave: black places
    const spectateur = await joueur(lien);
    await attendre(spectateur.page, () => window.zerodovez.campEnLigne() === -1 && window.zerodovez.jeu?.nbDecisions === 1
      && !window.zerodovez.occupe(), null, 'le spectateur voit la partie');
    const tous = [hote, ami, spectateur];
    for (const j of tous) {
      await attendreCalme(j.page);
      const encre = await encreDuPlateau(j.page);
      for (const [touche, motif] of [['h', /^Conseil : pas pendant une partie en ligne/], ['a', /^Analyse : pas pendant une partie en ligne/]]) {
        await j.page.keyboard.press(touche);
        await attendreAvis(j.page, motif, `la touche ${touche} refusée`);
      }
      assert.equal(await encreDuPlateau(j.page), encre, 'rien de marqué sur le plateau');
      assert.equal(await j.page.getAttribute('#analyse', 'aria-checked'), 'false');
      for (const id of AIDES) {
        assert.equal(await j.page.getAttribute(`#${id}`, 'aria-disabled'), 'true', id);
        assert.equal(await j.page.locator(`#${id} .pourquoi`).textContent(), ' (pas pendant une partie en ligne)', id);
      }
    }
    // The watcher's board shows no arrows, the players' do (the one not to play too); his twin
    // names the colours alone, and who sits; the players see him counted.
    assert.ok(await encreDuPlateau(spectateur.page) < await encreDuPlateau(hote.page), 'aucune flèche chez le spectateur');
    assert.equal(await spectateur.page.locator('#scores').textContent(), 'Blancs : 0, noirs : 0');
    assert.equal(await spectateur.page.locator('#places').textContent(),
      'Vous regardez la partie. Blancs : un joueur ; noirs : un joueur. 1 spectateur.');
    for (const j of [hote, ami]) {
      await attendre(j.page, () => document.getElementById('spectateurs').textContent === '1 spectateur'
        && !document.getElementById('pendules').hidden, null, 'le spectateur compté');
    }

    // Resigned, after a change of mind: the game goes on, then ends, told to each as he sits.
    await hote.page.getByRole('menuitem', { name: 'Partie', exact: true }).click();
    await hote.page.click('#abandonner');
    await attendre(hote.page, () => document.getElementById('confirmer-abandon').open, null, "la confirmation de l'abandon");
    await hote.page.click('#continuer-partie');
    await attendreCalme(hote.page);
    assert.equal((await lireJeu(ami.page)).nbDecisions, 1);
    await abandonner(hote.page);
    for (const [j, fin] of [[hote, 'Vous avez abandonné : votre adversaire a gagné'],
      [ami, 'Votre adversaire a abandonné : vous avez gagné'], [spectateur, 'Les blancs abandonnent : les noirs gagnent']]) {
      await attendreFin(j.page, fin);
    }
    // The finished game is open to the engine, for everyone: analysis, review ("Analyser la partie").
    for (const j of tous) {
      for (const id of ['revoir', 'analyse', 'probleme-du-jour']) assert.equal(await j.page.getAttribute(`#${id}`, 'aria-disabled'), 'false', id);
      for (const id of AIDES) assert.equal(await j.page.locator(`#${id} .pourquoi`).textContent(), '', id);
      await j.page.keyboard.press('a');
      await attendre(j.page, () => document.getElementById('analyse').getAttribute('aria-checked') === 'true', null, "l'analyse ouverte");
      await j.page.keyboard.press('a');
    }
    await ami.page.click('#analyser-partie');
    await attendre(ami.page, () => document.getElementById('revue').open, null, 'la revue de la partie finie');
    for (const j of tous) await j.fermer();
  });

test('une partie à la pendule perdue au temps : les pendules montrées et dites, le temps bas annoncé, la chute dite à tous',
  { timeout: 90000 }, async () => {
    const BASE = 11500;  // ms each side has, by the server's test hook: white's passes ten seconds
    const serveur = await servirAvecServeur({ pendule: BASE });
    try {
      const { hote, ami, lien } = await commencer(0, serveur, '1 min + 1 s');
      // The invitation keeps the control chosen, among those offered.
      assert.deepEqual(await hote.page.locator('#pendule option').allTextContents(),
        ['Sans pendule', '1 min + 1 s', '3 min + 2 s', '10 min + 5 s']);
      assert.equal(await hote.page.locator('#pendule option:checked').textContent(), '1 min + 1 s');
      await hote.page.evaluate(() => {
        const annonce = document.getElementById('annonce');
        window.__annonces = [];
        new MutationObserver(() => window.__annonces.push(annonce.textContent))
          .observe(annonce, { childList: true, characterData: true, subtree: true });
      });
      const spectateur = await joueur(lien, serveur);
      for (const j of [hote, ami, spectateur]) {
        await attendre(j.page, () => document.getElementById('pendule-blancs').hasAttribute('aria-current')
          && !document.getElementById('pendule-blancs').hidden, null, 'la pendule des blancs qui tourne, marquée');
        assert.equal(await j.page.locator('#pendule-noirs').textContent(), 'Noirs 00:11');
        assert.equal(await j.page.locator('#pendule-noirs').getAttribute('aria-current'), null);
      }
      // Under ten seconds, tenths; said on demand (T) and, to the player whose time it is, as it runs low.
      await attendre(hote.page, () => /^Blancs 00:0\d,\d$/.test(document.getElementById('pendule-blancs').textContent),
        null, 'les dixièmes sous dix secondes');
      await attendre(hote.page, () => window.__annonces.includes('Votre pendule : plus que 10 secondes.'), null, 'le temps bas annoncé');
      assert.equal(await ami.page.evaluate(() => document.getElementById('annonce').textContent.includes('Votre pendule')), false,
        "le temps bas annoncé au seul joueur dont c'est le temps");
      await ami.page.keyboard.press('t');
      await attendre(ami.page, () => /^Pendules : blancs 00:0\d,\d, noirs 00:11 ; celle des blancs tourne\.$/
        .test(document.getElementById('annonce').textContent), null, 'les pendules dites');
      for (const [j, fin] of [[hote, 'Vous avez perdu au temps : votre adversaire a gagné'],
        [ami, 'Votre adversaire a perdu au temps : vous avez gagné'], [spectateur, 'Les blancs perdent au temps : les noirs gagnent']]) {
        await attendreFin(j.page, fin);
        assert.equal(await j.page.locator('#pendule-blancs').textContent(), 'Blancs 00:00,0');
        assert.equal(await j.page.locator('[role=timer][aria-current]').count(), 0);
      }
      assert.match((await lireJeu(spectateur.page)).ligne, / temps-blancs$/);
      for (const j of [hote, ami, spectateur]) await j.fermer();
    } finally {
      await serveur.arreter();
    }
  });

// His own connection lost (the browser offline, its sockets cut): he is told it is his, a
// decision made meanwhile is kept and, once back by itself, played, or refused where it no longer
// can be (the other resigned meanwhile), and said either way.
for (const refusee of [false, true]) {
  test(`sa propre connexion coupée puis revenue : la décision faite entre-temps ${refusee ? 'refusée, dite' : 'jouée'}`,
    { timeout: 90000 }, async () => {
      const { hote, ami } = await commencer(0);
      await decider([hote, ami], 0);  // white gave: black places
      await noterAvis(ami.page);
      await ami.contexte.setOffline(true);
      ami.couper();
      await attendreNote(ami.page, /^Votre connexion est coupée : la partie reprendra dès son retour\.$/, 'sa connexion perdue, dite');
      const cellule = ami.page.locator('#plateau [data-index="0"]');
      const r = await cellule.boundingBox();
      await cellule.click({ position: { x: r.width / 2, y: r.height * 0.2 } });
      const DECISION = /placer en colonne 1( à l'envers)?/.source;
      await attendreNote(ami.page, new RegExp(`^Hors connexion : votre décision \\(${DECISION}\\) sera envoyée dès le retour`),
        'la décision gardée');
      assert.equal((await lireJeu(ami.page)).nbDecisions, 1);
      if (refusee) {
        await abandonner(hote.page);
        await attendreFin(hote.page, 'Vous avez abandonné : votre adversaire a gagné');
      }
      await ami.contexte.setOffline(false);
      if (refusee) {
        await attendreNote(ami.page, new RegExp(`^Votre décision faite hors connexion \\(${DECISION}\\) est refusée : `), 'le refus dit');
        await attendreFin(ami.page, 'Votre adversaire a abandonné : vous avez gagné');
      } else {
        await attendreNote(ami.page, new RegExp(`^Votre décision faite hors connexion \\(${DECISION}\\) a été jouée\\.$`), 'la décision jouée, dite');
        for (const j of [hote, ami]) await attendre(j.page, () => window.zerodovez.jeu.nbDecisions === 2, null, 'la décision vue de chaque côté');
      }
      await hote.fermer();
      await ami.fermer((e) => /net::ERR_|WebSocket/.test(e));
    });
}

// The host's seat is his browser's: the link opened again in a new tab takes it back at once,
// his old tab closed or still open (which then says it no longer follows the game); the friend is
// told nothing of a new arrival.
for (const fermee of [true, false]) {
  test(`l'hôte rouvre le lien, son onglet ${fermee ? 'fermé' : 'resté ouvert'} : sa place à l'instant`, { timeout: 90000 }, async () => {
    const { hote, ami } = await commencer(0);
    await decider([hote, ami], 0);
    await noterAvis(ami.page);
    const adresse = hote.page.url();
    if (fermee) await hote.page.close();
    const page = await hote.contexte.newPage();
    await page.goto(adresse);
    await attendre(page, () => window.zerodovez?.campEnLigne() === 0 && window.zerodovez.jeu?.nbDecisions === 1
      && !window.zerodovez.occupe(), null, 'sa place reprise', 8000);
    if (!fermee) {
      await attendre(hote.page, () => /autre onglet/.test(document.getElementById('texte-alerte').textContent)
        && !document.getElementById('alerte').hidden, null, "l'ancien onglet averti");
      assert.equal(await hote.page.evaluate(() => location.hash), '');
    }
    await decider([{ page, camp: () => page.evaluate(() => window.zerodovez.campEnLigne()) }, ami], 1);
    assert.ok(!(await ami.page.evaluate(() => window.__avis)).some((t) => /est arrivé/.test(t)));
    await hote.fermer();
    await ami.fermer();
  });
}

// His connection gone silent, nothing closed (a network losing every packet): the heartbeats tell
// him within seconds that it is his, never the server's, and the page comes back by itself to his seat.
test('sa connexion muette : dite perdue, puis revenue d\'elle-même à sa place', { timeout: 60000 }, async () => {
  const { hote, ami } = await commencer(0);
  await decider([hote, ami], 0);
  await noterAvis(ami.page);
  ami.taire();
  // Whichever side's heartbeat finds it first (the page's, or the server's ping closing it).
  await attendreNote(ami.page, /^Votre connexion (ne répond plus : nouvelle tentative|a été coupée : retour à la partie)…$/,
    'sa connexion perdue, dite');
  await attendreNote(ami.page, /^De retour dans la partie : vous jouez les noirs\.$/, 'de retour à sa place');
  assert.ok(!(await ami.page.evaluate(() => window.__avis)).some((t) => /serveur/.test(t)));
  await decider([hote, ami], 1);
  await hote.fermer();
  await ami.fermer((e) => /WebSocket/.test(e));
});
