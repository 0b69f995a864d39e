// Who sits where: two seats by colour (0 white, 1 black), each a session or null; others watch.

/** The seat a newcomer takes: the one asked for when free, else the first free, else -1. */
export function siegeLibre(sieges, campVoulu = -1) {
  if (campVoulu >= 0 && sieges[campVoulu] === null) return campVoulu;
  const libre = sieges.indexOf(null);
  return libre;
}

/** The seat of a session, -1 for a spectator. */
export function campDe(sieges, sessionId) {
  return sieges.indexOf(sessionId);
}
