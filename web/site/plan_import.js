// Import… on the page's channel plan: a file's text becomes the list, as typing it would, and the
// saves are named after the file; a file dropped on the list is imported the same way.
import { onFilesDropped } from './file_drop.js';

// `plan` gives the `page`, the plan's `dialog` and its `title`, its `rules`, its list's control
// `channels`, the Import… `button`, and `setList(text)`, which puts a list in as typed.
export function offerImport({ page, dialog, title, rules, channels, button, setList }) {
  async function importFile(file) {
    // A list the user typed or edited is replaced only once the user agrees.
    for (const { texts: [text, ...answers] } of JSON.parse(rules.beforeImport())) {
      if (!(await page.showBox(title, text, answers))) {
        return;
      }
    }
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
