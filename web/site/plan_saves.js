// The page's channel plan's saves: each downloads the very bytes corvell-jam writes for the same
// settings, named after the list.

// A download of `bytes` as the file `name`.
function download(bytes, name) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(url));
}

// `buttons` maps each save's button to what it writes, by the number the rules' calls take it as.
export function offerSaves(rules, buttons) {
  for (const [button, output] of buttons) {
    button.addEventListener('click', () => {
      const bytes = rules.bytes(output);
      if (bytes.length > 0) {
        download(bytes, rules.fileName(output));
      }
    });
  }
}
