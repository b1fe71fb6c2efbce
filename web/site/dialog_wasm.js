// A dialog's C++ as the page calls it (NAME_dialog.wasm, loaded when the dialog first opens), every
// call found by its name as the wasm exports it, so that each name is written once, in the C++
// (web/crossing.h says how a dialog's calls are named).
import { loadWasm } from './wasm.js';

const capitalized = /^[A-Z]/;

// The dialog `name`'s layout table (`table()`, a JSON text) and the class over the one dialog the
// C++ keeps while the page is open (`Dialog`): each of its methods a call of the dialog's, which
// answers with a text, with nothing, or with bytes where its name ends in Bytes.
export async function loadDialog(name) {
  const wasm = await loadWasm(`${name}_dialog.wasm`);
  const [table, make] = [`${name}Table`, `${name}Dialog`];
  const texts = {};
  const raws = {};
  for (const call of wasm.names) {
    const method = call.slice(name.length);
    if (call.startsWith(name) && capitalized.test(method) && call !== table && call !== make) {
      (call.endsWith('Bytes') ? raws : texts)[method[0].toLowerCase() + method.slice(1)] = call;
    }
  }
  return { table: wasm.text(table), Dialog: wasm.kept(make, texts, {}, raws) };
}
