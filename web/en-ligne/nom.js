// The name this player goes by online, before his opponent and the watchers: chosen in its dialog
// ("Fichier › Jouer en ligne › Votre nom"), checked by the game server (the one judge of a name:
// it refuses at every game's door what it refuses here), then kept by this browser, or by this
// page alone where the browser keeps nothing. Without one, the server names him "Anonyme" and a
// number.
import { ADRESSE_NOM } from '../protocole/protocole.js';
import { t } from '../langue/langue.js';

const CLE_NOM = 'zerodovez-nom';
let nomIci = null;  // this page's own, where storage is refused or full

/** The name kept, or null (anonymous). */
export function lireNom() {
  try {
    const garde = localStorage.getItem(CLE_NOM);
    if (garde) return garde;
  } catch { /* refused: this page's own */ }
  return nomIci;
}

function garderNom(nom) {
  nomIci = nom;
  try {
    if (nom === null) localStorage.removeItem(CLE_NOM);
    else localStorage.setItem(CLE_NOM, nom);
  } catch { /* kept here only */ }
}

/** What a join or a creation adds to its options: the name kept, when there is one. */
export const optionsNom = () => {
  const nom = lireNom();
  return nom === null ? {} : { nom };
};

const texteNom = (nom) => (nom === null
  ? t('Vous jouez sous un nom anonyme : « Anonyme » et un nombre.')
  : t('Vous jouez sous le nom « {nom} ».', { nom }));

/** The name's dialog, and the line each online dialog shows of it (`.nom-actuel`). */
export function creerNom() {
  const dialogue = document.getElementById('dialogue-nom');
  const champ = document.getElementById('champ-nom');
  const etat = document.getElementById('etat-nom');

  // Every line that says the name, as text: a name is never markup.
  function montrer() {
    for (const ligne of document.querySelectorAll('.nom-actuel')) ligne.textContent = texteNom(lireNom());
  }

  async function enregistrer() {
    const voulu = champ.value;
    if (voulu.trim() === '') {
      garderNom(null);
      etat.textContent = t('Nom effacé : vous jouerez sous un nom anonyme.');
      montrer();
      return;
    }
    etat.textContent = t('Vérification du nom…');
    let reponse;
    try {
      const r = await fetch(`${ADRESSE_NOM}?nom=${encodeURIComponent(voulu)}`, { cache: 'no-store' });
      reponse = r.ok ? await r.json() : null;
    } catch {
      reponse = null;
    }
    if (typeof reponse?.nom === 'string') {
      garderNom(reponse.nom);
      champ.value = reponse.nom;
      etat.textContent = t('Nom enregistré : « {nom} », pour vos prochaines parties en ligne.', { nom: reponse.nom });
    } else {
      etat.textContent = typeof reponse?.raison === 'string'
        ? t('Nom refusé : {raison}', { raison: reponse.raison })
        : t('Le nom ne peut pas être vérifié : le serveur de jeu ne répond pas. Réessayez dans un instant.');
    }
    montrer();
  }

  document.getElementById('enregistrer-nom').addEventListener('click', enregistrer);
  champ.addEventListener('keydown', (e) => {
    if (e.key !== 'Enter') return;
    e.preventDefault();
    enregistrer();
  });
  document.getElementById('fermer-nom').addEventListener('click', () => dialogue.close());
  montrer();

  return {
    /** Opens the dialog, the name kept in its field. */
    ouvrir() {
      champ.value = lireNom() ?? '';
      etat.textContent = '';
      dialogue.showModal();
    },
  };
}
