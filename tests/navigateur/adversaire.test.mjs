// Finding an opponent online, through the real game server: a name chosen (a hostile one refused
// in words), two browser contexts paired by "Trouver un adversaire" (the first playing the machine
// meanwhile, told as the other arrives) and playing a move, the name shown to the opponent and to a
// watcher as text; "Parties en cours" opening the game as a watcher; "Annuler" leaving the queue,
// as the count others read says. What is checked is what a person sees: visible text and the
// accessibility tree.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { attendre, attendreCalme, lancerNavigateur, marquerGuideVu, servirAvecServeur } from './outils.mjs';

const env = {};
before(async () => {
  env.serveur = await servirAvecServeur();
  env.navigateur = await lancerNavigateur();
});
after(async () => {
  await env.navigateur?.close();
  await env.serveur?.arreter();
});

/** A person in a browser context of his own (of those `options`: a phone's screen), the page loaded and calm. */
async function personne(options = {}) {
  const contexte = await env.navigateur.newContext(options);
  await contexte.addInitScript(marquerGuideVu);
  const page = await contexte.newPage();
  const erreurs = [];
  page.on('console', (m) => { if (m.type() === 'error') erreurs.push(m.text()); });
  page.on('pageerror', (e) => erreurs.push(String(e)));
  await page.goto(env.serveur.url);
  await attendre(page, () => window.zerodovez !== undefined, null, 'la page se charge');
  await attendreCalme(page);
  // Every notice shown from now on, however soon the next one replaces it.
  await page.evaluate(() => {
    const avis = document.getElementById('avis');
    window.__avis = [];
    new MutationObserver(() => window.__avis.push(avis.textContent)).observe(avis, { childList: true, characterData: true, subtree: true });
  });
  return {
    page,
    camp: () => page.evaluate(() => window.zerodovez.campEnLigne()),
    async fermer() {
      assert.deepEqual(erreurs, []);
      await contexte.close();
    },
  };
}

/** "Fichier › Jouer en ligne › `item`", by clicks. */
async function menuEnLigne(page, item) {
  await page.getByRole('menuitem', { name: 'Fichier', exact: true }).click();
  await page.getByRole('menuitem', { name: 'Jouer en ligne', exact: true }).click();
  await page.getByRole('menuitem', { name: item, exact: true }).click();
}

const attendreAvis = (page, motif, quoi) => attendre(page, (m) => window.__avis.some((t) => new RegExp(m).test(t)), motif.source, quoi);
const texte = (page, selecteur) => page.locator(selecteur).textContent();
const attendreTexte = (page, selecteur, motif, quoi) => attendre(page, ([s, m]) => new RegExp(m).test(document.querySelector(s).textContent),
  [selecteur, motif.source], quoi);

/** Looks for an opponent with the clock named `pendule`, from the dialog. */
async function chercher(page, pendule) {
  await menuEnLigne(page, 'Trouver un adversaire');
  await page.getByRole('dialog', { name: 'Trouver un adversaire' }).getByLabel('Pendule').selectOption({ label: pendule });
  await page.getByRole('button', { name: 'Chercher' }).click();
}

test('deux joueurs appariés par « Trouver un adversaire » jouent ; le nom choisi se lit en texte, et la partie se regarde depuis « Parties en cours »',
  { timeout: 120000 }, async () => {
    const anne = await personne();
    const autre = await personne();
    const curieux = await personne();
    try {
      // A name with markup is refused in words; a plain one kept.
      await menuEnLigne(anne.page, 'Votre nom');
      const champ = anne.page.getByRole('textbox', { name: 'Nom' });
      await champ.fill('<b>Anne</b>');
      await anne.page.getByRole('button', { name: 'Enregistrer' }).click();
      await attendreTexte(anne.page, '#etat-nom', /^Nom refusé : Le nom s'écrit en lettres/, 'le nom refusé');
      await champ.fill("  Anne-L'Aïeule ");
      await anne.page.getByRole('button', { name: 'Enregistrer' }).click();
      await attendreTexte(anne.page, '#etat-nom', /^Nom enregistré : « Anne-L'Aïeule »/, 'le nom enregistré');
      await anne.page.getByRole('button', { name: 'Fermer' }).click();

      // Anne waits, sees she is the one waiting, and plays the machine meanwhile.
      await chercher(anne.page, '3 min + 2 s');
      await attendreTexte(anne.page, '#compte-recherche', /En attente : 1 joueur \(vous compris\)/, "l'attente comptée");
      assert.match(await texte(anne.page, '#recherche .nom-actuel'), /Anne-L'Aïeule/);
      await anne.page.getByRole('button', { name: 'Jouer contre la machine en attendant' }).click();
      await attendreAvis(anne.page, /jouez ici en attendant/, "l'offre de jouer en attendant");
      assert.equal(await anne.camp(), -1);

      // The other takes any clock: paired at once, Anne told in the notice line.
      await chercher(autre.page, "N'importe laquelle");
      for (const j of [anne, autre]) {
        await attendreAvis(j.page, /^Adversaire trouvé : la partie en ligne commence, vous jouez les (blancs|noirs)\.$/, 'le joueur prévenu');
        await attendre(j.page, () => window.zerodovez.jeu?.ligne === 'zerodovez 1 deux :' && !window.zerodovez.occupe(), null, 'la partie');
      }
      const camps = [await anne.camp(), await autre.camp()];
      assert.deepEqual([...camps].sort(), [0, 1]);
      assert.equal(await autre.page.getByRole('dialog').count(), 0, 'le dialogue de recherche fermé');

      // The other reads Anne's name, as text, on the screen and in the accessibility tree.
      const couleur = camps[0] === 0 ? 'Blancs' : 'Noirs';
      await attendreTexte(autre.page, '#joueurs', new RegExp(`${couleur} : Anne-L'Aïeule( ·|$)`), "le nom d'Anne");
      assert.equal(await autre.page.locator('#joueurs *').count(), 0, 'du texte, sans balise');
      assert.match(await autre.page.locator('#joueurs').ariaSnapshot(), /Anne-L'Aïeule/);
      assert.match(await texte(anne.page, '#joueurs'), /Anne-L'Aïeule \(vous\)/);
      assert.match(await texte(anne.page, '#joueurs'), /Anonyme \d+/);

      // White gives a piece: both see it played.
      const blanc = camps[0] === 0 ? anne : autre;
      await blanc.page.locator('#reserve [data-index="3"]').click();
      await attendreCalme(blanc.page);
      await blanc.page.locator('#donner').click();
      for (const j of [anne, autre]) {
        await attendre(j.page, () => window.zerodovez.jeu?.nbDecisions === 1 && !window.zerodovez.occupe(), null, 'le don vu');
      }

      // Listed for watchers: a third person opens it from the list and watches.
      await menuEnLigne(curieux.page, 'Parties en cours');
      const entree = curieux.page.getByRole('listitem').getByRole('button', { name: /Anne-L'Aïeule/ });
      await entree.waitFor();
      assert.match(await entree.textContent(), /contre .* : 1 décision, .*3 min \+ 2 s$/);
      await entree.click();
      await attendre(curieux.page, () => window.zerodovez.campEnLigne() === -1 && window.zerodovez.jeu?.nbDecisions === 1,
        null, 'la partie regardée');
      await attendreTexte(curieux.page, '#places', /^Vous regardez la partie\./, 'les places dites');
      assert.match(await curieux.page.locator('#joueurs').ariaSnapshot(), /Anne-L'Aïeule/);
    } finally {
      for (const j of [anne, autre, curieux]) await j.fermer();
    }
  });

test("« Annuler » quitte la file : les autres ne le comptent plus, et l'attendant le sait", { timeout: 60000 }, async () => {
  const parti = await personne();
  const reste = await personne();
  try {
    await chercher(parti.page, '1 min + 1 s');
    await attendreTexte(parti.page, '#compte-recherche', /En attente : 1 joueur/, 'une attente');
    await chercher(reste.page, '10 min + 5 s');
    await attendreTexte(reste.page, '#compte-recherche', /En attente : 2 joueurs/, 'deux attentes, de pendules différentes');
    await parti.page.getByRole('button', { name: 'Annuler' }).click();
    await attendreTexte(parti.page, '#etat-recherche', /^Recherche annulée/, "l'annulation dite");
    await attendreTexte(reste.page, '#compte-recherche', /En attente : 1 joueur/, 'le parti décompté');
    assert.equal(await parti.page.getByRole('button', { name: 'Chercher' }).isVisible(), true);
    assert.equal(await reste.camp(), -1);
  } finally {
    for (const j of [parti, reste]) await j.fermer();
  }
});

test('sur un téléphone, chaque dialogue tient dans l\'écran, chaque cible de 44 px', { timeout: 60000 }, async () => {
  const telephone = await personne({ viewport: { width: 320, height: 568 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
  try {
    for (const [item, dialogue] of [['Trouver un adversaire', '#recherche'], ['Parties en cours', '#dialogue-parties'],
      ['Votre nom', '#dialogue-nom']]) {
      await menuEnLigne(telephone.page, item);
      const cibles = await telephone.page.locator(`${dialogue} :is(button, select, input):visible`).evaluateAll((elements) =>
        elements.map((e) => ({ id: e.id || e.textContent, ...e.getBoundingClientRect().toJSON() })));
      assert.ok(cibles.length > 0, item);
      for (const c of cibles) {
        assert.ok(c.height >= 44 && c.width >= 44, `${item} : ${c.id} de ${c.width} × ${c.height}`);
        assert.ok(c.left >= 0 && c.right <= 320 && c.top >= 0 && c.bottom <= 568, `${item} : ${c.id} hors de l'écran`);
      }
      await telephone.page.locator(`${dialogue} button:text-is("Fermer")`).click();
    }
  } finally {
    await telephone.fermer();
  }
});
