// The sentences the product composes as it runs (why a channel cannot be planned, what a frequency
// gives, what a screen reader hears for a value), in its user's language. Each is written as one
// text marked for translation under the Wording context, with %1, %2, … where its parts go: a
// figure, a name, the user's own text, or another sentence already said. A translation may put the
// parts in any order. The console tool speaks English and sets no translation; the window and the
// page set the one their user reads before anything is said, as a program sets its locale.
#pragma once

#include "core/translatable.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace corvell {

inline constexpr const char* kWordingContext = "Wording";
// What a screen reader hears for the window's outputs: the sentences the window itself says, kept
// under a context of their own so that the page fetches them with the window and the dialogs'
// many sentences only when a dialog first opens.
inline constexpr const char* kReadOutContext = "ReadOut";

// A text marked for translation under `context`, in the user's language: its translation, or the
// text itself where there is none.
using Translation = std::string (*)(const char* context, const char* text);

// From now on every sentence is said through `translation`; none says them as written.
void useTranslation(Translation translation);

// A marked text of any context (a field's caption a sentence names) in the user's language.
std::string inUserLanguage(const char* context, const char* text);

// `text`, marked with QT_TRANSLATE_NOOP("Wording", …), in the user's language, with `parts` put in
// where %1 to %9 stand. Each mark is replaced once: a part that holds a % itself is shown as it is.
std::string said(const char* text, std::initializer_list<std::string_view> parts = {});

// The same for a text marked under another context, such as ReadOut.
std::string saidIn(const char* context, const char* text,
                   std::initializer_list<std::string_view> parts = {});

} // namespace corvell
