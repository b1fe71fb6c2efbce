// Open image… on the page's channel plan: the rules' effects carried out in order, each box
// answered before the rest; those after a question only when it is answered Replace. Image files
// dropped on the table are opened as the chooser's would be.
import { onFilesDropped } from './file_drop.js';

const encoder = new TextEncoder();

// `plan` gives the page (`showBox`, `settle`), the plan's `dialog`, its `title`, its `rules`, the
// Open image… `button`, its table's control `grid`, `setList(text)`, which puts a list in as
// typed, and `cancel()`, the caption of a box's Cancel in the user's language.
export function offerImages({ page, dialog, title, rules, button, grid, setList, cancel }) {
  const imageChooser = document.createElement('input');
  imageChooser.type = 'file';
  imageChooser.hidden = true;
  dialog.append(imageChooser);

  // One file from the chooser, or null when the user cancels it.
  function chooseFile() {
    return new Promise((resolve) => {
      const chosen = new AbortController();
      const answer = (file) => {
        chosen.abort();
        imageChooser.value = '';
        resolve(file);
      };
      imageChooser.addEventListener('change', () => answer(imageChooser.files[0] ?? null),
        { signal: chosen.signal });
      imageChooser.addEventListener('cancel', () => answer(null), { signal: chosen.signal });
      imageChooser.click();
    });
  }

  // A file for each of the rules' titles, in order. A browser's chooser shows no title, so with two
  // (the J1–J8 half, then the J9–J16 half) a box says which before each; nothing once one is
  // cancelled.
  async function chooseImages(titles) {
    const files = [];
    for (const asked of titles) {
      if (titles.length > 1 && !(await page.showBox(title, asked, ['OK', cancel()]))) {
        return null;
      }
      const file = await chooseFile();
      if (file === null) {
        return null;
      }
      files.push(file);
    }
    return files;
  }

  // The files handed to the rules, each its name then its bytes as they are.
  async function imagesChosen(files) {
    for (const file of files) {
      const name = encoder.encode(file.name);
      const content = new Uint8Array(await file.arrayBuffer());
      const both = new Uint8Array(name.length + content.length);
      both.set(name);
      both.set(content, name.length);
      rules.imageFile(name.length, both);
    }
    return JSON.parse(rules.imagesChosen());
  }

  // The rules' texts come said in the user's language; a detail is shown as it is.
  async function carryOut(effects) {
    for (const effect of effects) {
      const [text, ...answers] = effect.texts;
      if (effect.kind === 'chooseImages') {
        const files = await chooseImages(effect.texts);
        if (files !== null) {
          await carryOut(await imagesChosen(files));
        }
      } else if (effect.kind === 'message') {
        await page.showBox(title, effect.detail === '' ? text : `${text}\n\n${effect.detail}`);
      } else if (effect.kind === 'ask') {
        if (!(await page.showBox(title, text, answers))) {
          return;
        }
      } else if (effect.kind === 'setList') {
        setList(effect.detail);
      }
    }
  }
  button.addEventListener('click', () => {
    page.settle(carryOut(JSON.parse(rules.openImage())));
  });

  // In the order the drop gives them: one image of whole words, or the J1–J8 half then the J9–J16
  // half.
  onFilesDropped(grid, (dropped) => {
    const effects = JSON.parse(rules.openImage());
    const asked = effects[0];
    page.settle(asked.kind === 'chooseImages'
      ? imagesChosen(dropped.slice(0, asked.texts.length)).then(carryOut) : carryOut(effects));
  });
}
