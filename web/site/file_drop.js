// Files dropped on an element of the plan, as its list and its table take them: a drag that carries
// files is let in, and a drop that holds any hands them over, in the order the drop gives them.
export function onFilesDropped(element, take) {
  element.addEventListener('dragover', (event) => {
    if (event.dataTransfer.types.includes('Files')) {
      event.preventDefault();
    }
  });
  element.addEventListener('drop', (event) => {
    const files = [...event.dataTransfer.files];
    if (files.length > 0) {
      event.preventDefault();
      take(files);
    }
  });
}
