// Loads one of the page's wasm files, whose calls are plain exported C functions, and carries texts
// across: in, as UTF-8 (or bytes as they are, a file's) written into the buffer textBuffer() lends,
// the call then taking their count;
// out, read from where the call answers, replyLength() bytes long. Nothing else crosses but numbers.
import { speaksTheTranslation } from './language.js';

const encoder = new TextEncoder();
const decoder = new TextDecoder();

export async function loadWasm(file) {
  let memory;
  const bytes = (at, length) => new Uint8Array(memory.buffer, at, length);
  const word = (at) => new DataView(memory.buffer).getUint32(at, true);
  // The C++ only writes when it stops the program, such as for a control the layout lacks: the
  // console shows why, and the call that met it fails.
  const system = {
    fd_write(fd, pieces, count, written) {
      let text = '';
      let length = 0;
      for (let i = 0; i < count; ++i) {
        const piece = word(pieces + 8 * i + 4);
        text += decoder.decode(bytes(word(pieces + 8 * i), piece));
        length += piece;
      }
      console.error(text);
      new DataView(memory.buffer).setUint32(written, length, true);
      return 0;
    },
    proc_exit(status) {
      throw new Error(`${file} stopped with status ${status}`);
    },
  };
  // The page has no files: the console tool's readers and writers, which the plan's wasm links, may
  // name a file but are only ever handed texts there; a file they asked for would not be there.
  const noFile = () => 8; // EBADF
  Object.assign(system, { fd_read: noFile, fd_close: noFile, fd_seek: noFile });
  // A memory that grows (the plan's) says so; every view of it is made afresh at each use.
  const env = { emscripten_notify_memory_growth() {} };
  const { instance } = await WebAssembly.instantiateStreaming(fetch(new URL(file, import.meta.url)),
    { wasi_snapshot_preview1: system, env });
  const calls = instance.exports;
  memory = calls.memory;
  // The C++'s static objects.
  calls._initialize();
  const handIn = (text) => {
    const utf8 = typeof text === 'string' ? encoder.encode(text) : text;
    bytes(calls.textBuffer(utf8.length), utf8.length).set(utf8);
    return utf8.length;
  };
  // A call's arguments as the wasm takes them: a text or bytes by their count once handed in, an
  // object the C++ keeps by its address, a number or a truth value as it is.
  const crossing = (argument) => {
    if (typeof argument === 'string' || argument instanceof Uint8Array) {
      return handIn(argument);
    }
    return argument?.address ?? argument;
  };
  // The call `name`, answering with the number it returns.
  const number = (name) => (...args) => calls[name](...args.map(crossing));
  // The call `name`, answering with a copy of the bytes it returns, which may be any.
  const raw = (name) => (...args) => bytes(calls[name](...args.map(crossing)),
    calls.replyLength()).slice();
  // The call `name`, answering with the text it returns, or nothing where it returns nothing.
  const text = (name) => (...args) => {
    const at = calls[name](...args.map(crossing));
    return at === undefined ? undefined : decoder.decode(bytes(at, calls.replyLength()));
  };
  // A class over one object the C++ keeps, made by the call `make`: each of its methods is a call
  // that takes the object first and answers with a text (`texts`), a number (`numbers`) or bytes
  // (`raws`).
  function kept(make, texts, numbers = {}, raws = {}) {
    const kind = class {
      constructor() {
        this.address = calls[make]();
      }
    };
    for (const [names, answer] of [[texts, text], [numbers, number], [raws, raw]]) {
      for (const [method, name] of Object.entries(names)) {
        const call = answer(name);
        kind.prototype[method] = function callOnObject(...args) {
          return call(this, ...args);
        };
      }
    }
    return kind;
  }
  // Every wasm says the sentences its C++ composes in the user's language.
  speaksTheTranslation(number('useTranslation'));
  // The names of the calls, as the C++ exports them.
  const names = Object.keys(calls);
  return { number, text, kept, names };
}
