// A game's clocks, kept by the server, the one truth of the time: each side's time left, counted
// on this process's monotonic clock (performance.now(): the wall clock may be set back, this one
// never is). Only what is left of each side's time ever leaves it.

export class Pendule {
  /**
   * @param controle  a time control of PENDULES: {secondes, increment} (secondes 0: no clock)
   * @param base      when given, the milliseconds each side has instead of the control's (the
   *                  tests' hook; the increment stays the control's)
   */
  constructor({ secondes, increment }, base = undefined) {
    this.active = secondes > 0;
    const depart = base ?? secondes * 1000;
    this.restes = [depart, depart];
    this.increment = increment * 1000;
    this.enCours = -1;  // the side whose clock runs, -1 none
    this.depuis = 0;    // since when it runs
  }

  /** Milliseconds `camp` has left at `t` (negative once its flag has fallen). */
  reste(camp, t) {
    return this.restes[camp] - (camp === this.enCours ? t - this.depuis : 0);
  }

  /**
   * From `t` the clock of `camp` runs (-1: none, the game not under way); `decide`, when given, is
   * the side that has just made a decision, whose increment is added.
   */
  suivre(camp, t, decide = -1) {
    if (this.enCours >= 0) this.restes[this.enCours] = this.reste(this.enCours, t);
    if (decide >= 0) this.restes[decide] += this.increment;
    this.enCours = this.active ? camp : -1;
    this.depuis = t;
  }

  /** Milliseconds until the running side's flag falls at `t`, or null when none runs. */
  echeance(t) {
    return this.enCours < 0 ? null : Math.max(0, this.reste(this.enCours, t));
  }
}
