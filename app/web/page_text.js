// A JS string as a malloc'd UTF-8 copy, which the C++ side takes and frees.
function new_text(text) {
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
}
