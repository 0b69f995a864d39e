// What the server says to the players and the spectators, in French (its log, and any client),
// each sentence a message of the catalogues (po/) with its values: the server sends both
// (enMots), and our page says the message in its player's language, so that the two players of
// a game each read their own.
import { BLANC, NOIR } from './constantes.mjs';
import { PENDULES, PENDULE_LIBRE, duree } from './protocole.mjs';

const MESSAGES = new Map();  // each sentence said: its message and values
/** The sentence of `message` with its {values}, remembered so that enMots finds them. */
function t(message, valeurs = {}) {
  const texte = message.replace(/\{(\w+)\}/gu, (_, nom) => String(valeurs[nom]));
  MESSAGES.set(texte, { modele: message, valeurs });
  return texte;
}
/** A sentence of this file as its message and values ({} for another's, the engine's refusals). */
export const enMots = (texte) => ({ ...MESSAGES.get(texte) });

export const TEXTES = {
  deconnecte: t("Votre adversaire s'est déconnecté… sa place lui est gardée."),
  revenu: t('Votre adversaire est revenu.'),
  arrive: t('Votre adversaire est arrivé : la partie commence.'),
  parti: t('Votre adversaire a quitté la partie : sa place est libre.'),
  pasRevenu: t("Votre adversaire n'est pas revenu : sa place est libre."),
  // A game under way keeps its players' seats: the one left may claim the win, or wait.
  pasRevenuReclamer: t("Votre adversaire n'est pas revenu : vous pouvez réclamer la victoire (« Partie › Réclamer la victoire »), ou l'attendre encore."),
  partiReclamer: t('Votre adversaire a quitté la partie : vous pouvez réclamer la victoire (« Partie › Réclamer la victoire »).'),
  pasVenu: t("Votre adversaire n'est pas venu : cherchez-en un autre (« Fichier › Jouer en ligne › Trouver un adversaire »), "
    + 'ou jouez ici (« Fichier › Nouvelle Partie »).'),
  nouvelAdversaire: t('Un nouvel adversaire a pris la place libre : « Revanche » pour jouer contre lui.'),
  /** To a player whose turn has lasted `depuis` seconds, `reste` before the other may claim the win. */
  inactifAverti: (depuis, reste) => t("Vous n'avez pas joué depuis {depuis} : dans {reste}, votre adversaire pourra réclamer la victoire.",
    { depuis: duree(depuis), reste: duree(reste) }),
  inactifReclamer: (depuis) => t('Votre adversaire ne joue plus depuis {depuis} : vous pouvez réclamer la victoire (« Partie › Réclamer la victoire »).',
    { depuis: duree(depuis) }),
  inactifPrevenu: t("Votre adversaire peut maintenant réclamer la victoire : jouez pour l'en empêcher."),
  demandeAnnulation: t("Votre adversaire demande d'annuler le dernier coup."),
  annulationAcceptee: t('Votre adversaire accepte : le dernier coup est annulé.'),
  annulationRefusee: t("Votre adversaire refuse d'annuler le dernier coup."),
  demandeRevanche: t('Votre adversaire propose une revanche, couleurs échangées.'),
  revancheAcceptee: t('Votre adversaire accepte la revanche : une nouvelle partie commence, couleurs échangées.'),
  revancheSpectateur: t('Revanche : une nouvelle partie commence entre les mêmes joueurs, couleurs échangées.'),
  /** To the spectators, as a player offers another game. */
  offreRevanche: (camp) => (camp === BLANC ? t('Les blancs proposent une revanche, couleurs échangées.')
    : t('Les noirs proposent une revanche, couleurs échangées.')),
};

export const RAISONS = {
  spectateur: t('Vous regardez cette partie : seuls les deux joueurs jouent.'),
  attendre: t('Attendez votre adversaire : la partie commence quand il arrive.'),
  inconnu: t('Message inconnu.'),
  illisible: t('Message illisible.'),
  tropLong: t('Message trop long.'),
  tropFrequent: t('Trop de messages : attendez un instant.'),
  // A content of another form; a number out of range is refused in the engine's words (arbitre.horsBornes).
  piece: t('La pièce se donne par son numéro.'),
  colonne: t('La colonne se donne par son numéro, et « retournee » vaut vrai ou faux.'),
  sansContenu: t('Ce message ne prend aucun contenu.'),
  refusArbitre: t('Coup refusé.'),
  enregistrement: t("La partie n'a pas pu être enregistrée : rien n'est joué, réessayez dans un instant."),
  reprise: t("La partie n'a pas pu être reprise : réessayez dans un instant."),
  dejaDemande: t("Vous avez déjà demandé d'annuler : votre adversaire doit répondre."),
  aucuneDemande: t("Aucune demande d'annulation n'attend votre réponse."),
  pasFinie: t('La revanche se propose une fois la partie finie.'),
  revancheSeul: t('La revanche se joue à deux : la place de votre adversaire est libre.'),
  revancheDejaDemandee: t('Vous avez déjà proposé la revanche : votre adversaire doit accepter.'),
  pasDeReclamation: t("La victoire se réclame d'un adversaire parti, ou qui ne joue plus : le vôtre est là."),
  camp: t('Le camp se choisit par {blanc} (blancs, qui donnent en premier) ou {noir} (noirs).', { blanc: BLANC, noir: NOIR }),
  pendule: t('La pendule se choisit par son numéro, de 0 ({premiere}) à {derniere} ({nom}).',
    { premiere: PENDULES[0].nom, derniere: PENDULES.length - 1, nom: PENDULES.at(-1).nom }),
  penduleCherchee: t("La pendule cherchée se choisit par son numéro, de {libre} (n'importe laquelle) à {derniere} ({nom}).",
    { libre: PENDULE_LIBRE, derniere: PENDULES.length - 1, nom: PENDULES.at(-1).nom }),
  rencontreManquee: t("L'adversaire trouvé n'a pas pu être rejoint : la recherche continue."),
};

/** What an address is told past its limits (limites.mjs, debit.mjs), and a connection closed at the door. */
export const LIMITES_DITES = {
  salles: (parMinute, secondes) => (secondes > 1
    ? t('Trop de parties créées depuis votre adresse ({parMinute} par minute) : réessayez dans {secondes} secondes.', { parMinute, secondes })
    : t('Trop de parties créées depuis votre adresse ({parMinute} par minute) : réessayez dans {secondes} seconde.', { parMinute, secondes })),
  connexions: (max) => t("Trop de connexions depuis votre adresse ({max} à la fois) : fermez d'autres parties, puis réessayez.", { max }),
  flot: t('Trop de messages : la connexion est fermée.'),
  entree: t("Connexion fermée : elle n'a rejoint aucune partie à temps."),
  silence: t('Connexion fermée : aucune requête à temps.'),
  illisible: t('Requête illisible.'),
};

/** The archive's answers (archives.mjs), which the page shows as they come. */
export const TEXTES_ARCHIVES = {
  inconnue: t("Cette partie n'est pas gardée ici : vérifiez son lien (il a peut-être été mal copié), ou ses joueurs l'ont oubliée."),
  cle: t('Clé de joueur manquante ou invalide : rechargez la page.'),
  methode: t('Méthode refusée pour cette adresse.'),
  indisponible: t('Les parties gardées sont indisponibles pour le moment : réessayez dans un instant.'),
};
