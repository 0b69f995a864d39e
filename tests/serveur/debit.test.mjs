// What one client may send, on a clock of the test's own: a burst, then the pace; a flood's
// refusal said once a second; too long a message refused but counted.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Debit } from '../../serveur/debit.mjs';

const TROP = 'Trop de messages : attendez un instant.';

test('une rafale, puis dix messages par seconde', () => {
  const d = new Debit(0);
  for (let i = 0; i < 20; i++) assert.equal(d.admettre(30, 0), '', `message ${i} de la rafale`);
  assert.equal(d.admettre(30, 0), TROP);
  assert.equal(d.admettre(30, 500), '', 'une demi-seconde rend cinq messages');
  for (let i = 0; i < 4; i++) assert.equal(d.admettre(30, 500), '');
  assert.equal(d.admettre(30, 500), null, 'refusé sans le redire dans la seconde');
  assert.equal(d.admettre(30, 1000), '', 'la seconde suivante rend des messages');
  // Long quiet gives back the burst, never more.
  for (let i = 0; i < 20; i++) assert.equal(d.admettre(30, 60000), '');
  assert.equal(d.admettre(30, 60000), TROP);
});

test('un message trop long est refusé et compté', () => {
  const d = new Debit(0);
  assert.equal(d.admettre(257, 0), 'Message trop long.');
  assert.equal(d.admettre(256, 0), '');
  for (let i = 0; i < 18; i++) d.admettre(10_000, 0);
  assert.equal(d.admettre(10, 0), TROP);
});

// Every frame counts toward a bound of its own, ten times the messages' pace: a flood of any kind
// of frame ends with the connection, where a burst a page could send does not.
test('des trames de toute sorte : mille à la fois, puis cent par seconde, au-delà la connexion se ferme', () => {
  const d = new Debit(0);
  for (let i = 0; i < 1000; i++) assert.equal(d.compter(0), true, `trame ${i}`);
  assert.equal(d.compter(0), false);
  assert.equal(d.compter(10), true, 'un centième de seconde rend une trame');
  assert.equal(d.compter(10), false);
  // Counted apart from the messages: a frame counted does not take a message's place.
  assert.equal(d.admettre(30, 10), '');
});
