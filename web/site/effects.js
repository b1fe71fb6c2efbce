// The effects each of the rules' calls answers with, as JSON, carried out in order; a message is
// modal, so the effects after it wait until it is closed, and effects answered meanwhile wait behind
// them.
import { begin, finish } from './settling.js';

// `carryOut` carries out each kind of effect but a message, by its kind; `showMessage` shows a
// message and answers once it is closed; `afterwards` is called each time the queue runs dry.
// Answers what takes a call's effects.
export function effectQueue(carryOut, showMessage, afterwards) {
  const pending = [];
  let carryingOut = false;

  async function carryOutPending() {
    carryingOut = true;
    begin();
    while (pending.length > 0) {
      const effect = pending.shift();
      if (effect.kind === 'message') {
        await showMessage(effect);
      } else {
        carryOut[effect.kind](effect);
      }
    }
    carryingOut = false;
    afterwards();
    finish();
  }

  return function perform(effects) {
    pending.push(...JSON.parse(effects));
    if (!carryingOut) {
      carryOutPending();
    }
  };
}
