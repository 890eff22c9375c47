// A JS string as a malloc'd UTF-8 copy, which the C++ side takes and frees.
function new_text(text) {
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
}

// A JS string's UTF-16 code units, every one as it is, as a malloc'd copy (never null) that the
// C++ side takes and frees.
function new_units(text) {
  const copy = _malloc(Math.max(2 * text.length, 2));
  for (let i = 0; i < text.length; ++i) HEAPU16[(copy >> 1) + i] = text.charCodeAt(i);
  return copy;
}

// The string of `count` UTF-16 code units at `units`, in slices: a call takes only so many
// arguments.
function units_text(units, count) {
  const slice = 8192;
  let text = '';
  for (let at = 0; at < count; at += slice)
    text += String.fromCharCode.apply(null, HEAPU16.subarray((units >> 1) + at, (units >> 1) + Math.min(count, at + slice)));
  return text;
}

// Why a call threw, as new_text; a thrown value that cannot be made a string is named by its type.
function thrown_text(error) {
  try {
    return new_text(String(error));
  } catch (e) {
    return new_text('a thrown ' + typeof error);
  }
}
