// What the server says to the players and the spectators, in French: the page shows these
// sentences as they come.
import { BLANC, NOIR, CAMPS } from './constantes.mjs';
import { PENDULES, PENDULE_LIBRE, duree } from './protocole.mjs';

const RECLAMER = 'vous pouvez réclamer la victoire (« Partie › Réclamer la victoire »)';

export const TEXTES = {
  deconnecte: "Votre adversaire s'est déconnecté… sa place lui est gardée.",
  revenu: 'Votre adversaire est revenu.',
  arrive: 'Votre adversaire est arrivé : la partie commence.',
  parti: 'Votre adversaire a quitté la partie : sa place est libre.',
  pasRevenu: "Votre adversaire n'est pas revenu : sa place est libre.",
  // A game under way keeps its players' seats: the one left may claim the win, or wait.
  pasRevenuReclamer: `Votre adversaire n'est pas revenu : ${RECLAMER}, ou l'attendre encore.`,
  partiReclamer: `Votre adversaire a quitté la partie : ${RECLAMER}.`,
  pasVenu: "Votre adversaire n'est pas venu : cherchez-en un autre (« Fichier › Jouer en ligne › Trouver un adversaire »), "
    + 'ou jouez ici (« Fichier › Nouvelle Partie »).',
  nouvelAdversaire: 'Un nouvel adversaire a pris la place libre : « Revanche » pour jouer contre lui.',
  /** To a player whose turn has lasted `depuis` seconds, `reste` before the other may claim the win. */
  inactifAverti: (depuis, reste) => `Vous n'avez pas joué depuis ${duree(depuis)} : dans ${duree(reste)}, `
    + 'votre adversaire pourra réclamer la victoire.',
  inactifReclamer: (depuis) => `Votre adversaire ne joue plus depuis ${duree(depuis)} : ${RECLAMER}.`,
  inactifPrevenu: "Votre adversaire peut maintenant réclamer la victoire : jouez pour l'en empêcher.",
  demandeAnnulation: "Votre adversaire demande d'annuler le dernier coup.",
  annulationAcceptee: 'Votre adversaire accepte : le dernier coup est annulé.',
  annulationRefusee: "Votre adversaire refuse d'annuler le dernier coup.",
  demandeRevanche: 'Votre adversaire propose une revanche, couleurs échangées.',
  revancheAcceptee: 'Votre adversaire accepte la revanche : une nouvelle partie commence, couleurs échangées.',
  revancheSpectateur: 'Revanche : une nouvelle partie commence entre les mêmes joueurs, couleurs échangées.',
  /** To the spectators, as a player offers another game. */
  offreRevanche: (camp) => `Les ${CAMPS[camp]} proposent une revanche, couleurs échangées.`,
};

export const RAISONS = {
  spectateur: 'Vous regardez cette partie : seuls les deux joueurs jouent.',
  attendre: 'Attendez votre adversaire : la partie commence quand il arrive.',
  inconnu: 'Message inconnu.',
  illisible: 'Message illisible.',
  tropLong: 'Message trop long.',
  tropFrequent: 'Trop de messages : attendez un instant.',
  // A content of another form; a number out of range is refused in the engine's words (arbitre.horsBornes).
  piece: 'La pièce se donne par son numéro.',
  colonne: 'La colonne se donne par son numéro, et « retournee » vaut vrai ou faux.',
  sansContenu: 'Ce message ne prend aucun contenu.',
  refusArbitre: 'Coup refusé.',
  enregistrement: "La partie n'a pas pu être enregistrée : rien n'est joué, réessayez dans un instant.",
  reprise: "La partie n'a pas pu être reprise : réessayez dans un instant.",
  dejaDemande: "Vous avez déjà demandé d'annuler : votre adversaire doit répondre.",
  aucuneDemande: "Aucune demande d'annulation n'attend votre réponse.",
  pasFinie: 'La revanche se propose une fois la partie finie.',
  revancheSeul: 'La revanche se joue à deux : la place de votre adversaire est libre.',
  revancheDejaDemandee: 'Vous avez déjà proposé la revanche : votre adversaire doit accepter.',
  pasDeReclamation: 'La victoire se réclame d\'un adversaire parti, ou qui ne joue plus : le vôtre est là.',
  camp: `Le camp se choisit par ${BLANC} (${CAMPS[BLANC]}, qui donnent en premier) ou ${NOIR} (${CAMPS[NOIR]}).`,
  pendule: `La pendule se choisit par son numéro, de 0 (${PENDULES[0].nom}) à ${PENDULES.length - 1} (${PENDULES.at(-1).nom}).`,
  penduleCherchee: `La pendule cherchée se choisit par son numéro, de ${PENDULE_LIBRE} (n'importe laquelle) `
    + `à ${PENDULES.length - 1} (${PENDULES.at(-1).nom}).`,
  rencontreManquee: "L'adversaire trouvé n'a pas pu être rejoint : la recherche continue.",
};

/** What an address is told past its limits (limites.mjs, debit.mjs), and a connection closed at the door. */
export const LIMITES_DITES = {
  salles: (parMinute, secondes) => `Trop de parties créées depuis votre adresse (${parMinute} par minute) : `
    + `réessayez dans ${secondes} seconde${secondes > 1 ? 's' : ''}.`,
  connexions: (max) => `Trop de connexions depuis votre adresse (${max} à la fois) : fermez d'autres parties, puis réessayez.`,
  flot: 'Trop de messages : la connexion est fermée.',
  entree: "Connexion fermée : elle n'a rejoint aucune partie à temps.",
  silence: 'Connexion fermée : aucune requête à temps.',
  illisible: 'Requête illisible.',
};

/** The archive's answers (archives.mjs), which the page shows as they come. */
export const TEXTES_ARCHIVES = {
  inconnue: "Cette partie n'est pas gardée ici : vérifiez son lien (il a peut-être été mal copié), ou ses joueurs l'ont oubliée.",
  cle: 'Clé de joueur manquante ou invalide : rechargez la page.',
  methode: 'Méthode refusée pour cette adresse.',
  indisponible: 'Les parties gardées sont indisponibles pour le moment : réessayez dans un instant.',
};
