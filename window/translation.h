// The window's texts in the user's language, chosen from the system's locale.
#pragma once

#include <QString>
#include <string_view>

class QCoreApplication;

namespace corvell {

// Installs the translation the system's language asks for, if any: none under the C or POSIX
// locale or for an Italian reader, who see the designed texts. Call once, before the window is
// built.
void installTranslation(QCoreApplication& app);

// A designed text, marked for translation under `context`, as the user reads it.
QString translated(const char* context, std::string_view text);

} // namespace corvell
