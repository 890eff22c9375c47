#pragma once
// Java strings are UTF-16 and the engine's are UTF-8. JNI's own "UTF" functions give modified
// UTF-8, which writes a character beyond the basic plane as two three-byte halves and NUL as two
// bytes, so a message text with an emoji would reach the game as bytes no UTF-8 reader takes.
#include <jni.h>

#include <string>
#include <string_view>

namespace platform {

// An unpaired surrogate becomes U+FFFD.
std::string utf16_to_utf8(std::u16string_view text);
// A null reference reads as empty. Leaves no local reference behind.
std::string to_utf8(JNIEnv& env, jstring text);

}  // namespace platform
