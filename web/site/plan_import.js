// Import… on the page's channel plan: a file's text becomes the list, as typing it would, and the
// saves are named after the file; a file dropped on the list is imported the same way.
import { onFilesDropped } from './file_drop.js';

// `plan` gives the plan's `dialog`, its `rules`, its list's control `channels`, the Import…
// `button`, and `setList(text)`, which puts a list in as typed.
export function offerImport({ dialog, rules, channels, button, setList }) {
  async function importFile(file) {
    setList(await file.text());
    rules.listNamed(file.name);
  }
  const chooser = document.createElement('input');
  chooser.type = 'file';
  chooser.hidden = true;
  chooser.addEventListener('change', () => {
    if (chooser.files.length > 0) {
      importFile(chooser.files[0]).finally(() => {
        chooser.value = '';
      });
    }
  });
  dialog.append(chooser);
  button.addEventListener('click', () => chooser.click());
  onFilesDropped(channels, ([file]) => importFile(file));
}
