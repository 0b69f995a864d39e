// The about box, its lines from the build's credits, and the author's contact link, which the
// credit bar shares: the link flashes red, then opens.
import { credits, lienContact, version } from './credits.js';
import { suivreTeinte, teinte } from './apparence.js';
import { dessiner } from '../dessin/dessin.js';
import { IMAGES, ROUGE } from '../moteur/constantes.js';
import { t } from '../langue/langue.js';

const ECLAIR_MS = 150;

/**
 * Opens the contact link after a red flash; `teindre(couleur)` colours the link clicked, null
 * giving it back the look's link colour.
 */
export function cliquerLienContact(teindre) {
  teindre(ROUGE);
  setTimeout(() => {
    teindre(null);
    window.open(lienContact, '_self');
  }, ECLAIR_MS);
}

/** Writes the about box's lines; returns what shows it. */
export function preparerAPropos() {
  const boite = document.getElementById('a-propos');
  document.getElementById('version').textContent = t('Version {version}', { version });
  document.getElementById('version-programmation').textContent =
    t('Programmation : {programmeur}', { programmeur: credits.programmeur }) + (credits.site ? ` - ${credits.site}` : '');
  const lien = document.getElementById('lien-contact');
  lien.textContent = t('Jeu imaginé par {auteur} pour {association}', { auteur: credits.auteurIdee, association: credits.association });
  if (lienContact) {
    lien.href = lienContact;
    lien.addEventListener('click', (e) => {
      e.preventDefault();
      cliquerLienContact((couleur) => { lien.style.color = couleur ?? ''; });
    });
  }
  document.getElementById('association').textContent = credits.associationNom;
  document.getElementById('fermer').addEventListener('click', () => boite.close());
  // The title drawn in the look's colours, again when the look changes.
  const peindreTitre = (t) => {
    const titre = dessiner(IMAGES[t].titre, window.devicePixelRatio || 1);
    document.getElementById('titre-a-propos').replaceWith(Object.assign(titre.image, { id: 'titre-a-propos' }));
  };
  peindreTitre(teinte());
  suivreTeinte(peindreTitre);

  // The box, as wide as its longest line needs; on a phone, as the screen allows (page.css).
  return function montrerAPropos() {
    boite.showModal();
    if (document.body.classList.contains('compact')) {
      boite.style.width = '';
      return;
    }
    const largeurs = [...boite.querySelectorAll('.ligne')].map((ligne) => {
      const contenu = document.createRange();
      contenu.selectNodeContents(ligne);
      return contenu.getBoundingClientRect().width;
    });
    boite.style.width = `${Math.max(378, Math.ceil(Math.max(...largeurs)) + 24)}px`;
  };
}
